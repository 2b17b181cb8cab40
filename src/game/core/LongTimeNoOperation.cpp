/*
 * Remembers the game time of the latest touch and logs when the gap since then exceeds the limit.
 * Awake puts the object in a per-World slot, which is where the static lookup finds it. Update
 * does the check on even frames only.
 */
#include "game/core/LongTimeNoOperation.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/JsonFields.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"
#include "game/core/globalData.h"

namespace ct {

namespace {
struct Slot {
    eng::Ref<LongTimeNoOperation> instance;
};
}  // namespace

// Null without a current World or before an instance has woken there; looking does not create the
// slot.
LongTimeNoOperation* LongTimeNoOperation::inst() {
    eng::World* w = eng::World::Current();
    auto* slot = w ? w->FindService<Slot>() : nullptr;
    return slot ? slot->instance.get() : nullptr;
}

void LongTimeNoOperation::Load(const nlohmann::json& f) {
    SetEnabled(eng::json_fields::ReadEnabled(f, enabled()));
    eng::json_fields::Read(f, "maxTimeOffset", maxTimeOffset);
    eng::json_fields::Read(f, "isAllowCheck", isAllowCheck);
}

void LongTimeNoOperation::Awake() {
    world().Service<Slot>().instance = this;
}

void LongTimeNoOperation::Update() {
    if (!isAllowCheck || !globalData::inst().developerMode) return;
    eng::World& w = world();
    if (w.clock().frameCount() % 2 != 0) return;  // every other frame is often enough
    const double now = w.clock().time();
    const eng::Input* input = w.FindSystem<eng::Input>();
    // A finger held down keeps renewing the time. With a limit of 30, a last touch at 100 is
    // reported after 130.
    if (input && input->touchCount() > 0) lastTouch_ = now;
    if (now - lastTouch_ > maxTimeOffset) eng::Log::Info("长时间无操作,接下来重新进行无操作监测");
}

}  // namespace ct
