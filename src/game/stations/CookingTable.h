// What the griddle and the oven share: one raw food cooks for the station's make time, then
// waits 10 s under an urgent dial before it burns; a tap puts raw food in or takes the food
// out. The two stations differ only in pictures, animations and which tutorials they serve.
#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "engine/time/Routines.h"
#include "game/stations/CraftingTableBase.h"

namespace eng {
class SpriteRenderer;
}

namespace ct {

class FoodsBase;

class CookingTable : public CraftingTableBase {
  public:
    static constexpr int TIMEOUT = 10;  // seconds a cooked food waits before it burns

    eng::Ref<eng::Node> spawn;
    eng::Ref<eng::SpriteRenderer> sprite;
    eng::Ref<CraftingTimer> craftingTimer;
    eng::Ref<eng::Node> burntSprite;
    eng::Ref<PlayerController> player;
    eng::Ref<FoodsBase> currentFoods;
    eng::RoutineHandle currentRoutine;
    Action noviceGuideCallBack;
    bool isBurn = false;

    // Prefab paths below the station ("" is the station itself).
    std::string spawnPath = "spawn", spritePath = "", timerPath = "timer",
                burntPath = "burntSprite";

    void Load(const nlohmann::json& fields) override;
    void Awake() override;

    void Init() override;
    void Click(PlayerController* player, Action callBack, Action noviceCallBack) override;
    void ResetCraftingTable() override;
    void CloseCheckmarks() override;
    std::vector<const FoodsBase*> HeldFoods() const override;

    void KitchenRangeCtrl();
    CraftingState State() const { return state; }
    // Freeze and resume the station for a tutorial.
    void Pause();
    void ContinueTable();

  protected:
    // The station picture's name without its level ("luzao_").
    virtual std::string PicturePrefix() const = 0;
    // The cooked food never burns and the tutorial goes on at once.
    virtual bool QuickPathAtCooked() const = 0;
    // The running tutorial continues when the food is taken out.
    virtual bool GuideOnTakeOut() const = 0;
    virtual void OnCookingStarted() {}
    virtual void OnTakenOut() {}
    virtual void OnBurnt() {}

  private:
    // On the station: drawn just over its picture, so a cook standing in front hides it.
    void DrawOnStation(FoodsBase& food);
    eng::Routine KitchenMakeFood();
    eng::Routine ContinueMake();
    // The food turns Bad; with `audible`, the burn sounds and the trash-can tutorial too.
    void Burn(bool audible);
    void CookEnd();
    void StopRoutine();
    void Resolve();
};

}  // namespace ct
