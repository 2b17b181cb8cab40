#include "engine/anim/SkeletonData.h"

#include <algorithm>

namespace eng {

namespace {
// Index of the last key at or before t; -1 before the first key.
int KeyAt(const std::vector<float>& times, float t) {
    auto it = std::upper_bound(times.begin(), times.end(), t);
    return static_cast<int>(it - times.begin()) - 1;
}

template <class V>
int IndexByName(const std::vector<V>& v, std::string_view n) {
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i].name == n) return static_cast<int>(i);
    return -1;
}
}  // namespace

void CurveTimeline::Evaluate(float t, float* out) const {
    int k = KeyAt(times, t);
    int last = static_cast<int>(times.size()) - 1;
    if (k < 0) k = 0;
    const float* a = &values[static_cast<size_t>(k) * width];
    if (k >= last || stepped[k] || t <= times[k]) {
        std::copy(a, a + width, out);
        return;
    }
    const float* b = a + width;
    float span = times[k + 1] - times[k];
    float u = span > 0 ? (t - times[k]) / span : 1.0f;
    for (int i = 0; i < width; ++i) out[i] = a[i] + (b[i] - a[i]) * u;
}

int AttachmentTimeline::Evaluate(float t) const {
    int k = KeyAt(times, t);
    return attachments[k < 0 ? 0 : k];
}

const std::vector<int>* DrawOrderTimeline::Evaluate(float t) const {
    if (times.empty()) return nullptr;
    int k = KeyAt(times, t);
    return &orders[k < 0 ? 0 : k];
}

int SkeletonData::FindPart(std::string_view n) const { return IndexByName(parts, n); }
int SkeletonData::FindSlot(std::string_view n) const { return IndexByName(slots, n); }

int SkeletonData::FindAttachmentName(std::string_view n) const {
    for (size_t i = 0; i < attachmentNames.size(); ++i)
        if (attachmentNames[i] == n) return static_cast<int>(i);
    return -1;
}

const SkinData* SkeletonData::FindSkin(std::string_view n) const {
    int i = IndexByName(skins, n);
    return i < 0 ? nullptr : &skins[i];
}

const AnimationData* SkeletonData::FindAnimation(std::string_view n) const {
    int i = IndexByName(animations, n);
    return i < 0 ? nullptr : &animations[i];
}

const EventData* SkeletonData::FindEvent(std::string_view n) const {
    int i = IndexByName(events, n);
    return i < 0 ? nullptr : &events[i];
}

}  // namespace eng
