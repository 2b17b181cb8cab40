#include "game/economy/GameConfig.h"

#include "engine/scene/World.h"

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
    GameConfigSlot& s = Slot();
    if (s.source)
        if (configJson* c = s.source()) return *c;
    return s.defaults;
}

void SetGameConfigSource(std::function<configJson*()> source) {
    Slot().source = std::move(source);
}

}  // namespace ct
