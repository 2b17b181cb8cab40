#pragma once
// The booted game as the benchmarks use it: the shipped assets of the build tree, a seeded
// player id, and a level entered through the control interface as a player enters it.

#include <string>

#include "engine/control/ControlInterface.h"
#include "engine/scene/World.h"
#include "game/boot/GameBoot.h"
#include "game/level/SceneController.h"

inline ct::StartupSettings BenchSettings(const std::string& dataDir, bool autoplay = false) {
    ct::StartupSettings s;
    s.persistentDataPath = dataDir;
    s.streamingAssetsPath = std::string(CT_BINARY_DIR) + "/assets";
    s.seededGuid = true;
    s.autoplay = autoplay;
    return s;
}

inline bool BenchLevelPlaying(eng::World& w) {
    auto* sc = ct::SceneController::Existing(w);
    return sc && sc->GameState() == ct::EGameState::Playing;
}

// Opens the level (and every one before it) and runs until it plays, through the loading
// screen and the HUD's opening; false when it does not start within ten seconds.
inline bool BenchStartLevel(eng::ControlInterface& ctl, eng::World& w, int level) {
    const std::string lv = std::to_string(level);
    ctl.HandleLine(R"({"cmd":"progress","level":)" + lv + "}");
    ctl.HandleLine(R"({"cmd":"level","index":)" + lv + "}");
    return w.RunUntil(60 * 10, [&w] { return BenchLevelPlaying(w); });
}
