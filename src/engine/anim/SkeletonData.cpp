/*
 * Looks up skeleton data by name and by key time. Names resolve through linear scans to an index
 * or pointer, with -1 or nullptr for no match; pointers refer into the data's own vectors.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>

namespace eng {

namespace {
// With duplicate names the first one wins.
template <class V>
int IndexByName(const std::vector<V>& v, std::string_view n) {
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i].name == n) return static_cast<int>(i);
    return -1;
}
}  // namespace

int AttachmentTimeline::Evaluate(float t) const {
    int k = KeyIndex(times, t);
    // Before the first key its value applies: with keys at 0.2 and 0.5, t 0.1 gives key 0 and t
    // 0.5 gives key 1. At least one key is required.
    return attachments[k < 0 ? 0 : k];
}

const std::vector<int>* DrawOrderTimeline::Evaluate(float t) const {
    // nullptr means no keys, unlike a pointer to an empty list, which stands for the set-up order.
    if (times.empty()) return nullptr;
    int k = KeyIndex(times, t);
    return &orders[k < 0 ? 0 : k];
}

int SkeletonData::FindPart(std::string_view n) const {
    return IndexByName(parts, n);
}
int SkeletonData::FindSlot(std::string_view n) const {
    return IndexByName(slots, n);
}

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
