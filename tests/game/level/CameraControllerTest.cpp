/*
 * Checks where the level camera ends up and when its move callbacks run, using a bare world that
 * holds just one tagged camera. Each case builds its own CameraWorld, sets a position and zoom,
 * calls the controller, and then steps the world's clock if the move takes time. The move tests
 * cover clamping, the two kinds of animation and interrupted moves. The mode tests cover the views
 * derived from the screen's shape, and the choice between overview and level view at Init.
 */
#include <gtest/gtest.h>

#include "engine/scene/Camera.h"
#include "engine/scene/World.h"
#include "game/level/CameraController.h"
#include "game/level/SceneController.h"
#include "game/save/DB.h"

namespace ct {
namespace {

using eng::Vec3;

// The camera node and its tag exist before Instance() is asked for, and the world is made current
// first because Instance() is given no world. The default width of 2048 makes the 2048 / width
// factor 1, so tests that pass no size see the unscaled x limits.
struct CameraWorld {
    explicit CameraWorld(int width = 2048, int height = 1152) {
        w.MakeCurrent();
        w.SetScreenSize(width, height);
        eng::Node* n = w.CreateNode("Main Camera");
        n->tag = "MainCamera";
        n->localPosition = {-1, 1.05f, -10};
        cam = n->AddComponent<eng::Camera>();
        cc = CameraController::Instance();
    }
    Vec3 pos() const { return cam->node().position(); }
    eng::World w{{.echoLog = false}};
    eng::Camera* cam = nullptr;
    CameraController* cc = nullptr;
};

// The relation between fromSize and size picks the clamp: smaller is zooming in, larger is zooming
// out, equal is a plain move. The goal's z is 0 in the cases while the expected z is the camera's
// -10.
struct MoveCase {
    const char* what;
    int width;
    Vec3 from;
    float fromSize;
    Vec3 goal;
    float size;
    Vec3 expect;
};

// A duration of 0 must finish inside the call: the callback count is checked without stepping the
// world. As an example of the width factor, at 1024 the right limit for zooming in is 3 * 2048 /
// 1024 = 6, so a goal of x 10 stops at 6. Zooming out to 10 limits y to 11.5 - 10 = 1.5.
TEST(CameraMove, InstantMovesClampByTheirKind) {
    const MoveCase cases[] = {
        // zooming in: x -49..3 (times 2048 / width), y -6..4.5
        {"in, far left", 2048, {-1, 1, -10}, 10, {-60, 0, 0}, 7.2f, {-49, 0, -10}},
        {"in, far right, narrow screen", 1024, {-1, 1, -10}, 10, {10, 9, 0}, 7.2f, {6, 4.5f, -10}},
        {"in, low", 2048, {-1, 1, -10}, 10, {0, -9, 0}, 5, {0, -6, -10}},
        // zooming out: y up to 11.5 - the size
        {"out, high", 2048, {-1, 1, -10}, 7.2f, {-22.5f, 5, 0}, 10, {-22.5f, 1.5f, -10}},
        {"out, left", 2048, {-1, 1, -10}, 7.2f, {-80, -9, 0}, 10, {-49, -6, -10}},
        // same size: x -61.6..11, y -6.5..5.7
        {"same, far left", 2048, {-1, 1, -10}, 10, {-70, 9, 0}, 10, {-61.6f, 5.7f, -10}},
        {"same, narrow", 1024, {-1, 1, -10}, 10, {30, -9, 0}, 10, {22, -6.5f, -10}},
        {"same, inside", 2048, {-1, 1, -10}, 10, {-10, 2, 0}, 10, {-10, 2, -10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CameraWorld cw(c.width);
        cw.cam->node().SetPosition(c.from);
        cw.cam->orthographicSize = c.fromSize;
        int calls = 0;
        cw.cc->MoveCamera(c.goal, c.size, 0, [&] { ++calls; });
        EXPECT_EQ(calls, 1);
        EXPECT_FLOAT_EQ(cw.cam->orthographicSize, c.size);
        EXPECT_NEAR(cw.pos().x, c.expect.x, 1e-4);
        EXPECT_NEAR(cw.pos().y, c.expect.y, 1e-4);
        EXPECT_FLOAT_EQ(cw.pos().z, c.expect.z);  // the camera's own depth is kept
    }
}

// Halfway through the 0.5 s the size must lie strictly between 10 and 7.2 and the callback must
// not have run. The goal of x -60 is clamped to -49, as in an instant move.
TEST(CameraMove, AnimatedZoomInArrivesThenCallsBack) {
    CameraWorld cw;
    cw.cam->orthographicSize = 10;
    int calls = 0;
    cw.cc->MoveCamera(Vec3{-60, 2, 0}, 7.2f, 0.5f, [&] { ++calls; });
    cw.w.RunSeconds(0.25);
    EXPECT_EQ(calls, 0);
    EXPECT_GT(cw.cam->orthographicSize, 7.2f);
    EXPECT_LT(cw.cam->orthographicSize, 10);
    cw.w.RunSeconds(0.3);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(cw.cam->orthographicSize, 7.2f);
    EXPECT_NEAR(cw.pos().x, -49, 1e-4);
}

// Zooming out eases by a share of the remaining distance, so it nears the goal without a fixed
// speed. The start at x -1 leaves 21.5 units to go, hence the loose tolerance of 0.1 on the final
// x, while the size must be exactly 10 at the end.
TEST(CameraMove, AnimatedZoomOutStepsATenthOfTheWayEachFrame) {
    CameraWorld cw;
    cw.cam->orthographicSize = 7.2f;
    int calls = 0;
    cw.cc->MoveCamera(Vec3{-22.5f, 1.13f, 0}, 10, 1, [&] { ++calls; });
    cw.w.Step();
    cw.w.Step();
    float x1 = cw.pos().x;
    EXPECT_LT(x1, -1);
    cw.w.Step();
    float x2 = cw.pos().x;
    // Each step closes 10 % of what is left.
    EXPECT_NEAR(-22.5f - x2, 0.9f * (-22.5f - x1), 1e-3);
    cw.w.RunSeconds(1.1);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(cw.cam->orthographicSize, 10);
    EXPECT_NEAR(cw.pos().x, -22.5f, 0.1f);
}

// With no distance and no zoom change there is nothing to animate, yet a caller waiting for the
// callback would be stuck if the move were dropped.
TEST(CameraMove, AMoveToItsOwnPlaceAndSizeStillCallsBack) {
    CameraWorld cw;
    cw.cam->orthographicSize = 10;
    Vec3 here = cw.pos();
    int calls = 0;
    cw.cc->MoveCamera(here, 10, 1, [&] { ++calls; });
    cw.w.RunSeconds(1.1);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(cw.pos().x, here.x, 1e-5);
}

TEST(CameraModes, TheOverviewShowsTheWholeHallAndTheKitchensFirstStationsOnEveryScreenShape) {
    struct {
        int w, h;
        float size;
    } shapes[] = {{1920, 1080, 10}, {2560, 1080, 10}, {1280, 800, 10.72f}, {1024, 768, 12.86f}};
    for (auto s : shapes) {
        CameraWorld cw(s.w, s.h);
        CameraController::View v = cw.cc->MainSceneView();
        float half = v.size * static_cast<float>(s.w) / static_cast<float>(s.h);
        EXPECT_NEAR(v.size, s.size, 0.01f) << s.w << "x" << s.h;
        EXPECT_LE(v.pos.x - half, cw.cc->_mainSceneLeft + 1e-3f) << s.w << "x" << s.h;
        EXPECT_NEAR(v.pos.x + half, cw.cc->_mainSceneRight, 1e-3f) << s.w << "x" << s.h;
        // The top edge stays where the top bar covers it.
        EXPECT_NEAR(v.pos.y + v.size, 11.13f, 1e-3f) << s.w << "x" << s.h;
    }
}

// The last two shapes bracket the switch between the sizes: 2000 / 1260 is about 1.587 and still
// gets 7.2, while 2000 / 1262 is about 1.585 and gets 9.
TEST(CameraModes, GameSizeByScreenShapeAndTheLevelView) {
    struct {
        int w, h;
        float size;
    } shapes[] = {{1920, 1080, 7.2f}, {2048, 1536, 9}, {2000, 1260, 7.2f}, {2000, 1262, 9}};
    for (auto s : shapes) {
        CameraWorld cw(s.w, s.h);
        EXPECT_FLOAT_EQ(cw.cc->GameCameraSize(), s.size) << s.w << "x" << s.h;
        cw.cc->SetGamingCamera();
        EXPECT_FLOAT_EQ(cw.cam->orthographicSize, s.size);
        EXPECT_EQ(cw.pos(), cw.cc->_gamePos);
    }
    // After SetOnlyGameModel the overview position is the level position, so a return to the
    // overview leaves the camera's place unchanged.
    CameraWorld cw;
    cw.cc->SetOnlyGameModel();
    EXPECT_EQ(cw.cc->_mainScenePos, cw.cc->_gamePos);
}

// Restaurant 0 with level 1 is the one case here that keeps the level view; a later level or
// another restaurant is enough for the overview. Both the saved user and the selected level are
// set before Init, which chooses by them.
TEST(CameraModes, ANewPlayerStaysInTheLevelViewOthersStartInTheOverview) {
    struct {
        int rt, level;
        bool overview;
    } cases[] = {{0, 1, false}, {0, 2, true}, {1, 1, true}};
    for (auto c : cases) {
        CameraWorld cw;
        cw.cam->orthographicSize = 7.2f;
        DB* db = DB::Create(SaveSettings{});
        db->user = std::make_unique<tbl_user>();
        db->user->set_Restaurant(c.rt);
        SceneController::Instance()->SelectLevel(c.level);
        cw.cc->Init();
        if (c.overview) {
            // 16:9: the kitchen's first drink machines at the right edge.
            EXPECT_FLOAT_EQ(cw.cam->orthographicSize, 10);
            EXPECT_NEAR(cw.pos().x, -7.2f - 10 * 16.0f / 9.0f, 1e-3);
            EXPECT_NEAR(cw.pos().y, 1.13f, 1e-4);
        } else {
            EXPECT_FLOAT_EQ(cw.cam->orthographicSize, 7.2f);
            EXPECT_NEAR(cw.pos().x, -1, 1e-4);
        }
    }
}

}  // namespace
}  // namespace ct

namespace ct {
namespace {

// The second move begins 0.3 s into a one-second move, and each callback must still run exactly
// once. SetGamingCamera has to complete a running glide's callback at once, before the next frame,
// and the extra second afterwards shows that the old glide no longer pulls the camera away.
TEST(CameraMove, AMoveStartedDuringAnotherKeepsBothCallbacksAndTheLevelViewEndsAGlide) {
    CameraWorld cw;
    cw.cam->orthographicSize = 10;
    int first = 0, second = 0;
    cw.cc->MoveCamera(eng::Vec3{-20, 0, 0}, 10, 1, [&] { ++first; });
    cw.w.RunSeconds(0.3);
    cw.cc->MoveCamera(eng::Vec3{-10, 0, 0}, 10, 0.2f, [&] { ++second; });
    cw.w.RunSeconds(1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);

    int glide = 0;
    cw.cc->MoveCamera(cw.cc->_mainScenePos, 10, 1, [&] { ++glide; });
    cw.w.RunSeconds(0.2);
    cw.cc->SetGamingCamera();
    EXPECT_EQ(glide, 1);
    cw.w.RunSeconds(1);
    EXPECT_EQ(cw.pos(), cw.cc->_gamePos);
    EXPECT_FLOAT_EQ(cw.cam->orthographicSize, cw.cc->GameCameraSize());
}

}  // namespace
}  // namespace ct
