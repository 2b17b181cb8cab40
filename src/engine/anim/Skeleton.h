// One posed instance of a SkeletonData: the current values of every part and slot, the draw
// order and the skin. Animations write into it; the front end reads the drawn pose from it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/scene/Transform.h"

namespace eng {

struct PartPose {
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    Affine2 world;  // in the skeleton's own space (the owning node's local space)
};

struct SlotPose {
    Color color = Color::White();
    int attachment = -1;  // index into SkeletonData::attachmentNames, -1: nothing drawn
};

// One drawn slot: what the front end needs to put a sprite on screen.
struct PosePart {
    const std::string* slot = nullptr;    // slot name
    const std::string* sprite = nullptr;  // sprite name
    Affine2 world;                        // part transform in world space
    Color color;                          // slot colour times the skeleton's tint
    int drawOrder = 0;                    // 0 is drawn first (furthest back)
};

class Skeleton {
  public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& dataPtr() const { return data_; }

    // Switches the skin; an unknown name keeps the current one and logs. "" or "default" is
    // the default skin.
    bool SetSkin(std::string_view name);
    const std::string& skinName() const { return skin_->name; }

    void SetToSetupPose();
    void SetPartsToSetupPose();
    void SetSlotsToSetupPose();
    void UpdateWorldTransform();

    std::vector<PartPose>& parts() { return parts_; }
    const std::vector<PartPose>& parts() const { return parts_; }
    std::vector<SlotPose>& slots() { return slots_; }
    const std::vector<SlotPose>& slots() const { return slots_; }
    std::vector<int>& drawOrder() { return drawOrder_; }
    const std::vector<int>& drawOrder() const { return drawOrder_; }

    PartPose* FindPart(std::string_view name);
    const SlotPose* FindSlot(std::string_view name) const;
    // The sprite the slot shows under the current skin, or nullptr when it shows nothing.
    const std::string* SpriteOf(int slot) const;
    const std::string* SpriteOf(std::string_view slotName) const;

    // Appends every visible slot (it has a sprite and is not fully transparent) in draw order.
    void GetPose(const Affine2& toWorld, Color tint, std::vector<PosePart>& out) const;

  private:
    std::shared_ptr<const SkeletonData> data_;
    const SkinData* skin_;
    std::vector<PartPose> parts_;
    std::vector<SlotPose> slots_;
    std::vector<int> drawOrder_;
};

}  // namespace eng
