// What the cutting and ingredient tables share: the cook puts down a dish, the assistant walks
// over and works on it for the make time, and the dish becomes the recipe with the table's
// topping. A finished dish waits for the cook and can be swapped for another dish.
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

// Toppings in progress, one count per table class in a World: the assistant idles when its
// class's count reaches 0.
struct ToppingWork {
    int cutting = 0;
    int ingredient = 0;
};

class ToppingTable : public CraftingTableBase {
  public:
    eng::Ref<eng::Node> spawn;
    int foodId = -1;  // the topping
    std::string skinName;
    eng::Ref<CraftingTimer> craftingTimer;
    int assistantIndex = 1;
    eng::Ref<eng::SpriteRenderer> anBan;  // the board picture
    eng::Ref<PlayerController> player;
    eng::Ref<FoodsBase> currentFoods;
    eng::RoutineHandle currentRoutine;
    Action noviceCallBack;

    std::string spawnPath = "spawn", anBanPath = "", timerPath = "timer";

    void Load(const nlohmann::json& fields) override;
    void Awake() override;

    void Init() override;
    void Click(PlayerController* player, Action callBack, Action noviceCallBack) override;
    void ResetCraftingTable() override;
    void CloseCheckmarks() override;
    std::vector<const FoodsBase*> HeldFoods() const override;

    void CuttingPlate();
    void Cutting();
    void PickUpFood();
    void Pause();
    void ContinueTable();

    // This class's count of toppings in progress.
    virtual int& ingNum() = 0;

  protected:
    virtual std::string BoardPrefix() const = 0;
    virtual void PlayClickAnim() = 0;
    virtual void PlayingAnimCtrl(bool) {}
    // Whether the dish is drawn on the table as soon as it is put down (else when work starts).
    virtual bool DrawOnPutDown() const = 0;

  private:
    eng::Routine CuttingMakeFood(eng::Ref<FoodsBase> food);
    void StartWork(eng::Ref<FoodsBase> food);
    // The make time is over: the table holds the finished dish (the recipe result).
    void Finish(bool withSoundAndGuide);
    void DrawDish(FoodsBase& food);
    void StopRoutine();
    void Resolve();
};

}  // namespace ct
