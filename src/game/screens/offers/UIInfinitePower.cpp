/*
 * Shows the infinite-energy notice over a turning light, then flies its heart to the main screen
 * and starts the countdown. The screen is opened through a hook in EconomyHooks that Awake sets
 * and OnDestroy clears. Show lifts the main screen's energy block if that screen is active, and
 * Hide lowers it again. The countdown and Hide wait for the end of the heart's flight. The hook
 * and the flight's callback hold an eng::Ref, so they do nothing once the screen is gone.
 */
#include "game/screens/offers/UIInfinitePower.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"
#include "engine/time/Tweens.h"
#include "engine/ui/Button.h"
#include "game/economy/EconomyHooks.h"
#include "game/economy/NumericalValueManager.h"
#include "game/level/LevelHooks.h"
#include "game/screens/common/ScreenLookup.h"
#include "game/screens/main/UIMain.h"

namespace ct {

namespace {
const char* kLightId = "UIInfinitePower.light";
}

// Calls Awake directly instead of waiting for the first activation. Running Awake again is
// harmless to the hook, as it only assigns an equivalent one.
void UIInfinitePower::Load(const nlohmann::json& fields) {
    UIBase::Load(fields);
    Awake();
}

void UIInfinitePower::Awake() {
    eng::Ref<UIInfinitePower> self(this);
    EconomyHooks::inst().OpenInfinitePowerScreen = [self] {
        if (auto* s = self.get()) s->Show();
    };
}

void UIInfinitePower::OnDestroy() {
    EconomyHooks::inst().OpenInfinitePowerScreen = nullptr;
}

void UIInfinitePower::init() {
    UIBase::init();
    auto find = [this](const char* name) {
        eng::Node* n = node().FindDeep(name);
        if (!n) eng::Log::Error(std::string("UIInfinitePower: no child ") + name);
        return n;
    };
    _bgImage = find("bgImage");
    _lightImage = find("lightImage");
    _heartImage = find("heartImage");
    if (eng::Node* n = find("nextBtn")) _nextBtn = n->GetComponent<eng::Button>();
    if (_nextBtn) _nextBtn->onClick.AddListener([this] { ClickNextBtn(); });
    // Remembers the resting place before any flight, so that Hide can put the heart back.
    if (_heartImage) _heartPos = _heartImage->localPosition;
}

void UIInfinitePower::Show(const std::vector<int>& values) {
    UIBase::Show(values);
    if (_bgImage) _bgImage->SetActive(true);
    UIMain* m = FindScreen<UIMain>(world());
    lifted_ = m && m->node().activeInHierarchy();
    if (lifted_) LiftDisplay(m->HeartDisplay(), true);
    if (_lightImage) {
        auto& tw = world().System<eng::Tweens>();
        // Ends the light's previous endless tween first, or each reopening would add another one.
        // A linear turn of 360 degrees in 10 seconds ends where it began, so the restart does not
        // show.
        tw.KillById(kLightId);
        _lightImage->localRotation = 0;
        tw.Rotate(*_lightImage, -360.0f, 10.0f)
            .SetEase(eng::Ease::Linear)
            .SetLoops(-1, eng::LoopType::Restart)
            .SetId(kLightId);
    }
}

void UIInfinitePower::ClickNextBtn() {
    PlayScreenSound(world(), "ui_click1");
    if (_bgImage) _bgImage->SetActive(false);
    eng::Ref<UIInfinitePower> self(this);
    auto start = [self] {
        UIInfinitePower* s = self.get();
        if (!s) return;
        if (auto* e = NumericalValueManager::Existing(s->world())) e->StartInfinitePowerCountDown();
        s->Hide();
    };
    // Without a heart image there is no flight to wait for, so the countdown starts at once.
    // Without a main screen the target is the heart's own position: it shrinks in place, and the
    // callback still runs after _moveTime.
    if (!_heartImage) return start();
    auto& tw = world().System<eng::Tweens>();
    UIMain* m = FindScreen<UIMain>(world());
    eng::Vec3 target = m ? m->GetPowerBtnPos() : _heartImage->position();
    tw.Scale(*_heartImage, 0.3f, _moveTime);
    tw.Move(*_heartImage, target, _moveTime).OnComplete(start);
}

void UIInfinitePower::Hide() {
    UIBase::Hide();
    world().System<eng::Tweens>().KillById(kLightId);
    if (_heartImage) {
        // The tweens are stopped before the reset, since a flight still running would move the
        // heart away again. A finished flight leaves it at scale 0.3 on the energy button.
        world().System<eng::Tweens>().KillAll(_heartImage);
        _heartImage->localPosition = _heartPos;
        _heartImage->localScale = eng::Vec3::One();
    }
    lifted_ = false;
    if (UIMain* m = FindScreen<UIMain>(world())) {
        LiftDisplay(m->HeartDisplay(), false);
        if (m->IsShowing()) m->OpenScreenGuides();
    }
}

}  // namespace ct
