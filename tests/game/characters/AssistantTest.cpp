/*
 * Takes the kitchen assistant through its states: hidden after Init, shown at level start or
 * through a hook, walking between the restaurant's points, working, idle and reset. The fixture
 * builds the restaurant, instantiates the assistant's prefab and gives it four sprite parts.
 * Commands reach it by direct calls or through LevelHooks, and walks advance only as the world is
 * stepped, at 60 steps to the second. The results are read from its position, its current point
 * index, its animation name and the renderers of its parts.
 */
#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/SpriteRenderer.h"
#include "game/characters/AssistantController.h"
#include "game/characters/StrollTestSupport.h"
#include "game/level/LevelHooks.h"
#include "game/stations/CraftingName.h"

namespace ct::testing {
namespace {

struct AssistantWorld : StrollRestaurantWorld {
    // The argument picks the restaurant, 0 or 1. The parts are attached before Init, since Init is
    // expected to leave their renderers switched off.
    explicit AssistantWorld(int rt = 0) : StrollRestaurantWorld(rt) {
        eng::Node* n = w.Service<eng::PrefabLibrary>().Instantiate(w, "characters/Assistant");
        assistant = n->GetComponent<AssistantController>();
        for (int i = 0; i < 4; ++i) {
            eng::Node* part = w.CreateNode("Part" + std::to_string(i), n);
            parts.push_back(part->AddComponent<eng::SpriteRenderer>());
            assistant->skeletonParts.emplace_back(parts.back());
        }
        assistant->Init();
    }
    float x() const { return assistant->node().position().x; }
    float PointX(int i) const { return rc->AssistantPoint()[i]->position().x; }
    bool shown() const { return assistant->node().activeSelf(); }
    const std::string& playing() const { return assistant->animation->CurrentAnimationName(0); }

