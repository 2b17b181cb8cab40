// The real game in a real window under Xvfb: a level started as a player starts it is drawn
// where the world says, a click on a station's pixel sends the cook, and the HUD's pause button
// (by mouse, or by Escape, the desktop's back key) opens the pause menu without reaching the
// scene.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/control/ControlInterface.h"
#include "engine/control/InputCommands.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "frontend/Frontend.h"
#include "frontend/Xvfb.h"
#include "game/boot/GameBoot.h"
#include "game/boot/GameManager.h"
#include "game/characters/PlayerController.h"
#include "game/level/SceneController.h"
#include "game/save/UserData.h"
#include "game/screens/BackKey.h"
#include "game/screens/level/UIGame.h"

namespace {

using eng::Vec2;

// Counts the touches that get as far as the scene, so a count of zero shows that the HUD consumed
// a click.
struct Listener : eng::SceneTouchListener {
    int heard = 0;
    void OnSceneTouch(const eng::Touch&) override { ++heard; }
};

struct GameWindow : ::testing::Test {
    std::string data = std::string(CT_BINARY_DIR) + "/test-game-window";
    std::unique_ptr<eng::World> world;
    std::unique_ptr<eng::ControlInterface> control;
    std::unique_ptr<fe::Frontend> front;
    ct::UIGame* hud = nullptr;

    void SetUp() override {
        REQUIRE_XVFB();
        // One folder per test: ctest runs the tests of this file side by side.
        data += std::string("-") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(data);
        world = std::make_unique<eng::World>(eng::WorldOptions{
            .seed = 4, .screenWidth = 1280, .screenHeight = 720, .echoLog = false});
        ct::StartupSettings s;
        s.persistentDataPath = data;
        s.streamingAssetsPath = std::string(CT_BINARY_DIR) + "/assets";
        s.seededGuid = true;
        ASSERT_TRUE(ct::BootGame(*world, s));
        fe::WindowOptions o;
        o.window.width = 1280;
        o.window.height = 720;
        o.audio = false;
        o.stepInRealTime = false;
        o.atlasDir = s.streamingAssetsPath + "/atlas";
        front = std::make_unique<fe::Frontend>(*world, o);
        front->hooks().input.escape = [this] { ct::PressBackKey(*world); };
        ASSERT_TRUE(front->Open());
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        ASSERT_TRUE(Until(20, [] {
            auto* gm = ct::GameManager::Existing(*eng::World::Current());
            return gm && gm->startupFinished;
        }));
        // A player past the first tutorials: the pause button shows in every level.
        ct::UserData::inst()->set_NoviceGuide({1, 3, 4, 5});
        control = std::make_unique<eng::ControlInterface>(*world);
        eng::AddInputCommands(*control, *world);
        ct::AddGameCommands(*control, *world);
        ASSERT_NE(control->HandleLine(R"({"cmd":"level","index":2})").find("\"ok\":true"),
                  std::string::npos);
        ASSERT_TRUE(Until(10, [] {
            auto* sc = ct::SceneController::Existing(*eng::World::Current());
            return sc && sc->GameState() == ct::EGameState::Playing;
        }));
        hud = ct::FindHud(*world);
        ASSERT_TRUE(hud);
    }
    void TearDown() override {
        front.reset();
        control.reset();
        world.reset();
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
    }

    // Tests pred before each step and once more after the last, so a condition met by the final
    // step still counts. The scope makes this world the current one, which the predicates rely on
    // when they call World::Current().
    bool Until(double seconds, const std::function<bool()>& pred) {
        eng::WorldScope scope(*world);
        for (int i = 0; i < seconds * 60; ++i) {
            if (pred()) return true;
            world->Step();
        }
        return pred();
    }
    void Steps(int n) {
        eng::WorldScope scope(*world);
        for (int i = 0; i < n; ++i) world->Step();
    }
    void Mouse(Uint32 type, Vec2 screen) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<int>(screen.x);
        // Screen points count y upwards from the bottom row, while SDL counts down from the top.
        // In a window of 720 rows, y = 100 becomes 619 and y = 0 becomes 719.
        e.button.y = 720 - 1 - static_cast<int>(screen.y);
        SDL_PushEvent(&e);
    }
    // Press and release are pumped separately with a step between them, so the world runs one step
    // with the button down. Two more steps follow the release before the caller checks the result.
    void Click(Vec2 screen) {
        Mouse(SDL_MOUSEBUTTONDOWN, screen);
        front->events().Pump();
        Steps(1);
        Mouse(SDL_MOUSEBUTTONUP, screen);
        front->events().Pump();
        Steps(2);
    }
    Vec2 ScreenOf(eng::Vec3 worldPoint) {
        Vec2 p = eng::Camera::Main(*world)->WorldToScreenPoint(worldPoint);
        return {p.x, p.y};
    }
    // Walks the tree depth first with its own stack and returns the first active node of that
    // name, or null. An inactive node is passed over even if its name matches.
    eng::Node* Station(const char* name) {
        eng::Node* found = nullptr;
        std::vector<eng::Node*> stack{world->root()};
        while (!stack.empty() && !found) {
            eng::Node* n = stack.back();
            stack.pop_back();
            if (n->name == name && n->activeInHierarchy()) found = n;
            for (auto& c : n->children()) stack.push_back(c.get());
        }
        return found;
    }
    // Both signs are needed: the panel is shown and game time stands still.
    bool Paused() { return hud->Shown("PausePanel") && world->clock().timeScale() == 0; }
};

