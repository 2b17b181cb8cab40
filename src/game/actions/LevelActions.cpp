/*
 * Decides whether the player may choose, start or revive a level or change restaurant, and does it
 * when allowed. Each Execute runs its own Query first and returns the refusal unchanged. The
 * game's state comes from SceneController, hearts, diamonds and the highest open level from
 * NumericalValueManager, and the restaurants' progress from the user's record. StartLevel stops
 * once the level is prepared; its caller must then enter it.
 */
#include "game/actions/LevelActions.h"

#include <string>

#include "engine/scene/World.h"
#include "game/config/configJson.h"
#include "game/economy/GameConfig.h"
#include "game/economy/NumericalValueManager.h"
#include "game/level/RestaurantCtrl.h"
#include "game/level/SceneController.h"
#include "game/save/DB.h"
#include "game/save/tbl_user.h"

namespace ct::act {

namespace {

// A missing controller is reported like an unknown level, so callers that get a yes may use the
// pointer.
Verdict KnownLevel(SceneController* level, int index) {
    if (!level || !level->LevelDataAt(index))
        return Verdict::No(Refusal::Unknown, "no level " + std::to_string(index));
    return Verdict::Yes();
}

bool InLevel(const SceneController& level) {
    return level.IsPlayingOrPause();
}

}  // namespace

Verdict ChooseLevel::Query(eng::World& world) const {
    SceneController* sc = SceneController::Existing(world);
    if (Verdict v = KnownLevel(sc, level); !v) return v;
    auto* economy = NumericalValueManager::Existing(world);
    if (!economy) return Verdict::No(Refusal::NotNow, "the game has not started");
    if (InLevel(*sc)) return Verdict::No(Refusal::NotNow, "a level is being played");
    // The level index itself is open: at 12, level 12 passes and 13 is locked. allOpen lifts only
    // this check, not the ones above.
    if (!allOpen && level > economy->LevelIndex())
        return Verdict::No(Refusal::Locked, "level " + std::to_string(level) + " is locked");
    return Verdict::Yes();
}

Verdict ChooseLevel::Execute(eng::World& world) const {
    Verdict v = Query(world);
    if (v) SceneController::Existing(world)->JumpLevel(level);
    return v;
}

Verdict StartLevel::Query(eng::World& world) const {
    SceneController* sc = SceneController::Existing(world);
    // The level already prepared starts as it stands; another one needs its record.
    if (!sc) return Verdict::No(Refusal::NotNow, "the game has not started");
    // The lock is not asked here, which lets the developer's jump start a level the player has not
    // reached.
    if (sc->CurrentLevelIndex() != level)
        if (Verdict v = KnownLevel(sc, level); !v) return v;
    // A level may be started over from inside another one (the pause menu's restart, the
    // control interface's jump): the running one ends on the way in.
    auto* economy = NumericalValueManager::Existing(world);
    if (!economy) return Verdict::No(Refusal::NotNow, "the game has not started");
    // The heart is only checked; this action does not take it.
    if (economy->GetHeartNum() <= 0) return Verdict::No(Refusal::NotEnoughEnergy, "no heart left");
    return Verdict::Yes();
}

Verdict StartLevel::Execute(eng::World& world) const {
    Verdict v = Query(world);
    if (!v) return v;
    SceneController* sc = SceneController::Existing(world);
    // Jumping only to a different level leaves one that is already prepared as it stands.
    if (sc->CurrentLevelIndex() != level) sc->JumpLevel(level);
    return v;
}

Verdict Revive::Query(eng::World& world) const {
    SceneController* sc = SceneController::Existing(world);
    // A revive is possible only in the Finish state, after the level has ended.
    if (!sc || sc->GameState() != EGameState::Finish)
        return Verdict::No(Refusal::NotNow, "no level waits for a revive");
    // A video needs no purse, so this returns before the diamonds are looked at.
    if (pay == RevivePay::Video) return Verdict::Yes();
    auto* economy = NumericalValueManager::Existing(world);
    // A missing economy also counts as too few diamonds, so Execute can charge it without a test.
    if (!economy || economy->GetDiamondNum() < GameConfig().resurgenceDia)
        return Verdict::No(Refusal::NotEnoughDiamonds, "not enough diamonds");
    return Verdict::Yes();
}

Verdict Revive::Execute(eng::World& world) const {
    Verdict v = Query(world);
    if (!v) return v;
    if (pay == RevivePay::Diamonds)
        NumericalValueManager::Existing(world)->RefreshDiamond(-GameConfig().resurgenceDia);
    // The price is taken before the level comes back to life.
    SceneController::Existing(world)->Resurgence();
    return v;
}

Verdict SwitchRestaurant::Query(eng::World& world) const {
    DB* db = DB::inst();
    if (!db || !db->user) return Verdict::No(Refusal::NotNow, "the game has not started");
    auto* rc = RestaurantCtrl::Existing(world);
    // Without a controller the upper bound is unknown and only negative numbers are refused; a
    // number too high is then stopped by the missing progress entry below.
    if (restaurant < 0 || (rc && restaurant >= static_cast<int>(rc->restaurantTemplates.size())))
        return Verdict::No(Refusal::Unknown, "no restaurant " + std::to_string(restaurant));
    if (auto* sc = SceneController::Existing(world); sc && InLevel(*sc))
        return Verdict::No(Refusal::NotNow, "a level is being played");
    if (db->user->Restaurant() == restaurant)
        return Verdict::No(Refusal::AlreadyOwned, "the player is in that restaurant");
    // A restaurant opens with a progress entry, written when the one before is finished.
    if (!db->user->restaurantPro().count(restaurant))
        return Verdict::No(Refusal::Locked,
                           "restaurant " + std::to_string(restaurant) + " is locked");
    return Verdict::Yes();
}

Verdict SwitchRestaurant::Execute(eng::World& world) const {
    Verdict v = Query(world);
    if (!v) return v;
    auto* rc = RestaurantCtrl::Existing(world);
    // Query can say yes without a controller, so this is the one refusal that a query does not
    // foretell.
    if (!rc) return Verdict::No(Refusal::NotNow, "no restaurant is built");
    rc->SwitchRt(restaurant);
    return v;
}

}  // namespace ct::act
