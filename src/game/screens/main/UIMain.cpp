/*
 * Runs the main screen: shows gold, diamonds, hearts and level, and slides its button groups in
 * and out as other screens open. Once init has bound the children by name and stored their resting
 * heights, Show fills in the values and starts the slide; OnSlideInDone then enables the start
 * button, lifts the mask and asks for guides. Calls to other screens, the camera and the guides go
 * out through the links callbacks, which DefaultLinks fills where they are still empty. The
 * economy comes in through EconomyHooks, which InstallHooks points at this screen and OnDestroy
 * resets. Show and SlideOut both slide towards heights read in init, so init has to run before
 * them.
 */
#include "game/screens/main/UIMain.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"
#include "engine/time/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/actions/LevelActions.h"
#include "game/config/DataManager.h"
#include "game/core/SceneSwitches.h"
#include "game/economy/BuffController.h"
#include "game/economy/EconomyHooks.h"
#include "game/economy/GameConfig.h"
#include "game/economy/NumericalValueManager.h"
#include "game/level/CameraController.h"
#include "game/level/LevelHooks.h"
#include "game/level/SceneController.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/GPLocalizeMgr.h"
#include "game/save/DB.h"
#include "game/save/UserData.h"
#include "game/screens/ScreenWiring.h"
#include "game/screens/UIController.h"
#include "game/screens/common/BoxHintCtrl.h"
#include "game/screens/common/ScreenLookup.h"
#include "game/services/ExternalMethodManager.h"
#include "game/services/MyAnalytics.h"

