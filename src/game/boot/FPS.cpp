#include "game/boot/FPS.h"

#include <cmath>

#include "engine/core/SystemInfo.h"
#include "engine/scene/JsonFields.h"
#include "engine/scene/World.h"
#include "game/boot/FunManager.h"
#include "game/core/DevOverlay.h"
#include "game/core/Fun.h"
#include "game/core/globalData.h"

namespace ct {

void FPS::Load(const nlohmann::json& f) {
    SetEnabled(eng::json_fields::ReadEnabled(f, enabled()));
    eng::json_fields::Read(f, "showFps", showFps);
    eng::json_fields::Read(f, "updateInterval", updateInterval);
}

bool FPS::Active() const {
    return showFps && globalData::inst().developerMode;
}

void FPS::Start() {
    timeLeft_ = updateInterval;
    if (Active()) Build();
}

// Also from the first frame that finds the developer mode on: start-up may set it after this
// object started.
void FPS::Build() {
    built_ = true;
    eng::Node* canvas = devoverlay::MakeCanvas(&node(), "FPSCanvas");
    label_ = devoverlay::AddText(devoverlay::Place(canvas, "FPSText", 20, 5, 680, 50), "", 36);
}

void FPS::Update() {
    if (!Active()) return;
    if (!built_) Build();
    const eng::Clock& clock = world().clock();
    // The rate of real frames: timeScale / frame time, read from the unscaled step so that a
    // pause (time scale 0) shows the true rate instead of no number.
    if (clock.unscaledDeltaTime() > 0) accum_ += 1.0 / clock.unscaledDeltaTime();
    ++frames_;
    timeLeft_ -= clock.unscaledDeltaTime();
    if (timeLeft_ <= 0) {
        fps_ = static_cast<float>(accum_ / frames_);
        timeLeft_ = updateInterval;
        accum_ = 0;
        frames_ = 0;
    }
    if (clock.time() >= nextClockRefresh_) {
        nextClockRefresh_ = clock.time() + 1;
        FunManager* fm = FunManager::Existing(world());
        timePart_ = std::to_string(fm ? fm->TimeType() : 0) + "," +
                    (fm ? fm->GetServerDateTime() : Fun::Now()).ToString();
    }
    RefreshText();
}

void FPS::RefreshText() {
    text_ = "FPS:" + std::to_string(std::llround(fps_)) +
            " , Quality:" + std::to_string(world().Service<eng::SystemInfo>().qualityLevel) +
            " , t:" + timePart_ + " ";
    if (eng::Text* t = label_.get()) t->text = text_;
}

}  // namespace ct
