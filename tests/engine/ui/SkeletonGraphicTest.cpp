// An interface skeleton draws its parts where its element is, at the art scale, and its
// attachment keys change the sprite drawn; it never takes a touch.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonLibrary.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiWalk.h"

namespace {

constexpr const char* kSwitch = R"({
  "parts": [{"name": "root"}, {"name": "icon", "parent": "root", "x": 0.5, "scaleX": 2, "scaleY": 2}],
  "slots": [{"name": "icon", "part": "icon", "attachment": "on"}],
  "skins": {"default": {"icon": {"on": "sw_on", "off": "sw_off"}}},
  "animations": {
    "close": {"duration": 0.2, "slots": {"icon": {"attachment": [{"time": 0, "name": "off"}]}}}
  }})";

struct SkeletonGraphicTest : ::testing::Test {
    uitest::UiWorld u;
    eng::SkeletonAnimation* anim = nullptr;

    void SetUp() override {
        eng::SpriteAtlas atlas;
        atlas.name = "t";
        for (const char* n : {"sw_on", "sw_off"}) {
            eng::SpriteFrame f;
            f.name = n;
            f.size = {0.4f, 0.2f};  // 40 x 20 art px
            f.pivot = {0.5f, 0};    // bottom centre
            atlas.sprites[n] = f;
        }
        eng::SpriteAtlases::Of(u.w).Add(atlas);
        ASSERT_TRUE(u.w.Service<eng::SkeletonLibrary>().AddFromText("switch", kSwitch));
        eng::Node* n = u.Element("Switch", nullptr, {100, 50}, {80, 80});
        anim = n->AddComponent<eng::SkeletonAnimation>();
        anim->skeletonDataName = "switch";
        ASSERT_TRUE(anim->Initialize());
        n->AddComponent<eng::SkeletonGraphic>();
        u.w.Step();
    }
};

TEST_F(SkeletonGraphicTest, PartsDrawAtTheArtScaleWithTheirPivotAndAttachment) {
    auto items = eng::BuildUiDrawList(u.w);
    ASSERT_EQ(items.size(), 1u);
    // Part at 0.5 units right = 50 canvas units; sprite 0.4 x 0.2 units scaled 2 = 80 x 40,
    // standing on its bottom centre.
    eng::Vec2 base = uitest::UiWorld::Screen({150, 50});
    EXPECT_EQ(items[0].sprite, "sw_on");
    EXPECT_NEAR(items[0].screenRect.x, base.x - 40, 0.01f);
    EXPECT_NEAR(items[0].screenRect.y, base.y, 0.01f);
    EXPECT_NEAR(items[0].screenRect.w, 80, 0.01f);
    EXPECT_NEAR(items[0].screenRect.h, 40, 0.01f);
    // The front end's own atlas sizes the sprite: one art pixel is two screen pixels here.
    ASSERT_TRUE(items[0].atlasSized);
    eng::Vec2 o = items[0].partTransform.Apply({0, 0}), px = items[0].partTransform.Apply({1, 0});
    EXPECT_NEAR(o.x, base.x, 0.01f);
    EXPECT_NEAR(o.y, base.y, 0.01f);
    EXPECT_NEAR(px.x - o.x, 2, 1e-4f);

    anim->SetAnimation(0, "close", false);
    u.w.Step();
    items = eng::BuildUiDrawList(u.w);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].sprite, "sw_off") << "the state shows in the picture";

    std::vector<eng::UiElement> hits;
    eng::Vec2 p = uitest::UiWorld::Screen({150, 60});
    eng::WalkUi(u.w, eng::UiWalkMode::Raycast, hits, &p);
    EXPECT_TRUE(hits.empty()) << "an animation is no touch target";
}

TEST_F(SkeletonGraphicTest, NothingIsDrawnWithoutValidData) {
    anim->skeletonDataName = "missing";
    anim->SetSkeletonData(nullptr);
    EXPECT_TRUE(eng::BuildUiDrawList(u.w).empty());
}

}  // namespace
