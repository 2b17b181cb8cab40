// Holds one reference to each screen, chooses the canvas reference resolution for phones and
// tablets once at start-up, opens the first screen and spawns floating numbers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Ref.h"
#include "game/core/LSingleTonMono.h"

namespace eng {
class Canvas;
class CanvasScaler;
}  // namespace eng

namespace ct {

class UIBase;
class UIMain;
class UIGame;
class UIFinish;
class UILevelUp;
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
    static constexpr int defaultUIWidth = 2560;
    static constexpr int defaultUIHeight = 1440;
    static constexpr int padUIWidth = 3792;
    static constexpr int padUIHeight = 2133;
    static constexpr float pad_rate = 0.63f;
    // The floating-number template.
    static constexpr const char* kNumberTemplate = "ui/ShowNumberUI";

    eng::Ref<eng::Canvas> canvas;
    eng::Ref<eng::CanvasScaler> cScaler;
    float w_h_rate = 0;
    bool isPad = false;
    // The screens, found under the canvas by their class when the controller wakes. A screen
    // joins once its header game/screens/<Class>.h exists; until then its reference stays null.
    eng::Ref<UIMain> _uiMain;
    eng::Ref<UIGame> _uiGame;
    eng::Ref<UIFinish> _uiFinish;
    eng::Ref<UILevelUp> _uiLevelUp;
    // The tutorial overlay (the tutorial's NoviceGuideUI, found by its class name).
    eng::Ref<UIBase> _noviceGuideUI;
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

    void Awake() override;
    // Start-up: the reference resolution for the screen's shape, then the first screen.
    void Init() override;
    void ShowFirstUI();

    int UIWidth() const { return isPad ? padUIWidth : defaultUIWidth; }
    // Screen height x UIWidth / screen width, truncated; 0 for a screen of width 0.
    int UIHeight() const;

    // A floating gain or loss number at a scene point.
    void ShowNumber(eng::Vec3 worldPosition, int num);

    // Every screen under the canvas, found by class; the name is the class name ("UIGame").
    // For code that only shows and hides a screen whose class it does not know.
    UIBase* Screen(std::string_view className) const;
    void ShowScreen(std::string_view className, const std::vector<int>& values = {}) const;
    void HideScreen(std::string_view className) const;
    // Puts the screen in front of every other screen but those that always stay on top (the
    // loading screen and the guide layer), so an offer opened from another offer covers it.
    void BringToFront(UIBase& screen) const;
    // The class names of the screens found, in canvas order.
    std::vector<std::string> ScreenNames() const;
    // Finds the canvas and the screens under it again (screens added after waking).
    void FindScreens();

  private:
    struct Entry {
        std::string name;
        eng::Ref<UIBase> screen;
    };
    std::vector<Entry> screens_;
};

}  // namespace ct
