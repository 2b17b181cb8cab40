/*
 * Ties the class names that prefabs use to factories for the interface components. One call fills
 * the given registry, after which a component can be made from its name alone. Nearly all names
 * create the type of the same name; RectMask2D instead gets a factory of its own that sets up a
 * Mask.
 */
#include "engine/ui/UiComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/WorldLayerSlot.h"

namespace eng {

namespace {
// Hit testing needs nothing extra on a canvas; prefabs may still name the raycaster.
class GraphicRaycaster : public UiBehaviour {};
}  // namespace

void RegisterUiComponents(ComponentRegistry& r) {
    r.Register<RectTransform>("RectTransform");
    r.Register<Canvas>("Canvas");
    r.Register<CanvasScaler>("CanvasScaler");
    r.Register<CanvasGroup>("CanvasGroup");
    // The class is local to this source file, so other code can obtain one through the registry
    // name but cannot name the type.
    r.Register<GraphicRaycaster>("GraphicRaycaster");
    r.Register<Mask>("Mask");
    // Prefabs that name RectMask2D get a plain Mask, with showMaskGraphic switched on before the
    // component is handed out.
    r.Register("RectMask2D", [] {
        auto m = std::make_shared<Mask>();
        m->showMaskGraphic = true;
        return std::shared_ptr<Component>(m);
    });
    r.Register<Image>("Image");
    r.Register<SkeletonGraphic>("SkeletonGraphic");
    r.Register<Text>("Text");
    r.Register<WorldLayerSlot>("WorldLayerSlot");
    r.Register<Button>("Button");
    r.Register<Toggle>("Toggle");
    r.Register<ToggleGroup>("ToggleGroup");
    r.Register<ScrollRect>("ScrollRect");
    r.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    r.Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    r.Register<GridLayoutGroup>("GridLayoutGroup");
    r.Register<LayoutElement>("LayoutElement");
    r.Register<ContentSizeFitter>("ContentSizeFitter");
    r.Register<RecyclingList>("RecyclingList");
}

}  // namespace eng
