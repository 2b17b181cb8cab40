/*
 * Prints the node tree of the level list's box bubble, with the size and position of each node,
 * and makes no check of its own on them.
 */
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiClick.h"
#include "game/screens/BootedGameTestSupport.h"
#include "game/screens/BoxHintCtrl.h"
namespace ct::testing {
class TmpDbg : public BootedGameTest {};
TEST_F(TmpDbg, Sizes) {
    Command({{"cmd", "progress"}, {"level", 3}});
    Command({{"cmd", "restaurant"}, {"index", 1}});
    Advance(4);
    Command({{"cmd", "restaurant"}, {"index", 0}});
    Advance(6);
    Click(kStart);
    Click("UILevelList/Panel/KeyProgress/BoxBtn");
    // Long enough for the bubble to appear, short enough to read it before it closes by itself.
    Advance(0.2);
    eng::Node* b = eng::FindUi(w, "UILevelList/Panel/Hint/bubble");
    std::function<void(eng::Node*, int)> dump = [&](eng::Node* n, int d) {
        auto* rt = eng::RectOf(n);
        // The empty string padded to d * 2 makes the indent, so depth 3 gives 6 spaces. A node
        // without a rect prints -1x-1.
        std::printf("%*s%s active=%d size=%.0fx%.0f pos=%.0f,%.0f\n", d * 2, "", n->name.c_str(),
                    n->activeSelf(), rt ? rt->size().x : -1, rt ? rt->size().y : -1,
                    rt ? rt->anchoredPosition().x : 0, rt ? rt->anchoredPosition().y : 0);
        for (auto& c : n->children()) dump(c.get(), d + 1);
    };
    dump(b, 0);
}
}  // namespace ct::testing
