// The transition screen between the main screen and a level and on the way back: a bar that
// runs for three seconds of game time, then the transition the screen was opened for.
#pragma once

#include <functional>

#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"
#include "engine/time/Routines.h"
#include "game/screens/common/UIBase.h"

namespace eng {
class Image;
class Node;
class Text;
}  // namespace eng

namespace ct {

class UILoading : public UIBase {
  public:
    // Modes of Show.
    static constexpr int kToGame = 1;
    static constexpr int kToMain = 2;
    static constexpr int kToMainFCM = 3;
    static constexpr int kToLevelUp = 4;
    // The bar stops this far short of the background's width.
    static constexpr float kBarInset = 16;
    static constexpr float kBarEase = 0.1f;

    // Found by name under the screen when unset: "_progressBg", "_progressField", "agePanel"
    // (with a text "copyRight"), "warningPanel" (with a button "warningBtn").
    eng::Ref<eng::Image> _progressBg;
    eng::Ref<eng::Image> _progressField;
    eng::Ref<eng::Node> agePanel;
    eng::Ref<eng::Node> warningPanel;
    float _bgWidth = 0;
    float _defaultFieldWidth = 0;
    float _defaultTime = 3;
    float _loadingTime = 3;
    std::function<void()> _nextAction;
    bool isShowAge = false;

    void init() override;
    void Show(const std::vector<int>& values = {}) override;

    void ToGameScene();
    void ReturnMainScene();
    void ReturnMainSceneFCM();
    void ReturnLevelUp();
    void CloseWaring();

    float BarWidth() const;
    bool IsRunning() const;

  private:
    eng::Routine StartLoading();
    void SetBarWidth(float w);
    void OpenMain(bool decorateStep);
    eng::RoutineHandle loading_;
};

}  // namespace ct
