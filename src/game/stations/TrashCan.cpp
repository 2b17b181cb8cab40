/*
 * Throws away held food when the player arrives and takes its price from the level's gold. Click
 * stores the player and walks them over, and ThrowFood then does the work. The tutorial callback
 * also selects the ending: with one the tutorial goes on, without one the use is reported as a
 * special fail condition.
 */
#include "game/stations/TrashCan.h"

#include "engine/scene/Node.h"
#include "game/characters/PlayerController.h"
#include "game/characters/PlayerHands.h"
#include "game/level/SceneController.h"
#include "game/stations/KitchenHooks.h"

namespace ct {

namespace {
constexpr int kNoThrowingFail = 4;
constexpr float kNumberHeight = 2;
}  // namespace

void TrashCan::Init() {
    CraftingTableBase::Init();
    ApplyLevelSprite();
}

// The can's animation is reached through `anim` whenever it plays; nothing to take ahead.
void TrashCan::InitAnimation() {}

void TrashCan::Click(PlayerController* p, Action, Action noviceCallBack) {
    if (!IsClickAllowed()) return;
    player = p;
    CheckmarksShow(checkmarks.get(), true);
    MoveHere(p, [this, noviceCallBack] {
        CheckmarksShow(checkmarks.get(), false);
        ThrowFood(noviceCallBack);
    });
}

void TrashCan::ThrowFood(Action noviceCallBack) {
    PlayerController* p = player.get();
    if (p && p->hands && p->hands->HeldCount() > 0) {
        // ThrowFoods returns a positive price that is negated for both uses: 30 shows as -30 and
        // changes the gold by -30.
        int price = p->hands->ThrowFoods();
        if (eng::SkeletonAnimation* a = anim.get()) a->SetAnimation(0, "kai", false);
        PlaySound("player_throw");
        // The number floats 2 units above the can's position.
        eng::Vec3 at = node().position();
        ShowFloatNumber({at.x, at.y + kNumberHeight, at.z}, -price);
        if (SceneController* sc = SceneController::Instance())
            sc->RefreshGold(static_cast<float>(-price));
    }
    if (noviceCallBack)
        noviceCallBack();
    else
        ReportSpecialFail(kNoThrowingFail);
}

void TrashCan::CloseCheckmarks() {
    CheckmarksShow(checkmarks.get(), false);
}

}  // namespace ct