namespace ct {

namespace {

// A null node is skipped, so a child that init could not find costs only its own part of the view.
void SetShown(eng::Node* n, bool shown) {
    if (n) n->SetActive(shown);
}
void SetText(eng::Text* t, std::string s) {
    if (t) t->SetText(std::move(s));
}
// Slide heights are anchored heights: the layout may not have placed the groups yet when the
// screen first caches them.
float LocalY(eng::Node* n) {
    auto* rt = n ? n->GetComponent<eng::RectTransform>() : nullptr;
    // A missing node, or one without a RectTransform, counts as height 0.
    return rt ? rt->anchoredPosition().y : 0.0f;
}
void SetY(eng::Node* n, float y) {
    if (auto* rt = n ? n->GetComponent<eng::RectTransform>() : nullptr)
        rt->SetAnchoredPosition({rt->anchoredPosition().x, y});
}
// Starts from whatever height the node has when the tween reads it, so set the start with SetY
// first. The Ref lets the tween outlive the node: once it is gone the getter gives 0 and the
// setter does nothing.
eng::Tween SlideY(eng::Component* owner, eng::Node* n, float to, float duration) {
    eng::Ref<eng::Node> target(n);
    return owner->world().System<eng::Tweens>().To<float>(
        owner, [target] { return target ? LocalY(target.get()) : 0.0f; },
        [target](float y) {
            if (target) SetY(target.get(), y);
        },
        to, duration);
}

}  // namespace

// Looks a child up by name below the screen's node. A missing node is logged; a node that is there
// but lacks the component T gives null without a log entry, so callers check the result either
// way.
template <class T>
T* UIMain::Child(const char* name) const {
    eng::Node* n = node().FindDeep(name);
    if (!n) {
        eng::Log::Error(std::string("UIMain: no child ") + name);
        return nullptr;
    }
    if constexpr (std::is_same_v<T, eng::Node>)
        return n;
    else
        return n->GetComponent<T>();
}

// Minutes are not split into hours and seconds keep two digits: 125.7 becomes 125 whole seconds, 2
// minutes and 5 seconds, so "2:05", and 3600 gives "60:00".
std::string UIMain::TimeText(float seconds) {
    // Written as a negated test so that NaN ends up as 0 too, along with negative times.
    if (!(seconds > 0)) seconds = 0;
    int whole = static_cast<int>(std::floor(seconds));
    int s = whole % 60;
    return std::to_string(whole / 60) + ":" + std::to_string(s / 10) + std::to_string(s % 10);
}

// The hooks go in here as well as in Awake. A second run replaces the four economy hooks with
// equal closures, so the order of the two does not matter to them.
void UIMain::Load(const nlohmann::json& fields) {
    UIBase::Load(fields);
    InstallHooks();
}

void UIMain::Awake() {
    InstallHooks();
}

void UIMain::OnDestroy() {
    auto& h = EconomyHooks::inst();
    // The heart hook is replaced rather than cleared, so the heart count and time still reach the
    // record with no main screen alive. The other three only touch the view and can be empty.
    h.SetHeartText = [](int n, float t, bool) { WriteHeartToRecord(n, t); };
    h.SetGoldText = nullptr;
    h.SetDiamondText = nullptr;
    h.EnableStartButton = nullptr;
}

void UIMain::InstallHooks() {
    auto& h = EconomyHooks::inst();
    // The hooks sit in a shared object that can outlive this screen, so they hold a Ref and check
    // it on each call instead of keeping a bare pointer.
    eng::Ref<UIMain> self(this);
    // The economy calls this every frame even while the screen is hidden: the record write is
    // what keeps infinite energy and the offline recovery right, so it never depends on the view.
    h.SetHeartText = [self](int n, float t, bool inf) {
        if (UIMain* m = self.get())
            m->SetHeartText(n, t, inf);
        else
            WriteHeartToRecord(n, t);
    };
    // Gold and diamond changes are dropped while the screen is inactive; Show reads both totals
    // again from the economy, so nothing stale is left on display.
    h.SetGoldText = [self](int n) {
        if (UIMain* m = self.get(); m && m->node().activeInHierarchy()) m->SetGoldText(n);
    };
    h.SetDiamondText = [self](int n) {
        if (UIMain* m = self.get(); m && m->node().activeInHierarchy()) m->SetDiamondText(n);
    };
    h.EnableStartButton = [self] {
        if (UIMain* m = self.get(); m && m->node().activeInHierarchy() && m->_baseStartBtn)
            m->_baseStartBtn->interactable = true;
    };
    InstallMainScreenWiring(world());
}

// A link that was set before init is kept, since each default here goes in only where the link is
// empty. InstallMainScreenLinks runs partway through, and the defaults below it again fill only
// what is still empty.
void UIMain::DefaultLinks() {
    // Screens of other areas open by class name through the screen manager; a screen not built
    // yet is logged there and nothing opens.
    auto show = [this](const char* screen, std::vector<int> values = {}) {
        // The screen name is captured as a bare pointer, so pass string literals here, not the
        // contents of a temporary string.
        return [this, screen, values] {
            if (auto* c = UIController::Existing(world())) c->ShowScreen(screen, values);
        };
    };
    if (!links.openLevelList) links.openLevelList = show("UILevelList");
    if (!links.openLevelUp) links.openLevelUp = show("UILevelUp");
    if (!links.openRestaurantList) links.openRestaurantList = show("RestaurantUI");
    if (!links.openDecorate) links.openDecorate = show("UIDecorate");
    if (!links.hideLevelUp)
        links.hideLevelUp = [this] {
            if (auto* c = UIController::Existing(world())) c->HideScreen("UILevelUp");
        };
    InstallMainScreenLinks(*this);
    if (!links.placeCamera)
        links.placeCamera = [this](int mode, std::function<void()> done) {
            auto* cam = CameraController::Existing(world());
            // With the decoration scene closed the camera keeps the level view.
            if (!cam || world().Service<SceneSwitches>()._closeDecorateScene) {
                // done still runs without a camera move, because the caller's next step hangs on
                // it; OnSlideInDone, for one, starts the emoji from it.
                if (done) done();
                return;
            }
            // Mode 1 zooms out where the camera is; the others go to the overview.
            CameraController::View view = cam->MainSceneView();
            if (mode == 1)
                if (eng::Camera* c = cam->camera()) view.pos = c->node().position();
            // Mode 0 moves with a duration of 0, the other modes take half a second. Mode 1 has
            // replaced only the position, so it still ends at the size of the main scene view.
            cam->MoveCamera(view.pos, view.size, mode == 0 ? 0.0f : 0.5f, std::move(done));
        };
    if (!links.playRestaurantBgm)
        links.playRestaurantBgm = [this](int restaurant) {
            if (auto* a = AudioManager::Existing(world())) a->PlayShopBgm(restaurant);
        };
    if (!links.openLoading)
        links.openLoading = [this](int mode) {
            if (auto* c = UIController::Existing(world())) c->ShowScreen("UILoading", {mode});
        };
    if (!links.showStoreStrip)
        links.showStoreStrip = [this](bool shown) {
            if (auto* c = UIController::Existing(world())) {
                if (shown)
                    c->ShowScreen("StoreUI");
                else
                    c->HideScreen("StoreUI");
            }
        };
    if (!links.openNewRtNotice)
        links.openNewRtNotice = [this](int mode) {
            if (auto* c = UIController::Existing(world())) c->ShowScreen("RtNewTipsUI", {mode});
        };
}

void UIMain::init() {
    UIBase::init();
    DefaultLinks();
    // The strings are lookup keys that must match the node names in the scene. A mismatch is
    // logged by Child and leaves the member null.
    _basicsTopModel = Child<eng::Node>("basicsTopModel");
    _interactionTopModel = Child<eng::Node>("interactionTopModel");
    _interactionBottomModel = Child<eng::Node>("interactionBottomModel");
    _basePanel = Child<eng::Node>("basePanel");
    _interactionPanel = Child<eng::Node>("interactionPanel");
    _settingPanel = Child<eng::Node>("settingPanel");
    _languagePanel = Child<eng::Node>("languagePanel");
    _maskImage = Child<eng::Node>("maskImage");
    _emptyAreaBtn = Child<eng::Node>("emptyAreaBtn");
    _levelText = Child<eng::Text>("levelText");
    _goldText = Child<eng::Text>("goldText");
    _diamondText = Child<eng::Text>("diamondText");
    _decorateText = Child<eng::Text>("decorateText");
    _heartText = Child<eng::Text>("heartText");
    _heartTimeText = Child<eng::Text>("heartTimeText");
    rtIconBtnText = Child<eng::Text>("rtIconBtnText");
    _boxGoldText = Child<eng::Text>("boxGoldText");
    _boxDiamondText = Child<eng::Text>("boxDiamondText");
    _fullHeartHintRec = Child<eng::Node>("fullHeartHintRec");
    _smileEmojiHintRec = Child<eng::Node>("smileEmojiHintRec");
    _decorateBoxRec = Child<eng::Node>("decorateBoxRec");
    _boxGoldRec = Child<eng::Node>("boxGoldRec");
    _boxDiamondRec = Child<eng::Node>("boxDiamondRec");
    _decorateBtnRedPoint = Child<eng::Node>("decorateBtnRedPoint");
    levelUpRed = Child<eng::Node>("levelUpRed");
    restaurantRed = Child<eng::Node>("restaurantRed");
    startBtnHand = Child<eng::Node>("startBtnHand");
    rtIconBtn = Child<eng::Node>("rtIconBtn");
    rtIconProRect = Child<eng::Node>("rtIconProRect");
    decorateHint = Child<eng::Node>("decorateHint");
    newRtHint = Child<eng::Node>("newRtHint");

    auto wire = [this](const char* name, void (UIMain::*fn)()) -> eng::Button* {
        auto* b = Child<eng::Button>(name);
        if (b) b->onClick.AddListener([this, fn] { (this->*fn)(); });
        return b;
    };
    // Handlers that first close an open bubble.
    auto wireClosing = [this](const char* name, void (UIMain::*fn)()) -> eng::Button* {
        auto* b = Child<eng::Button>(name);
        if (b)
            b->onClick.AddListener([this, fn] {
                CloseHint();
                (this->*fn)();
            });
        return b;
    };
    _baseStartBtn = wireClosing("baseStartBtn", &UIMain::ClickBaseStertBtnNew);
    // Not wired as closing: ClickDecorateBtn closes the open bubble itself, and only when it
    // really leaves for the decoration screen.
    _decorateBtn = wire("decorateBtn", &UIMain::ClickDecorateBtn);
    _levelUpBtn = wireClosing("levelUpBtn", &UIMain::ClickLevelUpBtn);
    // The spelling of the key is the node's name in the scene; correcting it here alone would
    // leave the button unbound.
    _restanurantBtn = wireClosing("restanurantBtn", &UIMain::ClickRestanBtn);
    wireClosing("settingBtn", &UIMain::ClickSettingBtn);
    _audioBtn = wire("audioBtn", &UIMain::ClickAudioBtn);
    _musicBtn = wire("musicBtn", &UIMain::ClickMusicBtn);
    wire("languageBtn", &UIMain::ClickLanguageBtn);
    wire("settingCloseBtn", &UIMain::ClickSettingCloseBtn);
    wire("languageCloseBtn", &UIMain::ClickLanguageCloseBtn);
    BuildLanguageList();
    // These buttons have no screen of their own: the click is passed on to the Android host by
    // method name.
    auto host = [this](const char* name, const char* call) {
        if (auto* b = Child<eng::Button>(name))
            b->onClick.AddListener([this, call] {
                PlaySound("ui_click1");
                ExternalMethodManager::Of(world()).InvokeAndroidMethod(call);
            });
    };
    host("userBtn", "clickTermOfUse");
    host("serverBtn", "clickPrivacyPolicy");
    host("feedbackBtn", "clickFeedBack");
    _powerRecoverBtn = wireClosing("powerRecoverBtn", &UIMain::ClickPowerRecoverBtn);
    _getGoldBtn = wireClosing("getGoldBtn", &UIMain::ClickGetGoldBtn);
    _getDiamondBtn = wireClosing("getDiamondBtn", &UIMain::ClickGetDiamondBtn);
    // The bubble buttons use plain wire because OpenHint closes the previous bubble before it
    // opens the next.
    _fullHeartHint = wire("fullHeartHint", &UIMain::ClickFullHeartHint);
    wire("smileEmojiHint", &UIMain::ClickSmileEmojiHint);
    wire("decorateBoxHint", &UIMain::ClickDecorateBoxHint);
    wireClosing("emptyAreaBtn", &UIMain::ClickEmptyAreaBtn);
    if (auto* b = Child<eng::Button>("rtIconBtn"))
        b->onClick.AddListener([this] {
            auto* loc = GPLocalizeMgr::Existing(world());
            ShowTextBubble(newRtHint, loc ? loc->GetLocalizedValue("1025") : std::string());
        });

    // Resting heights are read once, before the first slide. Read later, in the middle of a slide,
    // they would take the offset for the resting place and the groups would come to rest
    // displaced.
    _basicTopPosY = LocalY(_basicsTopModel);
    _interactionTopPosY = LocalY(_interactionTopModel);
    _interactionBottomPosY = LocalY(_interactionBottomModel);
}

void UIMain::PlaySound(const std::string& name) {
    PlayScreenSound(world(), name);
}

void UIMain::SetGoldText(int n) {
    SetText(_goldText, std::to_string(n));
}
void UIMain::SetDiamondText(int n) {
    SetText(_diamondText, std::to_string(n));
}
void UIMain::SetDecorateText(int n) {
    SetText(_decorateText, std::to_string(n));
}
void UIMain::SetLevelText(int n) {
    SetText(_levelText, std::to_string(n));
}

void UIMain::SetHeartText(int heartCount, float heartTime, bool isInfinite) {
    // The economy can call this before the screen was first shown, while the cached buttons and
    // texts are still null.
    InitOnce();
    // Five hearts or more count as full, and so does infinite energy; the recover button then
    // gives way to the full-heart button. With 4 hearts and 125 seconds left the texts are "4" and
    // "2:05", with 5 hearts "5" and "FULL", and with infinite energy "∞" beside the time left.
    bool full = isInfinite || heartCount > 4;
    if (_powerRecoverBtn) _powerRecoverBtn->node().SetActive(!full);
    if (_fullHeartHint) _fullHeartHint->node().SetActive(full);
    SetText(_heartText, isInfinite ? std::string("∞") : std::to_string(heartCount));
    SetText(_heartTimeText,
            !isInfinite && heartCount > 4 ? std::string("FULL") : TimeText(heartTime));
    // Written on each call, whatever the view could show, because the record and not the text
    // carries the energy state.
    WriteHeartToRecord(heartCount, heartTime);
}

// The first value picks the mode, 0 when the list is empty. Modes 0 and 2 place the camera and
// refresh the box bar right here; mode 1 leaves that until the slide is done, when OnSlideInDone
// moves the camera and plays the emoji.
void UIMain::Show(const std::vector<int>& values) {
    UIBase::Show(values);
    _mode = values.empty() ? 0 : values[0];
    eng::World& w = world();
    bool store = ExternalMethodManager::Of(w).InvokeAndroidMethodBool("showStoreUI");
    CallHook(links.showStoreStrip, store);

    // Stays up for the length of the slide; OnSlideInDone takes it away.
    SetShown(_maskImage, true);
    SetShown(_emptyAreaBtn, false);
    RedCtrl();
    tbl_user* user = DB::inst() ? DB::inst()->user.get() : nullptr;
    UserData* device = UserData::inst();
    int restaurant = user ? user->Restaurant() : 0;
    int novice = links.currentNovice ? links.currentNovice() : -1;
    // The hand shows only with no guide running (-1, also assumed when the link is empty) and only
    // in the restaurant stored in NewRtHand. RtUnlockIconCtrl stores the newly unlocked restaurant
    // there, so the hand appears once the player has moved into it.
    SetShown(startBtnHand, novice == -1 && device && restaurant == device->NewRtHand());

    auto* economy = NumericalValueManager::Existing(w);
    auto* level = SceneController::Instance(w);
    if (LevelData* data = level->_levelData(); data && _baseStartBtn) {
        if (auto* img = _baseStartBtn->node().GetComponent<eng::Image>()) {
            // Other values of hardType leave the sprite as it is.
            if (data->hardType == 0) img->sprite = "btn_start_easy";
            if (data->hardType == 1) img->sprite = "btn_start_hard";
        }
        // The start button says which level it starts ("Level 3").
        if (eng::Node* label = _baseStartBtn->node().Find("Label"))
            if (auto* text = label->GetComponent<eng::Text>())
                if (auto* loc = GPLocalizeMgr::Existing(w))
                    text->SetText(loc->GetLocalizedValue("1201", {std::to_string(data->id)}));
    }
    SetShown(_interactionPanel, true);
    level->SetGameState(EGameState::Start, "main screen shown");

    if (_mode == 0 || _mode == 2) {
        CallHook(links.placeCamera, _mode, std::function<void()>());
        if (economy) {
            auto& boxes = DataManager::Instance().placeBoxDic;
            auto it = boxes.find(economy->GetDecorateBoxIndex());
            // A box index that is not in the table is passed on with a price of 0.
            RefreshDecorateProgress(economy->GetDecorateBoxKey(),
                                    it == boxes.end() ? 0 : it->second.consumeNum);
        }
    }
    if (economy) {
        SetGoldText(economy->GetGoldNum());
        SetDiamondText(economy->GetDiamondNum());
        SetDecorateText(economy->GetDecorateCoinNum());
        SetLevelText(economy->LevelIndex());
    }
    DecorateBtnCtrl();
    int levelIndex = economy ? economy->LevelIndex() : 1;
    // Hidden only at the very start: restaurant 0 with a level index of 1 or less.
    if (_levelUpBtn) _levelUpBtn->node().SetActive(levelIndex > 1 || restaurant != 0);
    RtUnlockIconCtrl();

    // Slide in; the start button waits for the buttons to arrive.
    if (_baseStartBtn) _baseStartBtn->interactable = false;
    // The group is first put at its offset position, since the tween starts from the node's
    // current height; without this it would start wherever the last slide left it. The top groups
    // use a plus offset and the bottom group a minus one, so they come in from opposite sides.
    auto slide = [&](eng::Node* n, float rest, float off) -> eng::Tween {
        SetY(n, rest + off);
        return SlideY(this, n, rest, _moveTime);
    };
    if (_basicsTopModel) slide(_basicsTopModel, _basicTopPosY, _basicTopMoveY);
    if (_interactionTopModel)
        slide(_interactionTopModel, _interactionTopPosY, _interactionTopMoveY);
    // The three slides share _moveTime, so the end of the bottom one stands for them all. Without
    // a bottom group OnSlideInDone has to be called directly, or the start button would stay
    // disabled and the mask up.
    if (_interactionBottomModel) {
        eng::Ref<UIMain> self(this);
        slide(_interactionBottomModel, _interactionBottomPosY, -_interactionBottomMoveY)
            .OnComplete([self] {
                if (UIMain* m = self.get()) m->OnSlideInDone();
            });
    } else {
        OnSlideInDone();
    }
}

void UIMain::OpenScreenGuides() {
    // A guide waits for the infinite-energy offer above this screen: its close asks again.
    if (UIBase* offer = FindScreenNamed(world(), "UIInfinitePower"); offer && offer->IsShowing())
        return;
    tbl_user* user = DB::inst() ? DB::inst()->user.get() : nullptr;
    int restaurant = user ? user->Restaurant() : 0;
    auto* economy = NumericalValueManager::Existing(world());
    int levelIndex = economy ? economy->LevelIndex() : 1;
    int novice = links.currentNovice ? links.currentNovice() : -1;
    // Guides belong to restaurant 0 and are not asked for while another one is running.
    if (restaurant == 0 && novice == -1) {
        // The dress-up guide comes at zsLevel, the same level from which ClickDecorateBtn lets the
        // player in.
        if (levelIndex == 2) CallHook(links.openGuide, std::string("BeverageGuide"));
        if (levelIndex == GameConfig().zsLevel)
            CallHook(links.openGuide, std::string("DressUpGuide"));
    }
}

void UIMain::OnSlideInDone() {
    tbl_user* user = DB::inst() ? DB::inst()->user.get() : nullptr;
    int restaurant = user ? user->Restaurant() : 0;
    // Undoes the lock that Show put on the button for the length of the slide.
    if (_baseStartBtn) _baseStartBtn->interactable = true;
    CallHook(links.playRestaurantBgm, restaurant);
    SetShown(_basePanel, true);
    CallHook(links.setPointColliderActive, true);
    // A volume of zero or less puts a switch in its "close" state, otherwise in "steady", so both
    // agree with the stored volumes each time the screen arrives.
    PlaySwitch(false, ScreenVolume(world(), false) <= 0 ? "close" : "steady");
    PlaySwitch(true, ScreenVolume(world(), true) <= 0 ? "close" : "steady");
    SetShown(_maskImage, false);
    auto* economy = NumericalValueManager::Existing(world());
    if (auto* buff = BuffController::Existing(world()); buff && buff->PowerBuff && economy)
        economy->OpenInfinitePower();
    OpenScreenGuides();  // after the infinite-energy offer, which they wait for
    // Mode 1 plays the emoji, so the mask that was just lifted goes up again. With the decoration
    // scene closed this step is left out and the screen is ready at once.
    if (_mode == 1 && !world().Service<SceneSwitches>()._closeDecorateScene) {
        SetShown(_maskImage, true);
        // The emoji starts from the point on screen, so it waits for the camera to settle.
        eng::Ref<UIMain> self(this);
        if (links.placeCamera)
            links.placeCamera(1, [self] {
                if (UIMain* m = self.get()) m->ShowEmoji();
            });
        else
            ShowEmoji();
    }
}

void UIMain::Hide() {
    UIBase::Hide();
    // An open bubble would otherwise still be active when the screen comes back.
    CloseHint();
}

// Sets one of three looks. Before zsLevel in restaurant 0 the button is dimmed but stays
// clickable, so that ClickDecorateBtn can name the level needed; after that it is hidden if the
// decoration scene is closed and fully opaque if not. The level test comes first, so the dimmed
// look wins even with the scene closed.
void UIMain::DecorateBtnCtrl() {
    if (!_decorateBtn) return;
    eng::Node& btn = _decorateBtn->node();
    // An earlier call may have hidden the button, so it is shown again before the state is chosen.
    btn.SetActive(true);
    tbl_user* user = DB::inst() ? DB::inst()->user.get() : nullptr;
    int restaurant = user ? user->Restaurant() : 0;
    bool closed = world().Service<SceneSwitches>()._closeDecorateScene;
    auto* economy = NumericalValueManager::Existing(world());
    int levelIndex = economy ? economy->LevelIndex() : 1;
    auto* img = btn.GetComponent<eng::Image>();
    if (restaurant == 0 && levelIndex < GameConfig().zsLevel) {
        if (img) img->SetAlpha(0.65f);
        CloseDecorateRed();
        return;
    }
    if (closed) {
        CloseDecorateRed();
        btn.SetActive(false);
        return;
    }
    OpenDecorateRed();
    if (img) img->SetAlpha(1.0f);
}

void UIMain::ClickBaseStertBtnNew() {
    PlaySound("ui_click1");
    CallHook(links.openLevelList);
}

// Starts the chosen level directly, where ClickBaseStertBtnNew opens the level list. StartLevel
// decides whether it may begin: on refusal the heart block pulses and the energy screen opens; on
// success the gaming camera is set, this screen and the level-up screen are hidden and loading
// opens.
void UIMain::ClickBaseStartBtn() {
    const int chosen = SceneController::Instance(world())->CurrentLevelIndex();
    const act::Verdict start = act::StartLevel{chosen}.Execute(world());
    if (!start) {
        PlaySound("ui_click3");
        if (_heartTimeText && _heartTimeText->node().parent()) {
            eng::Node& block = *_heartTimeText->node().parent();
            auto& tw = world().System<eng::Tweens>();
            // A second refusal can arrive in the middle of a pulse. Stopping the old one and
            // resetting the scale makes the new one start from 1; four steps of 0.2 seconds then
            // take it to 1.3 and back twice in 0.8 seconds.
            tw.KillAll(&block);
            block.localScale = eng::Vec3::One();
            tw.NewSequence(this)
                .Append(tw.Scale(block, 1.3f, 0.2f))
                .Append(tw.Scale(block, 1.0f, 0.2f))
                .Append(tw.Scale(block, 1.3f, 0.2f))
                .Append(tw.Scale(block, 1.0f, 0.2f));
        }
        ClickPowerRecoverBtn();
        return;
    }
    CallHook(LevelHooks::inst().SetGamingCamera);
    PlaySound("ui_click1");
    Hide();
    CallHook(links.hideLevelUp);
    CallHook(links.openLoading, 1);
}

// Moves the groups out and calls then once the bottom group has arrived, so the next screen does
// not open over a half-gone panel. Nothing happens, not even the sound, if the interaction panel
// is already hidden.
void UIMain::SlideOut(std::function<void()> then) {
    if (!_interactionPanel || !_interactionPanel->activeSelf()) return;
    PlaySound("ui_click1");
    auto move = [&](eng::Node* n, float dy) -> eng::Tween {
        // The target is counted from the present height, not from the resting height.
        return SlideY(this, n, LocalY(n) + dy, _moveTime);
    };
    if (_basicsTopModel) move(_basicsTopModel, _basicTopMoveY);
    if (_interactionTopModel) move(_interactionTopModel, _interactionTopMoveY);
    eng::Ref<UIMain> self(this);
    auto done = [self, then = std::move(then)] {
        UIMain* m = self.get();
        // Callers hand in lambdas with a bare this, so then may run only while the screen still
        // exists.
        if (!m) return;
        SetShown(m->_interactionPanel, false);
        // Only the basics group slides back. The interaction groups stay out under the hidden
        // panel until Show places and slides them again.
        if (m->_basicsTopModel) SlideY(m, m->_basicsTopModel, m->_basicTopPosY, m->_moveTime);
        if (then) then();
    };
    if (_interactionBottomModel)
        move(_interactionBottomModel, -_interactionBottomMoveY).OnComplete(done);
    else
        done();
}

void UIMain::ClickLevelUpBtn() {
    SlideOut([this] { CallHook(links.openLevelUp); });
}
void UIMain::ClickRestanBtn() {
    SlideOut([this] { CallHook(links.openRestaurantList); });
}
// Skips the slide: the screen is hidden at once and the level-up screen opened in its place.
void UIMain::ClickUpgradeStartBtn() {
    Hide();
    CallHook(links.openLevelUp);
}

void UIMain::ClickDecorateBtn() {
    tbl_user* user = DB::inst() ? DB::inst()->user.get() : nullptr;
    int restaurant = user ? user->Restaurant() : 0;
    auto* economy = NumericalValueManager::Existing(world());
    int levelIndex = economy ? economy->LevelIndex() : 1;
    int zsLevel = GameConfig().zsLevel;
    // Later restaurants are open from their first level; in restaurant 0 the level index must
    // reach zsLevel. Below it the bubble names that level and the player stays on this screen.
    if (levelIndex >= zsLevel || restaurant != 0) {
        CloseHint();
        PlaySound("ui_click1");
        Hide();
        CallHook(links.openDecorate);
        return;
    }
    auto* loc = GPLocalizeMgr::Existing(world());
    ShowTextBubble(decorateHint,
                   loc ? loc->GetLocalizedValue("1020", {std::to_string(zsLevel)}) : std::string());
}

// Also called by ClickBaseStartBtn when a start is refused. If the screen cannot be found, nothing
// opens.
void UIMain::ClickPowerRecoverBtn() {
    if (UIBase* s = FindScreenNamed(world(), "UINotEnougtPower")) s->Show();
}
void UIMain::ClickGetGoldBtn() {
    if (UIBase* s = FindScreenNamed(world(), "UINotEnoughGold")) {
        s->Show({1});
        // Hidden only when the gold screen was found and shown, so a failed lookup leaves the
        // button in place.
        SetShown(_getGoldBtn ? &_getGoldBtn->node() : nullptr, false);
    }
}
void UIMain::ClickGetDiamondBtn() {
    if (UIBase* s = FindScreenNamed(world(), "UINotEnoughDiamond")) {
        s->Show({1});
        SetShown(_getDiamondBtn ? &_getDiamondBtn->node() : nullptr, false);
    }
}

// Shows one bubble at a time and closes it after kHintCloseTime. The empty-area button is active
// only alongside a bubble, so that a tap beside it closes it.
void UIMain::OpenHint(eng::Node* rec) {
    CloseHint();
    _currentHintRec = rec;
    SetShown(rec, true);
    SetShown(_emptyAreaBtn, true);
    auto& tw = world().System<eng::Tweens>();
    // Without this the previous bubble's timer would go on and close the new one early. With the
    // kill, a bubble opened one second after another still gets its full time.
    tw.KillById("UIMain.hint");
    eng::Ref<UIMain> self(this);
    tw.NewSequence(this).SetId("UIMain.hint").AppendInterval(kHintCloseTime).AppendCallback([self] {
        if (UIMain* m = self.get()) m->CloseHint();
    });
}

void UIMain::ClickFullHeartHint() {
    OpenHint(_fullHeartHintRec);
}
void UIMain::ClickSmileEmojiHint() {
    OpenHint(_smileEmojiHintRec);
}
// Shows the reward of the current box, taking the first entry of each list. A box missing from the
// table or an empty list counts as 0 and hides its row: rewardGold {50} with an empty
// rewardDiamond shows "50" for gold and no diamond row.
void UIMain::ClickDecorateBoxHint() {
    int gold = 0, diamond = 0;
    if (auto* economy = NumericalValueManager::Existing(world())) {
        auto& boxes = DataManager::Instance().placeBoxDic;
        if (auto it = boxes.find(economy->GetDecorateBoxIndex()); it != boxes.end()) {
            if (!it->second.rewardGold.empty()) gold = it->second.rewardGold[0];
            if (!it->second.rewardDiamond.empty()) diamond = it->second.rewardDiamond[0];
        }
    }
    SetShown(_boxGoldRec, gold > 0);
    SetShown(_boxDiamondRec, diamond > 0);
    if (gold > 0) SetText(_boxGoldText, std::to_string(gold));
    if (diamond > 0) SetText(_boxDiamondText, std::to_string(diamond));
    OpenHint(_decorateBoxRec);
}
void UIMain::ClickEmptyAreaBtn() {}  // the wiring already closed the bubble

void UIMain::CloseHint() {
    // The close timer is not stopped here. If it fires after the bubble was closed by hand, it
    // finds the bubble inactive and changes nothing.
    if (_currentHintRec && _currentHintRec->activeSelf()) {
        _currentHintRec->SetActive(false);
        SetShown(_emptyAreaBtn, false);
    }
}

// These bubbles are run by their BoxHintCtrl and do not become _currentHintRec, so CloseHint
// leaves them alone.
void UIMain::ShowTextBubble(eng::Node* bubble, const std::string& text) {
    if (BoxHintCtrl* hint = bubble ? bubble->GetComponentInChildren<BoxHintCtrl>(true) : nullptr)
        hint->Show(0, text);
}

void UIMain::SetLevelUpRed(bool shown) {
    SetShown(levelUpRed, shown);
}

void UIMain::RedCtrl() {
    // With no link set the mark stays off.
    SetLevelUpRed(links.levelUpItemRed && links.levelUpItemRed());
    RefreshRtRed();
}

void UIMain::RefreshRtRed() {
    SetShown(restaurantRed, RtBtnRedShow());
}

// True when some restaurant has a reward ready to take, or when NewRtRed holds a newly unlocked
// restaurant (-1 for none). The second test also runs with no user record loaded.
bool UIMain::RtBtnRedShow() const {
    tbl_user* user = DB::inst() ? DB::inst()->user.get() : nullptr;
    if (user) {
        auto& shops = DataManager::Instance().shopDic;
        const auto& pro = user->restaurantPro();
        const auto& taken = user->restRawardPro();
        for (int k = 0; k < static_cast<int>(shops.size()); ++k) {
            auto p = pro.find(k);
            // Restaurants without a progress entry or without a count of taken rewards are passed
            // over.
            if (p == pro.end() || k >= static_cast<int>(taken.size())) continue;
            // Progress and taken rewards count restaurants from 0, the shop table from 1.
            auto shop = shops.find(k + 1);
            if (shop == shops.end()) continue;
            // The number of rewards taken is also the index of the next one, with a negative count
            // read as 0. For rewardCon {10, 30} and one reward taken, progress 30 meets con[1] and
            // returns true; with two taken the index is past the end and nothing is due.
            int c = taken[k] < 0 ? 0 : taken[k];
            const auto& con = shop->second.rewardCon;
            if (c < static_cast<int>(con.size()) && p->second >= con[c]) return true;
        }
    }
    UserData* d = UserData::inst();
    return d && d->NewRtRed() != -1;
}

// Tracks progress towards the next restaurant: nothing below hintCon, an icon with a bar from
// hintCon on, and the unlock itself from unLockCon on. Besides drawing, it writes to the user and
// device records, so calling it can change the save.
void UIMain::RtUnlockIconCtrl() {
    tbl_user* user = DB::inst() ? DB::inst()->user.get() : nullptr;
    UserData* device = UserData::inst();
    auto& shops = DataManager::Instance().shopDic;
    auto hide = [this] {
        SetShown(rtIconBtn, false);
        SetShown(newRtHint, false);
    };
    if (!user || !device) return hide();
    int r = user->Restaurant();
    auto shop = shops.find(r + 1);
    // Restaurant r has its conditions in shop r + 1, and the one it unlocks is shop r + 2. For r =
    // 0, shop 1 supplies the numbers and shop 2 must exist; in the last restaurant there is
    // nothing left to unlock.
    if (shop == shops.end() || !shops.count(r + 2)) return hide();
    auto pit = user->restaurantPro().find(r);
    int p = pit == user->restaurantPro().end() ? 0 : pit->second;
    const ShopData& data = shop->second;
    if (p >= data.unLockCon) {
        // RtShowNew is the once-only latch. Progress stays above unLockCon from now on, and
        // without the flag each later call would reset the next restaurant's progress to 0 and
        // repeat the notice.
        if (!device->RtShowNew()[r]) {
            // Gives the next restaurant its progress entry, which RtBtnRedShow needs before it
            // looks at that restaurant's rewards.
            auto pro = user->restaurantPro();
            pro[r + 1] = 0;
            user->set_restaurantPro(pro);
            auto shown = device->RtShowNew();
            shown[r] = true;
            device->set_RtShowNew(shown);
            // Both hold the index of the restaurant just unlocked: one turns on the restaurant
            // mark, the other tells Show where to display the hand.
            device->set_NewRtRed(r + 1);
            device->set_NewRtHand(r + 1);
            CallHook(links.openNewRtNotice, 2);
            if (auto* a = MyAnalytics::Existing(world())) a->UnLockRt_Task(r + 1);
        }
        return hide();
    }
    if (p >= data.hintCon) {
        SetShown(rtIconBtn, true);
        SetShown(newRtHint, true);
        SetText(rtIconBtnText, std::to_string(p) + "/" + std::to_string(data.unLockCon));
        if (rtIconProRect)
            if (auto* rt = rtIconProRect->GetComponent<eng::RectTransform>();
                rt && data.unLockCon > 0)
                rt->SetSize({static_cast<float>(p) / data.unLockCon * 200.0f, rt->size().y});
        if (p == data.hintCon && !device->RtShowTip()[r]) {
            // Set before the notice opens, so the hint is given once for each restaurant; notice
            // mode 1 is this hint, mode 2 the unlock above.
            auto tip = device->RtShowTip();
            tip[r] = true;
            device->set_RtShowTip(tip);
            CallHook(links.openNewRtNotice, 1);
        }
        return;
    }
    hide();
}

void UIMain::OpenDecorateRed() {
    auto* economy = NumericalValueManager::Existing(world());
    bool has = links.hasNewDecorateMission && links.hasNewDecorateMission();
    // Needs both a decoration coin to spend and a new mission to spend it on; with the mission
    // link empty the point stays off.
    SetShown(_decorateBtnRedPoint, economy && economy->GetDecorateCoinNum() > 0 && has);
}
void UIMain::CloseDecorateRed() {
    SetShown(_decorateBtnRedPoint, false);
}
void UIMain::RefreshDecorateProgress(int currentKey, int maxKey) {
    CallHook(links.refreshDecorateProgress, currentKey, maxKey);
}
void UIMain::ShowEmoji() {
    CallHook(links.showEmoji);
}

eng::Vec3 UIMain::GetDecorateTextPos() const {
    return _decorateText ? _decorateText->node().position() : eng::Vec3{};
}
// The recover button is inactive while hearts are full, yet its position is still the one
// returned; the heart text stands in only when there is no button at all.
eng::Vec3 UIMain::GetPowerBtnPos() const {
    if (_powerRecoverBtn) return _powerRecoverBtn->node().position();
    return _heartText ? _heartText->node().position() : eng::Vec3{};
}
// The same block that ClickBaseStartBtn pulses. It is null if the time text was not found, so
// check it before use.
eng::Node* UIMain::HeartDisplay() const {
    return _heartTimeText ? _heartTimeText->node().parent() : nullptr;
}

}  // namespace ct
