#include "game/economy/GameConfig.h"

#include "engine/scene/World.h"
#include "game/boot/GameManager.h"

namespace ct {

namespace {
struct GameConfigSlot {
    std::function<configJson*()> source;
    configJson defaults;
};
GameConfigSlot& Slot() {
    return eng::World::Current()->Service<GameConfigSlot>();
}
}  // namespace

configJson& GameConfig() {
    eng::World& w = *eng::World::Current();
    GameConfigSlot& s = w.Service<GameConfigSlot>();
    if (s.source)
        if (configJson* c = s.source()) return *c;
    if (GameManager* gm = GameManager::Existing(w); gm && gm->config) return *gm->config;
    return s.defaults;
}

void SetGameConfigSource(std::function<configJson*()> source) {
    Slot().source = std::move(source);
}

}  // namespace ct
