/*
 * Drives two skeletons: the topping table's own, skinned by level, and an optional one over the
 * board, found in Awake by the prefab's path. InitAnimation and StopAnimation leave the second
 * hidden, and PlayingAnimCtrl shows or hides it. Without that second skeleton, these methods skip
 * their work on it.
 */
#include "game/stations/CuttingTable.h"

#include <nlohmann/json.hpp>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/JsonFields.h"
#include "engine/scene/World.h"
#include "game/foods/ChildRef.h"

namespace ct {

void CuttingTable::Load(const nlohmann::json& f) {
    ToppingTable::Load(f);
    eng::json_fields::Read(f, "playingAnim", playingAnimPath);
}

void CuttingTable::Awake() {
    ToppingTable::Awake();
    if (!playingAnim && !playingAnimPath.empty())
        playingAnim = ComponentAt<eng::SkeletonAnimation>(node(), playingAnimPath);
}

int& CuttingTable::ingNum() {
    return world().Service<ToppingWork>().cutting;
}

void CuttingTable::InitAnimation() {
    // The skin name joins prefix and level, so the prefix "x" at level 2 gives "x_2"; the overlay
    // below keeps skin "1" at every level.
    SetAnimSkin(skinName + "_" + std::to_string(lv));
    if (eng::SkeletonAnimation* p = playingAnim.get()) {
        if (p->valid()) p->SetSkin("1");
        p->node().SetActive(false);
    }
}

void CuttingTable::StopAnimation() {
    eng::SkeletonAnimation* p = playingAnim.get();
    if (!p) return;
    if (p->valid()) {
        // Clearing tracks alone would leave the last pose standing, so the setup pose is restored
        // as well.
        p->SetToSetupPose();
        p->ClearTracks();
    }
    p->node().SetActive(false);
}

void CuttingTable::PlayingAnimCtrl(bool isPlay) {
    eng::SkeletonAnimation* p = playingAnim.get();
    if (!p) return;
    p->node().SetActive(isPlay);
    if (p->valid()) p->SetAnimation(0, "Scatter", true);
}

void CuttingTable::PlayClickAnim() {
    PlayAnim("click", false);
}

}  // namespace ct