TEST_F(GameWindow, AStationIsDrawnWhereTheWorldSaysAndAClickThereSendsTheCook) {
    eng::Node* box = Station("RouBing");
    ASSERT_TRUE(box);
    auto* sprite = box->GetComponent<eng::SpriteRenderer>();
    ASSERT_TRUE(sprite);
    // Half a unit above the pivot at its bottom centre: inside the box.
    eng::Vec3 at = box->position();
    Vec2 px = ScreenOf({at.x, at.y + 0.5f, 0});
    // Captures the same pixel with the sprite on and then off. Only a difference between the two
    // proves that the box itself is drawn there, whatever its colours are.
    eng::Color shown = front->Capture().At(int(px.x), int(px.y));
    sprite->SetEnabled(false);
    eng::Color hidden = front->Capture().At(int(px.x), int(px.y));
    sprite->SetEnabled(true);
    EXPECT_GT(std::fabs(shown.r - hidden.r) + std::fabs(shown.g - hidden.g) +
                  std::fabs(shown.b - hidden.b),
              0.1f)
        << "the box's pixels are the box's";

    ct::PlayerController* cook = ct::PlayerController::Existing(*world);
    ASSERT_TRUE(cook);
    // The cook must be idle beforehand, or the check after the click could pass because of an
    // earlier walk.
    ASSERT_FALSE(cook->isPathfinding);
    ASSERT_TRUE(cook->queue.empty());
    Click(px);
    EXPECT_TRUE(cook->isPathfinding || !cook->queue.empty()) << "the tap queued a walk";
}

// The floor, the walls and the counter fronts come from one kept picture, and the level looks
// exactly as with every piece drawn each frame, while the cook walks past the counter.
TEST_F(GameWindow, TheLevelLooksTheSameWithItsStaticPartsKeptAsOnePicture) {
    fe::WorldPass& pass = front->frameDraw().world;
    auto compare = [&](const char* when) {
        SCOPED_TRACE(when);
        pass.SetKeepStatic(true);
        fe::Image kept = front->Capture();
        pass.SetKeepStatic(false);
        fe::Image plain = front->Capture();
        pass.SetKeepStatic(true);
        ASSERT_EQ(kept.rgba.size(), plain.rgba.size());
        size_t differ = 0;
        for (size_t i = 0; i < kept.rgba.size(); i += 4)
            differ += kept.rgba[i] != plain.rgba[i] || kept.rgba[i + 1] != plain.rgba[i + 1] ||
                      kept.rgba[i + 2] != plain.rgba[i + 2];
        EXPECT_EQ(differ, 0u);
    };
    compare("the level begins");
    front->Draw();
    const fe::StaticLayer& layer = pass.staticLayer();
    EXPECT_GT(layer.itemsHeld(), 100) << "the floor tiles at least";
    bool counter = false;
    const auto& items = pass.items();
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].sprite && items[i].renderer->node().parent()->name == "BarCounter")
            counter = counter || layer.Holds(i);
    EXPECT_TRUE(counter) << "the counter fronts are in the picture";
    eng::Node* box = Station("RouBing");
    ASSERT_TRUE(box);
    eng::Vec3 at = box->position();
    Click(ScreenOf({at.x, at.y + 0.5f, 0}));
    for (int i = 0; i < 4; ++i) {
        Steps(20);
        compare("the cook walks");
    }
    // Played on, frame by frame, the picture stays as it was: the stations' animations and
    // the cook's walk never make it again.
    const int built = layer.builds();
    for (int i = 0; i < 120; ++i) {
        Steps(1);
        front->Draw();
    }
    EXPECT_LE(layer.builds(), built + 2);
}

TEST_F(GameWindow, ThePauseButtonAndEscapeOpenThePauseMenuAndNotTheScene) {
    Listener scene;
    world->System<eng::Input>().AddListener(&scene);
    Vec2 button = eng::RectOf(hud->Child("btnPause"))->ScreenCenter();
    front->Draw();
    Click(button);
    EXPECT_TRUE(Paused());
    EXPECT_EQ(scene.heard, 0) << "the HUD kept the tap";

    // Continue, then the back key does what the button does.
    Click(eng::RectOf(hud->Child("btnContinue"))->ScreenCenter());
    // Without this the later check could pass on the pause left over from the first click.
    ASSERT_FALSE(Paused());
    // Only the key press is sent. The pump hands it to the escape hook set in SetUp, which calls
    // PressBackKey.
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&e);
    front->events().Pump();
    Steps(2);
    EXPECT_TRUE(Paused());
    EXPECT_EQ(scene.heard, 0);
    world->System<eng::Input>().RemoveListener(&scene);
}

}  // namespace
