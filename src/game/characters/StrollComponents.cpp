/*
 * Ties nine component classes to the text names that prefab data uses for them, so that a prefab
 * can ask for a character or a spot by name.
 */
#include "game/characters/StrollComponents.h"

#include "engine/assets/Prefab.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "game/characters/AssistantController.h"
#include "game/characters/BarController.h"
#include "game/characters/BarSeat.h"
#include "game/characters/Guest.h"
#include "game/characters/GuestController.h"
#include "game/characters/StrollGuest.h"
#include "game/characters/StrollGuestController.h"
#include "game/characters/StrollPoints.h"

namespace ct {

// Must run before a prefab that names one of these is instantiated. The strings are part of the
// data format: renaming a class must leave its string as it is.
void RegisterStrollComponents(eng::ComponentRegistry& r) {
    r.Register<StrollGuestController>("StrollGuestController");
    r.Register<StrollGuest>("StrollGuest");
    r.Register<StandAiPoint>("StandAiPoint");
    r.Register<SitAiPoint>("SitAiPoint");
    r.Register<BarSeat>("BarSeat");
    r.Register<AssistantController>("AssistantController");
    r.Register<Guest>("Guest");
    r.Register<GuestController>("GuestController");
    r.Register<BarController>("BarController");
}

}  // namespace ct
