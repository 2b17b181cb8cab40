#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "AnimTestData.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonLibrary.h"
#include "engine/scene/World.h"

namespace {

class SkeletonAnimationTest : public ::testing::Test {
  protected:
    eng::World world{{.echoLog = false}};
    void SetUp() override { world.Service<eng::SkeletonLibrary>().SetFolder(animtest::DataDir()); }

    // A node with the box skeleton, fields set before Awake as a prefab would.
    eng::SkeletonAnimation* Make(const std::string& anim = "", const std::string& skin = "") {
        auto* n = world.CreateNode("box");
        world.BeginDeferAwake();
        auto* s = n->AddComponent<eng::SkeletonAnimation>();
        s->skeletonDataName = "box";
        s->animationName = anim;
        s->initialSkinName = skin;
        world.EndDeferAwake(n);
        return s;
    }

    static const eng::PosePart* Find(const std::vector<eng::PosePart>& pose,
                                     const std::string& slot) {
        for (auto& p : pose)
            if (*p.slot == slot) return &p;
        return nullptr;
    }
};

TEST_F(SkeletonAnimationTest, SkinsChooseTheSpritesOfAttachments) {
    auto* s = Make();
    ASSERT_TRUE(s->valid());
    eng::Skeleton& sk = *s->skeleton();
    EXPECT_EQ(*sk.SpriteOf("body"), "box_body_1");
    EXPECT_EQ(*sk.SpriteOf("lid"), "box_lid_1");
    EXPECT_EQ(*sk.SpriteOf("arm"), "arm");  // in no skin: the attachment's own name
    EXPECT_EQ(sk.SpriteOf("glow"), nullptr);
    ASSERT_TRUE(s->SetSkin("2"));
    EXPECT_EQ(s->skinName(), "2");
    EXPECT_EQ(*sk.SpriteOf("body"), "box_body_2");
    EXPECT_EQ(*sk.SpriteOf("lid"), "box_lid_2");
    // An attachment swapped in by an animation also follows the skin, else the default skin.
    s->SetAnimation(0, "open", false);
    world.RunSeconds(0.6);
    // The pose catches up with the animation when it is read, as a drawn frame reads it.
    EXPECT_EQ(*s->skeleton()->SpriteOf("lid"), "box_lid_open_1");
    EXPECT_FALSE(s->SetSkin("3"));
    EXPECT_EQ(s->skinName(), "2");
    EXPECT_TRUE(world.Logs().Contains("no skin \"3\""));

    auto* t = Make("", "2");  // the starting skin of a prefab
    EXPECT_EQ(*t->skeleton()->SpriteOf("body"), "box_body_2");
}

TEST_F(SkeletonAnimationTest, KeysAreSteppedOrLinearAndSetUpPoseUndoesThem) {
    auto* s = Make();
    s->SetAnimation(0, "open", false);
    world.RunSeconds(0.25);
    // Posed when read, as a drawn frame reads it: each read goes through skeleton().
    auto part = [&] { return s->skeleton()->FindPart("lid"); };
    eng::PartPose* lid = part();
    EXPECT_NEAR(lid->rotation, -45, 0.5);  // linear
    EXPECT_FLOAT_EQ(lid->x, 0);            // stepped: holds until the next key
    EXPECT_FLOAT_EQ(lid->y, 0.5f);
    world.RunSeconds(0.5);  // 0.75
    lid = part();
    EXPECT_FLOAT_EQ(lid->rotation, -90);
    EXPECT_FLOAT_EQ(lid->x, 1);
    EXPECT_FLOAT_EQ(lid->y, 2.5f);
    auto pose = s->Pose();
    ASSERT_TRUE(Find(pose, "glow"));
    EXPECT_EQ(*Find(pose, "glow")->sprite, "box_glow");
    EXPECT_EQ(Find(pose, "lid")->drawOrder, 0);  // the draw order key put the lid at the back
    EXPECT_NEAR(Find(pose, "lid")->color.a, 0.25f, 0.02f);

    s->ClearTracks();
    world.RunFrames(2);
    lid = part();
    EXPECT_FLOAT_EQ(lid->rotation, -90);  // clearing leaves the pose
    s->SetToSetupPose();
    EXPECT_FLOAT_EQ(lid->rotation, 0);
    EXPECT_FLOAT_EQ(lid->x, 0);
    pose = s->Pose();
    EXPECT_EQ(Find(pose, "glow"), nullptr);
    EXPECT_EQ(*Find(pose, "lid")->sprite, "box_lid_1");
    EXPECT_EQ(Find(pose, "body")->drawOrder, 0);
    EXPECT_FLOAT_EQ(Find(pose, "lid")->color.a, 1);
}

TEST_F(SkeletonAnimationTest, PoseGivesWorldTransformsThroughTheNode) {
    auto* s = Make();
    s->node().localPosition = {10, 5, 0};
    s->node().localScale = {-1, 1, 1};  // mirrored, as a character walking right
    auto pose = s->Pose();
    ASSERT_EQ(pose.size(), 3u);  // glow has nothing to show
    const eng::PosePart* arm = Find(pose, "arm");
    // body at (0, 1), arm 1 to its right: mirrored to the left of the node.
    EXPECT_NEAR(arm->world.tx, 9, 1e-5);
    EXPECT_NEAR(arm->world.ty, 6, 1e-5);
    eng::Vec2 tip = arm->world.Apply({1, 0});  // arm turned 90 degrees, scaled 2 along x
    EXPECT_NEAR(tip.x, 9, 1e-4);
    EXPECT_NEAR(tip.y, 8, 1e-4);
    s->color = {1, 1, 1, 0};
    EXPECT_TRUE(s->Pose().empty());  // fully transparent is not drawn
}

TEST_F(SkeletonAnimationTest, StepsWithTheScaledClockUnlessToldOtherwise) {
    auto* s = Make("steady");
    auto* u = Make("steady");
    u->useUnscaledTime = true;
    auto* fast = Make("steady");
    fast->timeScale = 2;
    world.RunSeconds(1);
    EXPECT_EQ(s->state().GetCurrent(0)->completeCount(), 2);
    EXPECT_EQ(fast->state().GetCurrent(0)->completeCount(), 4);
    world.clock().SetTimeScale(0);  // paused game
    world.RunSeconds(1);
    EXPECT_EQ(s->state().GetCurrent(0)->completeCount(), 2);
    EXPECT_EQ(u->state().GetCurrent(0)->completeCount(), 4);
    s->node().SetActive(false);
    world.clock().SetTimeScale(1);
    world.RunSeconds(1);
    EXPECT_EQ(s->state().GetCurrent(0)->completeCount(), 2);  // inactive: not stepped
}

TEST_F(SkeletonAnimationTest, WaitingForAnEndBehavesTheSameHeadless) {
    auto* s = Make();
    bool done = false;
    auto e = s->SetAnimation(0, "open", false);
    e->onComplete = [&](eng::TrackEntry&) { done = true; };
    int64_t start = world.clock().frameCount();
    ASSERT_TRUE(world.RunUntil(600, [&] { return done; }));
    EXPECT_EQ(world.clock().frameCount() - start, 60);  // 1 s of data at 60 frames a second
    // A callback destroying its own node is safe.
    s->SetAnimation(0, "steady", true)->onComplete = [&](eng::TrackEntry&) {
        world.Destroy(&s->node());
    };
    eng::Ref<eng::SkeletonAnimation> ref = s;
    world.RunSeconds(1);
    EXPECT_FALSE(ref);
}

TEST_F(SkeletonAnimationTest, PrefabFieldsAndMissingDataAreNeutral) {
    auto* n = world.CreateNode("prefab");
    world.BeginDeferAwake();
    auto* s = n->AddComponent<eng::SkeletonAnimation>();
    s->Load(nlohmann::json::parse(
        R"({"skeletonDataName":"box","animationName":"wave","loop":false,"sortingOrder":7,"timeScale":"x"})"));
    world.EndDeferAwake(n);
    EXPECT_EQ(s->CurrentAnimationName(0), "wave");
    EXPECT_FALSE(s->state().GetCurrent(0)->loop());
    EXPECT_EQ(s->sortingOrder, 7);
    EXPECT_TRUE(world.Logs().Contains("SkeletonAnimation: bad field"));

    auto* m = world.CreateNode("ghost");
    world.BeginDeferAwake();
    auto* g = m->AddComponent<eng::SkeletonAnimation>();
    g->skeletonDataName = "ghost";
    world.EndDeferAwake(m);
    EXPECT_FALSE(g->valid());
    EXPECT_FALSE(g->SetAnimation(0, "steady", true));
    EXPECT_FALSE(g->SetSkin("2"));
    g->SetToSetupPose();
    EXPECT_TRUE(g->Pose().empty());
    world.RunFrames(3);
    EXPECT_TRUE(world.Logs().Contains("Skeleton data \"ghost\" not found"));
}

}  // namespace
