// The shared, read-only description of a cut-out skeleton: parts (bones) in a tree, slots that
// draw sprites on parts, skins, named animations with keyframes and named events. Loaded once
// per name (SkeletonLibrary) and shared by every SkeletonAnimation that plays it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

struct PartData {
    std::string name;
    int parent = -1;  // index into SkeletonData::parts; parents come before children
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct SlotData {
    std::string name;
    int part = 0;
    Color color = Color::White();
    int attachment = -1;  // set-up attachment: index into SkeletonData::attachmentNames
};

// A skin maps (slot, attachment name) to a sprite name.
struct SkinData {
    std::string name;
    std::map<std::pair<int, int>, std::string> sprites;
    const std::string* Find(int slot, int attachment) const {
        auto it = sprites.find({slot, attachment});
        return it == sprites.end() ? nullptr : &it->second;
    }
};

struct EventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

// One fired (or keyed) event: its name and payload, and the animation time it sits at.
struct Event {
    const EventData* data = nullptr;
    float time = 0;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    const std::string& name() const { return data->name; }
};

// Index of the last key at or before t; -1 before the first key.
inline int KeyIndex(const std::vector<float>& times, float t) {
    auto it = std::upper_bound(times.begin(), times.end(), t);
    return static_cast<int>(it - times.begin()) - 1;
}

// Keys of one property. values holds `width` floats per key; stepped[i] says whether the value
// holds from key i to key i + 1 instead of moving linearly.
struct CurveTimeline {
    enum class Kind : uint8_t { Translate, Rotate, Scale, Color };
    Kind kind = Kind::Translate;
    int target = 0;  // part index (translate, rotate, scale) or slot index (colour)
    int width = 1;
    std::vector<float> times;
    std::vector<float> values;
    std::vector<uint8_t> stepped;
    // Where time t falls: the key before it and the fraction toward the next key (0 when
    // stepped or past the last key). Small enough to come back in registers.
    struct Span {
        int key;
        float u;
    };
    Span Locate(float t) const {
        int k = std::max(KeyIndex(times, t), 0);
        int last = static_cast<int>(times.size()) - 1;
        if (k >= last || stepped[k] || t <= times[k]) return {k, 0};
        float span = times[k + 1] - times[k];
        return {k, span > 0 ? (t - times[k]) / span : 1.0f};
    }
    float Value(Span s, int i) const {
        const float* a = &values[static_cast<size_t>(s.key) * width + i];
        return s.u == 0 ? *a : *a + (a[width] - *a) * s.u;
    }
    // Writes `width` values at time t into out.
    void Evaluate(float t, float* out) const {
        Span s = Locate(t);
        for (int i = 0; i < width; ++i) out[i] = Value(s, i);
    }
};

// Attachment swaps hold until the next key.
struct AttachmentTimeline {
    int slot = 0;
    std::vector<float> times;
    std::vector<int> attachments;  // -1 hides the slot
    int Evaluate(float t) const;
};

struct DrawOrderTimeline {
    std::vector<float> times;
    std::vector<std::vector<int>> orders;  // slot indices, back to front; empty: set-up order
    const std::vector<int>* Evaluate(float t) const;
};

struct AnimationData {
    std::string name;
    float duration = 0;
    std::vector<CurveTimeline> curves;
    std::vector<AttachmentTimeline> attachments;
    DrawOrderTimeline drawOrder;
    std::vector<Event> events;  // sorted by time
};

struct SkeletonData {
    std::string name;
    std::vector<PartData> parts;
    std::vector<SlotData> slots;               // set-up draw order, back to front
    std::vector<std::string> attachmentNames;  // interned attachment names
    std::vector<SkinData> skins;               // skins[0] is "default" (may be empty)
    std::vector<EventData> events;
    std::vector<AnimationData> animations;

    int FindPart(std::string_view n) const;
    int FindSlot(std::string_view n) const;
    int FindAttachmentName(std::string_view n) const;
    const SkinData* FindSkin(std::string_view n) const;
    const AnimationData* FindAnimation(std::string_view n) const;
    const EventData* FindEvent(std::string_view n) const;
    const SkinData& defaultSkin() const { return skins.front(); }
};

// Parses the JSON text of one skeleton (format: src/engine/anim/README.md). A malformed text
// gives nullptr and one error line naming the skeleton and the fault.
std::shared_ptr<const SkeletonData> ParseSkeletonData(std::string_view json, std::string_view name);

}  // namespace eng
