/*
 * Keeps each World's configuration sources and asks them again on every GameConfig call, so a new
 * source counts from the next call.
 */
#include "game/economy/GameConfig.h"

#include "engine/scene/World.h"

namespace ct {

namespace {
struct GameConfigSlot {
    std::function<configJson*()> source;
    std::function<configJson*()> accepted;
    configJson defaults;
};
GameConfigSlot& Slot() {
    return eng::World::Current()->Service<GameConfigSlot>();
}
}  // namespace

// The reference points into whichever copy was chosen, so a caller that holds on to it does not
// follow a later change of source.
configJson& GameConfig() {
    eng::World& w = *eng::World::Current();
    GameConfigSlot& s = w.Service<GameConfigSlot>();
    if (s.source)
        if (configJson* c = s.source()) return *c;
    if (s.accepted)
        if (configJson* c = s.accepted()) return *c;
    return s.defaults;
}

void SetGameConfigSource(std::function<configJson*()> source) {
    Slot().source = std::move(source);
}

void SetGameConfigAccepted(std::function<configJson*()> accepted) {
    Slot().accepted = std::move(accepted);
}

}  // namespace ct
