/*
 * Needs a current World, whose services hold the one settings record.
 */
#include "game/core/globalData.h"

#include "engine/scene/World.h"

namespace ct {

globalData& globalData::inst() {
    return eng::World::Current()->Service<globalData>();
}

}  // namespace ct
