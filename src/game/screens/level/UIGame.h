// The in-level HUD: time bar, target with progress and key marks, guests left, extra failure
// conditions, and its overlays (pause menu with its confirmations, energy loss, revive offer).
// The level controller drives it through the refresh calls.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Ref.h"
#include "game/screens/level/LevelScreen.h"
#include "game/screens/level/LevelScreenRules.h"
#include "game/services/RewardPayouts.h"

namespace eng {
class Image;
class Node;
class RectTransform;
class Tween;
class World;
}  // namespace eng

namespace ct {

class UIGame : public LevelScreen, public IRewardVideoPayout {
  public:
    static constexpr float _topMoveY = 400;
    static constexpr float _bottomMoveY = 500;
    static constexpr float _moveTime = 1;
    static constexpr float _target1PosYTop = 150, _target1PosYBottom = 100;
    static constexpr float _target2PosYTop = 75, _target2PosYBottom = 100;
    static constexpr float _target3PosYTop = 30, _target3PosYBottom = -10;

    bool _starEffect = false, _key1Effect = false, _key2Effect = false;
    bool _isTimeEffect = false, _isProgressEffect = false;
    int _shownTimeSeconds = -1;  // the whole seconds txtTime shows
    float _topPosY = 0, _bottomPosY = 0;
    // Offsets given to the target group by the extra conditions.
    float _targetTop = 0, _targetBottom = 0;

    void Awake() override;
    void init() override;
    void Show(const std::vector<int>& values = {}) override;
    void Hide() override;

    void RefreshTimeRatio(float time);
    void RefreshGold(float currentGold, float targetGold);
    void RefreshGuestRatio(int currentGuest, int targetGuest);
    void RefreshGuest(int guest);
    void ClearData();
    void ShowResurgencePanel();
    void ResurgenceSuccess();
    // Closes the pause menu, the revive offer and their confirmations and lets time run again,
    // as leaving the level through them does: a level started from outside them (the control
    // interface) must not start with time standing still.
    void CloseOverlays();
    void PlayMoneyEffect(eng::Vec3 pos);
    void CloseTargetPanel();
    void SetPauseButtonShown(bool shown);
    void PayRewardVideo(RewardTypeEnum type) override;

    // Buttons.
    void OnPause();
    void OnContinue(bool close);
    void OnSound();
    void OnMusic();
    void OnRetry();
    void OnQuit();
    void OnConfirmBack();
    void OnRetryYes();
    void OnQuitYes();
    void OnReviveVideo();
    void OnReviveDiamond();
    void OnReviveClose();
    void OnHint(int condition);

    // The colour of the time bar as "#RRGGBB", "" before any.
    std::string timeColor;

  private:
    TimeBand _timeBand = TimeBand::None;  // the band timeColor was set for
    eng::Color _timeBarColor;
    eng::Ref<eng::Image> _timeBar;

    // The time bar's image, found once (the bar is redrawn every frame).
    eng::Image* TimeBar();
    void PulseProgress();
    void ProgressMarks(float current, float target);
    void SetBarWidth(float width);
    void OnBottomArrived();
    // Moves the rect's anchored y from `from` to `to` over the slide time.
    eng::Tween SlideAnchoredY(eng::RectTransform& rect, float from, float to);
    void AbandonLevel(bool toMain);
    float FieldWidth() const;
    float LastKey() const;
};

// The HUD in the World (hidden or not), null when none.
UIGame* FindHud(eng::World& world);

// The conditions of a level's extra failure list; empty for none (-1).
std::vector<int> ExtraConditions(const std::vector<int>& specialFail);
// The tutorial number opened for an extra condition (1..4), -1 for none.
int ConditionGuide(int condition);

}  // namespace ct
