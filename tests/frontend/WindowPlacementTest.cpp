#include "frontend/WindowPlacement.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/io/Paths.h"
#include "engine/io/Preferences.h"
#include "engine/scene/World.h"
#include "support/TempDir.h"

namespace {

struct WindowPlacementTest : ::testing::Test {
    WindowPlacementTest() : world(eng::WorldOptions{.echoLog = false}) {
        world.Service<eng::Paths>().SetPersistentDataPath(dir.path());
    }
    eng::Preferences& prefs() { return world.Service<eng::Preferences>(); }
    eng::test::TempDir dir;
    eng::World world;
};

TEST_F(WindowPlacementTest, WhatIsSavedComesBackFromTheFile) {
    fe::WindowPlacement p{.width = 1024, .height = 600, .x = -1280, .y = 40, .fullscreen = true};
    p.Save(prefs());
    ASSERT_TRUE(prefs().Save());
    prefs().SetFilePath(dir.File("prefs.json"));  // forget what is in memory: read the file
    auto back = fe::WindowPlacement::Load(prefs());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 1024);
    EXPECT_EQ(back->height, 600);
    EXPECT_EQ(back->x, -1280);  // a screen left of the first one
    EXPECT_EQ(back->y, 40);
    EXPECT_TRUE(back->fullscreen);

    // Saved without a place: the next run is centred, not at a stale place.
    fe::WindowPlacement centred;
    centred.width = 800;
    centred.height = 450;
    centred.Save(prefs());
    back = fe::WindowPlacement::Load(prefs());
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->x || back->y);
    EXPECT_FALSE(back->fullscreen);
}

// A hand-edited or damaged preference gives the default window, never a tiny or huge one.
TEST_F(WindowPlacementTest, UnusableSizesAreDropped) {
    const std::map<std::string, std::pair<std::string, std::string>> cases = {
        {"nothing saved", {"", ""}},
        {"below the minimum", {"200", "100"}},
        {"no number", {"wide", "600"}},
        {"negative", {"-800", "600"}},
        {"beyond any screen", {"100000", "600"}},
    };
    for (const auto& [what, size] : cases) {
        prefs().DeleteAll();
        if (!size.first.empty()) prefs().SetString(fe::WindowPlacement::kWidth, size.first);
        if (!size.second.empty()) prefs().SetString(fe::WindowPlacement::kHeight, size.second);
        EXPECT_FALSE(fe::WindowPlacement::Load(prefs())) << what;
    }
    prefs().SetInt(fe::WindowPlacement::kWidth, 800);
    prefs().SetInt(fe::WindowPlacement::kHeight, 450);
    prefs().SetInt(fe::WindowPlacement::kX, 30);  // half a place: centred
    auto p = fe::WindowPlacement::Load(prefs());
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->x || p->y);
}

}  // namespace
