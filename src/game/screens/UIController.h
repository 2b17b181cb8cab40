// Holds one reference to each screen, chooses the canvas reference resolution for phones and
// tablets once at start-up, opens the first screen and spawns floating numbers.
#pragma once

#include "engine/scene/Ref.h"
#include "game/core/LSingleTonMono.h"

namespace eng {
class Canvas;
class CanvasScaler;
}  // namespace eng

namespace ct {

class UIMain;
class UIGame;
class UIFinish;
class UILevelUp;
class NoviceGuideUI;
class UIDecorate;
class UILoading;
class UINotEnoughGold;
class UINotEnoughDiamond;
class UINotEnougtPower;
class UIInfinitePower;
class UILevelList;
class StoreUI;
class UIPrizeWhell;
class RestaurantUI;
class RtNewTipsUI;

class UIController : public LSingleTonMono<UIController> {
public:
    eng::Ref<eng::Canvas> canvas;
    eng::Ref<eng::CanvasScaler> cScaler;
    float w_h_rate = 0;
    bool isPad = false;
    // The screens, found under the canvas by their class when the controller wakes. A screen
    // class that is not built yet stays null.
    eng::Ref<UIMain> _uiMain;
    eng::Ref<UIGame> _uiGame;
    eng::Ref<UIFinish> _uiFinish;
    eng::Ref<UILevelUp> _uiLevelUp;
    eng::Ref<NoviceGuideUI> _noviceGuideUI;
    eng::Ref<UIDecorate> _uiDecorate;
    eng::Ref<UILoading> _uiLoading;
    eng::Ref<UINotEnoughGold> _uiNotEnoughGold;
    eng::Ref<UINotEnoughDiamond> _uiNotEnoughDiamond;
    eng::Ref<UINotEnougtPower> _uiNotEnougtPower;
    eng::Ref<UIInfinitePower> _uiInfinitePower;
    eng::Ref<UILevelList> _uiLevelList;
    eng::Ref<StoreUI> storeUI;
    eng::Ref<UIPrizeWhell> _uiPrizeWhell;
    eng::Ref<RestaurantUI> restaurantUI;
    eng::Ref<RtNewTipsUI> rtNewTipsUI;

    void Init() override;
};

}  // namespace ct
