/*
 * Ties each navigation component type to the name the ComponentRegistry knows it by.
 */
#include "engine/nav/NavComponents.h"

#include "engine/nav/NavAgent.h"
#include "engine/nav/NavSurface.h"
#include "engine/scene/ComponentRegistry.h"

namespace eng {

void RegisterNavComponents(ComponentRegistry& r) {
    r.Register<NavAgent>("NavAgent");
    r.Register<NavSurface>("NavSurface");
}

}  // namespace eng
