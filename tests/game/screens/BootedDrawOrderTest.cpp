// In both restaurants the cook shares the table scene's sorting layer: a guest's order bubble,
// the foods in it and the patience hearts draw over the cook in the front lane, and the cook
// placed in the front lane draws over the middle table before the level plays a frame.
#include <compare>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/SortingLayers.h"
#include "engine/scene/SpriteRenderer.h"
#include "game/characters/Guest.h"
#include "game/characters/PlayerController.h"
#include "game/screens/BootedGameTestSupport.h"

namespace ct::testing {
namespace {

// What the front end sorts a piece by: its layer's place, then its order.
struct DrawKey {
    int layer = 0, order = 0;
    auto operator<=>(const DrawKey&) const = default;
};

class BootedDrawOrder : public BootedGameTest, public ::testing::WithParamInterface<int> {
  protected:
    DrawKey Key(const std::string& layer, int order) {
        return {eng::SortingLayers::Of(w).SortIndex(layer), order};
    }
    // Every drawn piece under a node: sprites and skeletons on active nodes.
    void Pieces(eng::Node& n, std::vector<std::pair<std::string, DrawKey>>& out) {
        if (!n.activeInHierarchy()) return;
        if (auto* s = n.GetComponent<eng::SpriteRenderer>(); s && !s->sprite.empty())
            out.emplace_back(n.name, Key(s->sortingLayerName, s->sortingOrder));
        if (auto* a = n.GetComponent<eng::SkeletonAnimation>())
            out.emplace_back(n.name, Key(a->sortingLayer, a->sortingOrder));
        for (auto& c : n.children()) Pieces(*c, out);
    }
};

TEST_P(BootedDrawOrder, BubblesAndHeartsDrawOverTheCook) {
    const int rt = GetParam();
    Command({{"cmd", "restaurant"}, {"index", rt}});
    Advance(4);
    Command({{"cmd", "progress"}, {"level", 3}});
    ASSERT_EQ(Command({{"cmd", "level"}, {"index", 3}})["ok"], true);
    PlayerController* cook = PlayerController::Existing(w);
    ASSERT_TRUE(cook);
    auto* body = cook->node().GetComponent<eng::SkeletonAnimation>();
    ASSERT_TRUE(body);
    // On the table scene's layer, so the orders below compare however the layers are set.
    EXPECT_EQ(body->sortingLayer, "SceneTable");
    // Standing on the start point in the front lane: in front of the middle table (600).
    EXPECT_LT(cook->node().position().y, -0.6f);
    EXPECT_GT(Key(body->sortingLayer, body->sortingOrder), Key("SceneTable", 600));

    eng::Ref<Guest> guest;
    ASSERT_TRUE(Until(30, [&] {
        for (Guest* g : w.root()->GetComponentsInChildren<Guest>())
            if (g->ordering() && g->_demandCanvas && g->_demandCanvas->activeSelf()) guest = g;
        return static_cast<bool>(guest);
    }));
    // The cook walks under the bubble, as to the seat's serving point.
    eng::Vec3 at = guest->node().position();
    cook->node().SetPosition({at.x + 1, -2.5f, cook->node().position().z});
    Advance(2.0 / 60);
    const DrawKey cookKey = Key(body->sortingLayer, body->sortingOrder);
    ASSERT_TRUE(guest && guest->_demandCanvas);
    std::vector<std::pair<std::string, DrawKey>> bubble;
    Pieces(*guest->_demandCanvas, bubble);
    ASSERT_GE(bubble.size(), 3u);  // the frame, a food and hearts at least
    for (const auto& [name, key] : bubble) EXPECT_GT(key, cookKey) << name;
}

INSTANTIATE_TEST_SUITE_P(BothRestaurants, BootedDrawOrder, ::testing::Values(0, 1));

}  // namespace
}  // namespace ct::testing
