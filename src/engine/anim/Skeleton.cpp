/*
 * Keeps one changeable pose over shared, read-only skeleton data and turns it into a list of
 * sprites to draw. Values are written into the parts and slots first, UpdateWorldTransform then
 * derives the part matrices, and GetPose reads those matrices, so a changed part shows only after
 * that middle step. Skins come in only at sprite lookup, so switching one needs no new transform
 * pass.
 */
#include "engine/anim/Skeleton.h"

#include "engine/assets/ArtAudit.h"
#include "engine/core/Log.h"

namespace eng {

// The data must be non-null and hold at least one skin. skin_ points into the data, which data_
// keeps alive, and data_ has to be initialised first because skin_ is read through it.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)), skin_(&data_->defaultSkin()) {
    parts_.resize(data_->parts.size());
    slots_.resize(data_->slots.size());
    SetToSetupPose();
    UpdateWorldTransform();
}

bool Skeleton::SetSkin(std::string_view name) {
    const SkinData* s = name.empty() ? &data_->defaultSkin() : data_->FindSkin(name);
    if (!s) {
        Log::Error("Skeleton \"" + data_->name + "\": no skin \"" + std::string(name) + "\"");
        if (ArtAudit* audit = ArtAudit::Current()) audit->MissingSkin(data_->name, name);
        return false;
    }
    skin_ = s;
    return true;
}

void Skeleton::SetToSetupPose() {
    SetPartsToSetupPose();
    SetSlotsToSetupPose();
}

// Leaves the world matrices as they were; the caller runs UpdateWorldTransform afterwards.
void Skeleton::SetPartsToSetupPose() {
    for (size_t i = 0; i < parts_.size(); ++i) {
        const PartData& p = data_->parts[i];
        PartPose& q = parts_[i];
        q.x = p.x;
        q.y = p.y;
        q.rotation = p.rotation;
        q.scaleX = p.scaleX;
        q.scaleY = p.scaleY;
    }
}

void Skeleton::SetSlotsToSetupPose() {
    drawOrder_.resize(slots_.size());
    for (size_t i = 0; i < slots_.size(); ++i) {
        slots_[i].color = data_->slots[i].color;
        slots_[i].attachment = data_->slots[i].attachment;
        drawOrder_[i] = static_cast<int>(i);
    }
}

void Skeleton::UpdateWorldTransform() {
    // Parents are listed before their children, so one pass in order suffices.
    for (size_t i = 0; i < parts_.size(); ++i) {
        PartPose& q = parts_[i];
        Affine2 local = Affine2::FromTRS({q.x, q.y, 0}, q.rotation, {q.scaleX, q.scaleY, 1});
        int parent = data_->parts[i].parent;
        // With a parent at x 10 and scale 2, an unrotated child at x 5 lands at 10 + 2 * 5 = 20.
        q.world = parent < 0 ? local : parts_[parent].world * local;
    }
}

PartPose* Skeleton::FindPart(std::string_view name) {
    int i = data_->FindPart(name);
    return i < 0 ? nullptr : &parts_[i];
}

const SlotPose* Skeleton::FindSlot(std::string_view name) const {
    int i = data_->FindSlot(name);
    return i < 0 ? nullptr : &slots_[i];
}

const std::string* Skeleton::SpriteOf(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(slots_.size())) return nullptr;
    int att = slots_[slot].attachment;
    if (att < 0) return nullptr;
    // The current skin first, then the default skin, then the attachment's own name.
    if (const std::string* s = skin_->Find(slot, att)) return s;
    if (const std::string* s = data_->defaultSkin().Find(slot, att)) return s;
    return &data_->attachmentNames[att];
}

const std::string* Skeleton::SpriteOf(std::string_view slotName) const {
    // An unknown name gives a negative index, which the other overload turns into nullptr.
    return SpriteOf(data_->FindSlot(slotName));
}

void Skeleton::GetPose(const Affine2& toWorld, Color tint, std::vector<PosePart>& out) const {
    int order = 0;
    for (int slot : drawOrder_) {
        const std::string* sprite = SpriteOf(slot);
        Color c = slots_[slot].color * tint;
        // Skipped slots use up no number: with the middle one of three hidden, the others get 0
        // and 1.
        if (!sprite || c.a <= 0) continue;
        const SlotData& sd = data_->slots[slot];
        PosePart& pp = out.emplace_back();
        pp.slot = &sd.name;
        pp.sprite = sprite;
        pp.world = toWorld * parts_[sd.part].world;
        pp.color = c;
        pp.drawOrder = order++;
    }
}

}  // namespace eng
