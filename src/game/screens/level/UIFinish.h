// The level result screen: on a win the gold split, star and key sequence, the doubling video,
// the key award, the level box and the move to the next level; on a loss the gold earned and
// the heart taken.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/time/Routines.h"
#include "engine/time/Tween.h"
#include "game/screens/level/LevelScreen.h"
#include "game/services/RewardPayouts.h"

namespace ct {

class UIFinish : public LevelScreen, public IRewardVideoPayout {
  public:
    int times = 2;
    static constexpr float _valueChangeTime = 0.5f;
    eng::Vec3 _defaultKeyProgressPos;
    eng::Tween _yoyoVideo;

    // What this win showed and paid, for the snapshot and the box.
    bool diamondPaid = false;
    bool boxOpening = false;
    int keyPanelFrom = -1, keyPanelTo = -1, keyPanelOf = 0;  // -1: the panel was not shown
    int shownGold = 0, shownDiamonds = 0;

    void Awake() override;
    void init() override;
    void Show(const std::vector<int>& values = {}) override;
    void Hide() override;

    void PlaySuccessEffect();
    void ShowSuccessPanel();
    void ShowFailPanel();
    void ShowRewardPanel();
    void NextLevel();
    void PayRewardVideo(RewardTypeEnum type) override;

    void ClickSuccessConitnueBtn();
    void ClickFailConitnueBtn();
    void ClickVideoBtn();

  private:
    eng::Routine StarSequence(int level, int keys);
    eng::Routine KeyAward();
    eng::Routine OpenLevelBox();
    eng::Routine BoxRewards(int gold, int diamonds);
    void QueueNextLevel();
    void KeyProgress();
    void PopInTitle(const char* name);
    void RowsSlideIn();
    void ShowVideoOffer();
    void OnBoxEvent(const std::string& name);
    int LevelKeysEarned() const;
    eng::RoutineHandle _starRoutine;
    bool _boxEnded = false;
    bool _arrived = false;
};

}  // namespace ct
