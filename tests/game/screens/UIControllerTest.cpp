#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/ui/Text.h"
#include "game/economy/GameConfig.h"
#include "game/level/LevelHooks.h"
#include "game/level/SceneController.h"
#include "game/save/DB.h"
#include "game/save/SaveTestSupport.h"
#include "game/screens/ScreenCommands.h"
#include "game/screens/ScreenTestSupport.h"
#include "game/screens/common/ScreenHooks.h"
#include "game/screens/common/ShowNumberUI.h"
#include "game/screens/common/UILoading.h"

namespace ct::testing {
namespace {

// uiHeight is the reference width times h / w with the fraction cut off: for 2340x1080, 2560 *
// 1080 / 2340 = 1181.5, so 1181.
struct ScreenShape {
    int w, h;
    bool pad;
    eng::Vec2 reference;
    int uiHeight;
};

TEST(UIControllerScaling, ChoosesTheReferenceResolutionByTheScreenShape) {
    // The limit is a height to width ratio of 0.63, and only a ratio above it makes a tablet: 630
    // / 1000 is still a phone, 1262 / 2000 = 0.631 is not.
    const ScreenShape shapes[] = {
        {1920, 1080, false, {2560, 1440}, 1440},  // 16:9 phone
        {2340, 1080, false, {2560, 1440}, 1181},  // 19.5:9 phone
        {1000, 630, false, {2560, 1440}, 1612},   // exactly the limit: still a phone
        {2048, 1536, true, {3792, 2133}, 2844},   // 4:3 tablet
        {2000, 1262, true, {3792, 2133}, 2392},   // just above the limit
    };
    for (const auto& s : shapes) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        ScreenWorld sw(s.w, s.h);
        sw.ui->Init();
        EXPECT_EQ(sw.ui->isPad, s.pad);
        EXPECT_FLOAT_EQ(sw.ui->w_h_rate, static_cast<float>(s.h) / static_cast<float>(s.w));
        EXPECT_EQ(sw.scaler->referenceResolution.x, s.reference.x);
        EXPECT_EQ(sw.scaler->referenceResolution.y, s.reference.y);
        EXPECT_TRUE(sw.scaler->enabled());
        EXPECT_EQ(sw.ui->UIWidth(), static_cast<int>(s.reference.x));
        EXPECT_EQ(sw.ui->UIHeight(), s.uiHeight);
        // The whole reference fits on the canvas whatever the shape.
        const eng::Vec2 size = sw.canvas->CanvasSize();
        // The half unit allows for rounding in the canvas scale.
        EXPECT_GE(size.x + 0.5f, s.reference.x);
        EXPECT_GE(size.y + 0.5f, s.reference.y);
    }
}

// The ratio would be 0 / 0 here, which is no number and cannot be turned into a height, so 0 is
// expected.
TEST(UIControllerScaling, ZeroWidthScreenHasNoHeight) {
    ScreenWorld sw(0, 0);
    sw.ui->Init();
    EXPECT_EQ(sw.ui->UIHeight(), 0);
    EXPECT_FALSE(sw.ui->isPad);
}

TEST(UIControllerScreens, FindsTheScreensUnderTheCanvasByClass) {
    ScreenWorld sw;
    EXPECT_EQ(sw.ui->canvas.get(), sw.canvas);
    EXPECT_EQ(sw.ui->cScaler.get(), sw.scaler);
    EXPECT_EQ(sw.ui->Screen("UIMain"), sw.main);
    EXPECT_EQ(sw.ui->Screen("UIGame"), sw.game);
    EXPECT_NE(sw.ui->_uiLoading.get(), nullptr);
    // The typed loading member and the lookup by name must give the same object.
    EXPECT_EQ(static_cast<UIBase*>(sw.ui->_uiLoading.get()), sw.ui->Screen("UILoading"));
    EXPECT_EQ(sw.ui->Screen("UIPrizeWhell"), nullptr);
    sw.ui->ShowScreen("UIPrizeWhell");  // absent: nothing happens
    sw.world.DestroyImmediate(&sw.main->node());
    // A destroyed screen has to read as absent, not as a stale pointer.
    EXPECT_EQ(sw.ui->Screen("UIMain"), nullptr);
}

// The first screen by level, remote flag and restaurant.
class FirstScreen : public ::testing::Test {
  protected:
    // The world is a member, so it already exists when this body runs. The blank user record makes
    // a new player, and each test changes only the part it is about.
    FirstScreen() : dir_(MakeTempDir()) {
        SaveSettings settings;
        settings.persistentDataPath = dir_;
        DB::Create(settings)->user = std::make_unique<tbl_user>();
        // These hooks write into the same list as the screens, so a test can compare the order of
        // both at once.
        ScreenHooks::inst().InitHelpData = [this] { sw.calls.push_back("InitHelpData"); };
        ScreenHooks::inst().MoveInitialPos = [this] { sw.calls.push_back("MoveInitialPos"); };
        LevelHooks::inst().SetGamingCamera = [this] { sw.calls.push_back("SetGamingCamera"); };
    }
    ~FirstScreen() override {
        // The error_code form does not throw when the folder cannot be removed; an exception
        // leaving a destructor would end the test program.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    UILoading* loading() { return sw.ui->_uiLoading.get(); }
    // Runs the 3 s bar to its end.
    void Finish() { sw.world.RunSeconds(3.2); }

    ScreenWorld sw;
    std::string dir_;
};

TEST_F(FirstScreen, NewPlayerGoesStraightIntoLevelOne) {
    sw.ui->Init();
    // Hiding the main screen and setting the camera happen at once, while the loading screen is
    // up; UIGame opens only when the bar ends.
    EXPECT_EQ(sw.calls,
              (std::vector<std::string>{"InitHelpData", "UIMain.Hide", "SetGamingCamera"}));
    EXPECT_TRUE(loading()->IsShowing());
    Finish();
    EXPECT_FALSE(loading()->IsShowing());
    EXPECT_EQ(sw.calls.back(), "UIGame.Show");
    EXPECT_FALSE(sw.main->IsShowing());
}

TEST_F(FirstScreen, LaterLevelsOpenTheMainScreen) {
    SceneController::Instance()->SelectLevel(7);
    sw.ui->Init();
    EXPECT_EQ(sw.calls, (std::vector<std::string>{"InitHelpData", "MoveInitialPos"}));
    Finish();
    EXPECT_EQ(sw.calls.back(), "UIMain.Show");
    EXPECT_TRUE(sw.main->IsShowing());
}

TEST_F(FirstScreen, LaterLevelsWithoutAMainScreenOpenNothing) {
    SceneController::Instance()->SelectLevel(7);
    sw.world.DestroyImmediate(&sw.main->node());
    sw.ui->Init();
    // With no main screen to open, the loading screen does not start either, and MoveInitialPos is
    // not called.
    EXPECT_FALSE(loading()->IsShowing());
    EXPECT_EQ(sw.calls, (std::vector<std::string>{"InitHelpData"}));
}

TEST_F(FirstScreen, RemoteFlagShowsTheMainScreenInsteadOfLevelOne) {
    GameConfig().fcm = 1;
    sw.ui->Init();
    // The main screen is hidden at first, as for level one, but the gaming camera is not set.
    EXPECT_EQ(sw.calls, (std::vector<std::string>{"InitHelpData", "UIMain.Hide"}));
    Finish();
    EXPECT_EQ(sw.calls.back(), "UIMain.Show");
}

TEST_F(FirstScreen, LevelOneOfTheSecondRestaurantOpensTheMainScreen) {
    // The level stays at its starting value, so the restaurant alone changes the outcome.
    DB::inst()->user->set_Restaurant(1);
    sw.ui->Init();
    EXPECT_EQ(sw.calls, (std::vector<std::string>{"InitHelpData", "MoveInitialPos"}));
    Finish();
    EXPECT_EQ(sw.calls.back(), "UIMain.Show");
}

TEST_F(FirstScreen, SnapshotListsTheOpenScreens) {
    nlohmann::json state;
    FillScreenState(sw.world, state);
    // The state starts as null, so equality with an empty object shows that the call turned it
    // into one.
    EXPECT_EQ(state, nlohmann::json::object());  // before start-up reached the screens
    sw.ui->Init();
    FillScreenState(sw.world, state);
    EXPECT_EQ(state["open"], nlohmann::json::array({"UILoading"}));
    EXPECT_EQ(state["loading"]["running"], true);
    EXPECT_EQ(state["reference"], nlohmann::json::array({2560, 1440}));
    Finish();
    FillScreenState(sw.world, state);
    // The same object is filled again, so the list has to be replaced: UILoading must be gone from
    // it.
    EXPECT_EQ(state["open"], nlohmann::json::array({"UIGame"}));
    EXPECT_EQ(state["loading"]["running"], false);
}

TEST(ShowNumber, FloatsASignedNumberUpAndGoes) {
    ScreenWorld sw;
    sw.ui->Init();
    auto numbers = [&] {
        std::vector<ShowNumberUI*> out;
        // Child order is kept, and nodes already marked as destroyed are left out even if they are
        // still in the list.
        for (auto& ch : sw.canvasNode->children())
            if (auto* n = ch->GetComponent<ShowNumberUI>(); n && !ch->IsDestroyed())
                out.push_back(n);
        return out;
    };
    sw.ui->ShowNumber({0, 0, 0}, 12);
    sw.ui->ShowNumber({2, 1, 0}, -3);
    auto shown = numbers();
    ASSERT_EQ(shown.size(), 2u);
    // Each new number goes behind the screens: the first child of the canvas.
    EXPECT_EQ(sw.canvasNode->GetChild(0), &shown[0]->node());
    EXPECT_EQ(shown[1]->text->text, "+12");
    EXPECT_EQ(shown[0]->text->text, "-3");
    // The scene origin is the canvas centre, give or take 30 units.
    const eng::Vec3 start = shown[1]->node().localPosition;
    EXPECT_LE(std::abs(start.x), 30.f);
    EXPECT_LE(std::abs(start.y), 30.f);

    eng::Text* text = shown[1]->text.get();
    // The checks fall at 1.0, 1.5 and 2.1 s. The number has risen 50 units and is still opaque at
    // the first, is half faded at the second and is gone by the third, so the text pointer may be
    // used only up to the second.
    sw.world.RunSeconds(1.0);
    EXPECT_NEAR(text->alpha(), 1.f, 0.02f);
    EXPECT_NEAR(shown[1]->node().localPosition.y - start.y, 50.f, 2.f);
    sw.world.RunSeconds(0.5);
    EXPECT_NEAR(text->alpha(), 0.5f, 0.05f);
    sw.world.RunSeconds(0.6);
    EXPECT_TRUE(numbers().empty());
}

}  // namespace
}  // namespace ct::testing
