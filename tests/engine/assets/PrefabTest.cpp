#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/io/File.h"
#include "engine/scene/World.h"
#include "support/TempDir.h"

namespace {

// A behaviour with editor fields, to see them loaded before Awake.
struct Station : eng::Behaviour {
    int level = 0;
    std::string sprite;
    std::vector<std::string>* events = nullptr;
    void Load(const nlohmann::json& f) override {
        level = f.value("level", level);
        sprite = f.value("sprite", sprite);
    }
    void Awake() override {
        if (events) events->push_back("awake " + node().name + " level " + std::to_string(level));
    }
};

std::vector<std::string>* gEvents = nullptr;  // test-local hook for the factory

class PrefabTest : public ::testing::Test {
  protected:
    void SetUp() override {
        gEvents = &events;
        w.components().Register("Station", [] {
            auto s = std::make_shared<Station>();
            s->events = gEvents;
            return s;
        });
    }
    std::vector<std::string> events;
    eng::World w{{.echoLog = false}};
    eng::PrefabLibrary lib;
};

TEST_F(PrefabTest, BuildsTreeWithFieldsLoadedBeforeAwake) {
    ASSERT_TRUE(lib.Register("Kitchen", R"({
      "name": "Kitchen", "position": [1, 2, 0],
      "children": [
        {"name": "Griddle", "scale": [2, 2, 1],
         "components": [{"type": "Station", "level": 3, "sprite": "luzao_3"}]},
        {"name": "Hidden", "active": false,
         "components": [{"type": "Station", "level": 1}]}
      ]})"));
    eng::Node* k = lib.Instantiate(w, "Kitchen");
    ASSERT_NE(k, nullptr);
    auto* s = w.Find("Kitchen/Griddle")->GetComponent<Station>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->sprite, "luzao_3");
    EXPECT_FLOAT_EQ(w.Find("Kitchen/Griddle")->position().x, 1);
    // The inactive node waits for its first activation before Awake.
    EXPECT_EQ(events, (std::vector<std::string>{"awake Griddle level 3"}));
    w.Find("Kitchen/Hidden")->SetActive(true);
    EXPECT_EQ(events.back(), "awake Hidden level 1");
}

TEST_F(PrefabTest, NestedPrefabsAndOverrides) {
    lib.Register("Seat", R"({"name":"Seat","components":[{"type":"Station","level":1}]})");
    lib.Register("Bar", R"({"name":"Bar","children":[
        {"prefab":"Seat","name":"Seat0","position":[0,0,0]},
        {"prefab":"Seat","name":"Seat1","position":[2,0,0]}]})");
    eng::Node* bar = lib.Instantiate(w, "Bar");
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->Find("Seat1"), nullptr);
    EXPECT_FLOAT_EQ(bar->Find("Seat1")->localPosition.x, 2);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(PrefabTest, BadInputIsLoggedNeverFatal) {
    EXPECT_FALSE(lib.Register("Broken", "{ not json"));
    EXPECT_EQ(lib.Instantiate(w, "Missing"), nullptr);
    EXPECT_TRUE(w.Logs().Contains("prefab not found: Missing"));
    lib.Register("Odd", R"({"name":"Odd","components":[{"type":"NoSuchThing"}],"children":[3]})");
    eng::Node* n = lib.Instantiate(w, "Odd");
    ASSERT_NE(n, nullptr);
    EXPECT_TRUE(w.Logs().Contains("unknown component \"NoSuchThing\""));
    lib.Register("Loop", R"({"name":"Loop","children":[{"prefab":"Loop"}]})");
    EXPECT_NE(lib.Instantiate(w, "Loop"), nullptr);  // stops at a depth limit, no crash
    EXPECT_TRUE(w.Logs().Contains("nested too deeply"));
}

// A folder's prefabs are named by their path below it, however the folder itself is spelled;
// a bare file name works too when only one file has it.
TEST_F(PrefabTest, FolderNamesArePathsBelowTheFolder) {
    eng::test::TempDir dir;
    ASSERT_TRUE(eng::File::WriteAtomic(dir.File("ui/UIMain.json"), R"({"name":"Main"})"));
    ASSERT_TRUE(eng::File::WriteAtomic(dir.File("ui/deep/Item.json"), R"({"name":"ItemUi"})"));
    ASSERT_TRUE(eng::File::WriteAtomic(dir.File("foods/Item.json"), R"({"name":"ItemFood"})"));
    ASSERT_TRUE(eng::File::WriteAtomic(dir.File("notes.txt"), "not a prefab"));
    for (const std::string& spelled : {dir.path(), dir.path() + "/", dir.path() + "/./ui/.."}) {
        SCOPED_TRACE(spelled);
        eng::PrefabLibrary l;
        EXPECT_EQ(l.LoadFolder(spelled), 3);
        std::vector<std::string> names = l.Names();
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"foods/Item", "ui/UIMain", "ui/deep/Item"}));
        EXPECT_TRUE(l.Has("UIMain"));
        EXPECT_FALSE(l.Has("Item"));  // two files have that name
        eng::Node* n = l.Instantiate(w, "ui/deep/Item");
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->name, "ItemUi");
    }
}

}  // namespace