    AssistantController* assistant = nullptr;
    std::vector<eng::SpriteRenderer*> parts;
};

TEST(Assistant, InitLeavesItHiddenOffStage) {
    AssistantWorld aw;
    EXPECT_FALSE(aw.shown());
    EXPECT_EQ(aw.assistant->currentIndex, AssistantController::kOffStageIndex);
    EXPECT_FALSE(aw.assistant->renderSeparator);
    for (auto* p : aw.parts) EXPECT_FALSE(p->enabled());
    // The lookup has to find the assistant even while its node is inactive.
    EXPECT_EQ(KitchenAssistant(aw.w), aw.assistant);
}

// A table counts only in its own restaurant: in the last case Qie_ShengCai is unlocked, but
// restaurant 1 is running, so the assistant stays hidden.
TEST(Assistant, LevelStartShowsItOnlyWithACuttingTableUnlocked) {
    struct Case {
        int rt;
        CraftingName table;
        bool unlocked, shown;
    } cases[] = {{0, CraftingName::Qie_ShengCai, true, true},
                 {0, CraftingName::Qie_ZhiShi, true, true},
                 {0, CraftingName::Qie_ShengCai, false, false},
                 {1, CraftingName::Qie_CaoMei, true, true},
                 {1, CraftingName::Qie_ShengCai, true, false}};
    for (const Case& k : cases) {
        // Packs both values into one number: the last digit is the restaurant and the digits
        // before it are the table.
        SCOPED_TRACE(static_cast<int>(k.table) * 10 + k.rt);
        AssistantWorld aw(k.rt);
        // The unlock has to be in place before StartGame, since the assistant is shown or left
        // hidden at that point.
        DB::inst()->user->CarftingUnlock()[static_cast<int>(k.table)] = k.unlocked;
        SceneController::Existing(aw.w)->StartGame();
        EXPECT_EQ(aw.shown(), k.shown);
    }
}

TEST(Assistant, StartSetsHeightAndDrawingOrdersPerRestaurant) {
    struct Case {
        int rt;
        float y;
        int body, part0, part1, part2, part3;
    } cases[] = {{0, 1.0f, 450, 455, 460, 470, 475}, {1, 1.0f, 450, 455, 460, 470, 475}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.rt);
        AssistantWorld aw(k.rt);
        // The hook is called directly, without starting a level or unlocking a table first.
        aw.w.Service<LevelHooks>().SetAssistantWorking(true);
        EXPECT_TRUE(aw.shown());
        EXPECT_FLOAT_EQ(aw.assistant->node().position().y, k.y);
        EXPECT_EQ(aw.assistant->animation->sortingOrder, k.body);
        // The wanted orders follow the sequence in which the parts were added, and all of them lie
        // above the body's 450.
        std::vector<int> want{k.part0, k.part1, k.part2, k.part3};
        for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(aw.parts[i]->sortingOrder, want[i]);
    }
}

TEST(Assistant, WalksAtTenUnitsASecondFacingItsWayAndWorksThere) {
    AssistantWorld aw;
    aw.assistant->StartAssistant();
    float start = aw.x();
    ASSERT_FLOAT_EQ(start, AssistantController::kOffStageX);
    // From 10 towards 1: leftwards, drawn as is.
    EXPECT_FALSE(aw.assistant->mirrored());
    for (int i = 0; i < 60; ++i) aw.w.Step();
    // Sixty steps are one second, so the assistant should have covered 10 units. One step moves it
    // about 0.17, so the tolerance of 0.25 allows for a slip of one step.
    EXPECT_NEAR(aw.x(), start - 10, 0.25f);
    ASSERT_TRUE(aw.w.RunUntil(600, [&] { return !aw.assistant->IsWalking(); }));
    EXPECT_FLOAT_EQ(aw.x(), aw.PointX(1));
    EXPECT_EQ(aw.assistant->currentIndex, 1);
    EXPECT_EQ(aw.playing(), "steady");

    bool arrived = false;
    // The callback runs on arrival and starts the work animation itself, which is why "work" is
    // already playing when the checks below are made.
    aw.assistant->PlayWalkAnim(3, [&] {
        arrived = true;
        aw.assistant->PlayWorkAnim();
    });
    // Back rightwards from 1 to 3: mirrored while walking.
    EXPECT_TRUE(aw.assistant->mirrored());
    float seconds = (aw.PointX(3) - aw.PointX(1)) / AssistantController::kWalkSpeed;
    // Distance over speed gives seconds, and 60 steps make a second: 12 units at speed 10 would
    // take 1.2 seconds, or 72 steps. Stopping three steps short proves the callback does not come
    // early, and the short RunUntil then proves it is not late.
    int frames = static_cast<int>(seconds * 60);
    for (int i = 0; i < frames - 3; ++i) aw.w.Step();
    EXPECT_FALSE(arrived);
    ASSERT_TRUE(aw.w.RunUntil(10, [&] { return arrived; }));
    EXPECT_FALSE(aw.assistant->mirrored());
    EXPECT_EQ(aw.assistant->currentIndex, 3);
    EXPECT_TRUE(aw.assistant->renderSeparator);
    for (auto* p : aw.parts) EXPECT_TRUE(p->enabled());
    EXPECT_EQ(aw.playing(), "work");

    // Going idle has to undo what working switched on, the separator included.
    aw.assistant->PlayIdelAnim();
    EXPECT_FALSE(aw.assistant->renderSeparator);
    EXPECT_EQ(aw.playing(), "steady");
}

TEST(Assistant, ResetMidWalkSendsItOffStageAndDropsTheArrival) {
    AssistantWorld aw;
    aw.assistant->StartAssistant();
    // Half a second covers about 5 units, so the assistant is still on its way to point 1 when it
    // is sent to point 5 and then reset.
    for (int i = 0; i < 30; ++i) aw.w.Step();
    bool arrived = false;
    aw.assistant->PlayWalkAnim(5, [&] { arrived = true; });
    aw.w.Service<LevelHooks>().ResetAssistant();
    // Five more seconds give a walk or callback that outlived the reset time to show itself.
    for (int i = 0; i < 300; ++i) aw.w.Step();
    EXPECT_FALSE(arrived);
    EXPECT_FALSE(aw.shown());
    EXPECT_EQ(aw.assistant->currentIndex, AssistantController::kOffStageIndex);
    EXPECT_FLOAT_EQ(aw.x(), AssistantController::kOffStageX);
    EXPECT_FALSE(aw.assistant->renderSeparator);

    // A point that does not exist is refused: the walk under way goes on to its end.
    aw.assistant->StartAssistant();
    aw.assistant->PlayWalkAnim(11, [&] { arrived = true; });
    for (int i = 0; i < 600; ++i) aw.w.Step();
    EXPECT_FALSE(arrived);
    // StartAssistant's own walk leads to point 1, so ending there shows that the refused call
    // neither redirected nor stopped it.
    EXPECT_EQ(aw.assistant->currentIndex, 1);
}

}  // namespace
}  // namespace ct::testing
