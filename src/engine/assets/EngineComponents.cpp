/*
 * Fills a ComponentRegistry with the engine's components, first through one function per subsystem
 * and then with the gestures directly. The text given to Register is what the "type" field of a
 * prefab component must match, so changing it breaks prefabs that use the name.
 */
#include "engine/assets/EngineComponents.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/input/LongPressGesture.h"
#include "engine/input/PanGesture.h"
#include "engine/input/PinchGesture.h"
#include "engine/input/SwipeGesture.h"
#include "engine/input/TapGesture.h"
#include "engine/nav/NavComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneComponents.h"
#include "engine/ui/UiComponents.h"

namespace eng {

void RegisterEngineComponents(ComponentRegistry& r) {
    RegisterSceneComponents(r);
    RegisterUiComponents(r);
    RegisterAnimComponents(r);
    RegisterNavComponents(r);
    r.Register<TapGesture>("TapGesture");
    r.Register<PanGesture>("PanGesture");
    r.Register<SwipeGesture>("SwipeGesture");
    r.Register<PinchGesture>("PinchGesture");
    r.Register<LongPressGesture>("LongPressGesture");
}

}  // namespace eng
