/*
 * Registers the overlay, its dialog box, the guides and the hint hand under their class names, so
 * that prefabs can name them as components.
 */
#include "game/tutorial/TutorialComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/tutorial/BarGlodFullGuide.h"
#include "game/tutorial/BeverageGuide.h"
#include "game/tutorial/DressUpGuide.h"
#include "game/tutorial/FirstShopGuide.h"
#include "game/tutorial/GuideDialogBox.h"
#include "game/tutorial/LevelGuides.h"
#include "game/tutorial/NoviceGuideController.h"
#include "game/tutorial/NoviceGuideUI.h"
#include "game/tutorial/SpecialLevelGuide.h"
#include "game/tutorial/TrashCanGuide.h"
#include "game/tutorial/WeakHandGuide.h"

namespace ct {

// StepGuide has no entry because its Script is pure virtual and it cannot be created itself; the
// guides built on it are listed instead.
void RegisterTutorialComponents(eng::ComponentRegistry& r) {
    r.Register<NoviceGuideUI>("NoviceGuideUI");
    r.Register<GuideDialogBox>("GuideDialogBox");
    r.Register<FirstShopGuide>("FirstShopGuide");
    r.Register<SnackGuide>("SnackGuide");
    r.Register<AssistantGuide>("AssistantGuide");
    r.Register<PlaceGuide>("PlaceGuide");
    r.Register<HamburgerGuide>("HamburgerGuide");
    r.Register<HotDogGuide>("HotDogGuide");
    // One class serves guides 6 to 9. The component name does not tell them apart:
    // NoviceGuideUI::Collect takes the number from the node's name.
    r.Register<SpecialLevelGuide>("SpecialLevelGuide");
    r.Register<NewShopGuid>("NewShopGuid");
    r.Register<SecondShopGuid>("SecondShopGuid");
    r.Register<MilkyTeaGuid>("MilkyTeaGuid");
    r.Register<BubbleTeaGuid>("BubbleTeaGuid");
    r.Register<TrashCanGuide>("TrashCanGuide");
    r.Register<BarGlodFullGuide>("BarGlodFullGuide");
    r.Register<BeverageGuide>("BeverageGuide");
    r.Register<DressUpGuide>("DressUpGuide");
    // NoviceGuideController creates this one from its own template under the canvas and looks the
    // component up there.
    r.Register<WeakHandGuide>("WeakHandGuide");
}

}  // namespace ct
