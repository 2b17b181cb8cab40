/*
 * Ties each type name to its component class in the given registry; a new scene component needs a
 * line here before it can be created by name through it.
 */
#include "engine/scene/SceneComponents.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/WorldText.h"

namespace eng {

void RegisterSceneComponents(ComponentRegistry& r) {
    r.Register<Camera>("Camera");
    r.Register<SpriteRenderer>("SpriteRenderer");
    r.Register<WorldText>("WorldText");
    r.Register<BoxCollider2D>("BoxCollider2D");
    r.Register<CircleCollider2D>("CircleCollider2D");
    r.Register<PolygonCollider2D>("PolygonCollider2D");
}

}  // namespace eng
