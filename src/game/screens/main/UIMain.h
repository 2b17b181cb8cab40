// The screen between levels: level, currencies and energy with its countdown, the start,
// upgrade, decoration and restaurant buttons, settings, the hint bubbles and the progress
// towards the next restaurant. Screens built later reach in through `links`.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>
#include "engine/core/Math.h"
#include "engine/scene/Slot.h"

#include "game/screens/common/UIBase.h"

namespace eng {
class Node;
class Text;
class Button;
class Image;
}  // namespace eng

namespace ct {

// Calls into screens and scene parts that come later; each logs its name once while unset.
struct UIMainLinks {
    eng::Slot<void()> openLevelList{"UIMainLinks.openLevelList"};
    eng::Slot<void()> openLevelUp{"UIMainLinks.openLevelUp"};
    eng::Slot<void()> hideLevelUp{"UIMainLinks.hideLevelUp"};
    eng::Slot<void()> openRestaurantList{"UIMainLinks.openRestaurantList"};
    eng::Slot<void()> openDecorate{"UIMainLinks.openDecorate"};
    eng::Slot<void(int mode)> openLoading{"UIMainLinks.openLoading"};
    eng::Slot<void(int mode)> openNewRtNotice{"UIMainLinks.openNewRtNotice"};
    eng::Slot<bool()> levelUpItemRed{
        "UIMainLinks.levelUpItemRed"};  // any upgrade item reports a red point
    eng::Slot<bool()> hasNewDecorateMission{
        "UIMainLinks.hasNewDecorateMission"};  // current restaurant's decoration
    eng::Slot<void(int currentKey, int maxKey)> refreshDecorateProgress{
        "UIMainLinks.refreshDecorateProgress"};
    eng::Slot<void()> showEmoji{"UIMainLinks.showEmoji"};
    eng::Slot<void(bool active)> setPointColliderActive{"UIMainLinks.setPointColliderActive"};
    eng::Slot<int()> currentNovice{"UIMainLinks.currentNovice"};  // -1 when no tutorial runs
    eng::Slot<void(const std::string& guide)> openGuide{"UIMainLinks.openGuide"};
    eng::Slot<void(bool shown)> showStoreStrip{"UIMainLinks.showStoreStrip"};
    // 0 jump, 2 glide to the main view, 1 zoom out where it is; `done` when the camera is there.
    eng::Slot<void(int mode, std::function<void()> done)> placeCamera{"UIMainLinks.placeCamera"};
    eng::Slot<void(int restaurant)> playRestaurantBgm{"UIMainLinks.playRestaurantBgm"};
};

class UIMain : public UIBase {
  public:
    static constexpr float kHintCloseTime = 3.0f;
    // The main screen's own guides (the drink upgrade, the decoration) when their level is here.
    void OpenScreenGuides();

    float _basicTopPosY = 0, _interactionTopPosY = 0, _interactionBottomPosY = 0;
    float _basicTopMoveY = 400;
    float _interactionTopMoveY = 400;
    float _interactionBottomMoveY = 500;
    float _moveTime = 0.6f;
    int _rewardGoldNum = 0, _rewardDiamondNum = 0;
    int _mode = 0;

    UIMainLinks links;

    // Children by name, found in init.
    eng::Node *_basicsTopModel = nullptr, *_interactionTopModel = nullptr,
              *_interactionBottomModel = nullptr;
    eng::Node *_basePanel = nullptr, *_interactionPanel = nullptr, *_settingPanel = nullptr,
              *_languagePanel = nullptr, *_maskImage = nullptr, *_emptyAreaBtn = nullptr;
    eng::Button *_baseStartBtn = nullptr, *_decorateBtn = nullptr, *_levelUpBtn = nullptr,
                *_restanurantBtn = nullptr, *_powerRecoverBtn = nullptr, *_getGoldBtn = nullptr,
                *_getDiamondBtn = nullptr, *_fullHeartHint = nullptr, *_audioBtn = nullptr,
                *_musicBtn = nullptr;
    eng::Text *_levelText = nullptr, *_goldText = nullptr, *_diamondText = nullptr,
              *_decorateText = nullptr, *_heartText = nullptr, *_heartTimeText = nullptr,
              *rtIconBtnText = nullptr, *_boxGoldText = nullptr, *_boxDiamondText = nullptr;
    eng::Node *_fullHeartHintRec = nullptr, *_smileEmojiHintRec = nullptr,
              *_decorateBoxRec = nullptr, *_boxGoldRec = nullptr, *_boxDiamondRec = nullptr,
              *_currentHintRec = nullptr;
    eng::Node *_decorateBtnRedPoint = nullptr, *levelUpRed = nullptr, *restaurantRed = nullptr;
    eng::Node *startBtnHand = nullptr, *rtIconBtn = nullptr, *rtIconProRect = nullptr;
    eng::Node *decorateHint = nullptr, *newRtHint = nullptr;  // text bubbles

    // Hooks and payouts are taken as soon as the screen is made, shown or not: the economy
    // and the ad facade reach it while it is still hidden.
    void Load(const nlohmann::json& fields) override;
    void Awake() override;
    void OnDestroy() override;
    void init() override;
    void Show(const std::vector<int>& values = {}) override;
    void Hide() override;

    void SetGoldText(int n);
    void SetDiamondText(int n);
    void SetDecorateText(int n);
    void SetLevelText(int n);
    // Draws the energy block and always writes heart and heartTime into the player record.
    void SetHeartText(int heartCount, float heartTime, bool isInfinite);

    void ClickBaseStartBtn();
    void ClickBaseStertBtnNew();
    void ClickLevelUpBtn();
    void ClickRestanBtn();
    void ClickDecorateBtn();
    void ClickPowerRecoverBtn();
    void ClickGetGoldBtn();
    void ClickGetDiamondBtn();
    void ClickFullHeartHint();
    void ClickSmileEmojiHint();
    void ClickDecorateBoxHint();
    void ClickEmptyAreaBtn();
    void ClickSettingBtn();
    void ClickSettingCloseBtn();
    void ClickLanguageBtn();
    void ClickLanguageCloseBtn();
    void ClickAudioBtn();
    void ClickMusicBtn();
    void ClickUpgradeStartBtn();
    // Settings -> Language: switches the interface at once and keeps the choice.
    void ChooseLanguage(const std::string& engineLanguage);
    void CloseHint();

    void SetLevelUpRed(bool shown);
    void RefreshRtRed();
    bool RtBtnRedShow() const;
    void RtUnlockIconCtrl();
    void OpenDecorateRed();
    void CloseDecorateRed();
    void RefreshDecorateProgress(int currentKey, int maxKey);
    void ShowEmoji();
    eng::Vec3 GetDecorateTextPos() const;
    // World position of the energy plus button (the target of flying hearts).
    eng::Vec3 GetPowerBtnPos() const;
    eng::Node* HeartDisplay() const;  // the energy block lifted by the energy screens

    // "m:ss" of a time in seconds; minutes unpadded and not wrapped at 60.
    static std::string TimeText(float seconds);

  private:
    void InstallHooks();
    // One button per language of the text table, the one in use marked.
    void BuildLanguageList();
    void MarkChosenLanguage();
    // The sound (false) or music (true) switch's animation, at double speed.
    void PlaySwitch(bool music, const char* animation);
    void DefaultLinks();
    void RedCtrl();
    void DecorateBtnCtrl();
    void SlideOut(std::function<void()> then);
    void OnSlideInDone();
    void OpenHint(eng::Node* rec);
    void ShowTextBubble(eng::Node* bubble, const std::string& text);
    void PlaySound(const std::string& name);
    template <class T>
    T* Child(const char* name) const;
};

}  // namespace ct
