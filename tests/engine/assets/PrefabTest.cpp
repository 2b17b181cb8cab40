/*
 * Checks how JSON prefab text becomes a node tree in a World: registering text under a name,
 * instantiating it, nesting one prefab in another, loading a folder, and carrying on after bad
 * input. The fixture registers a Station component whose Load reads fields and whose Awake appends
 * a line to a shared event list, so the text of a line shows what was loaded by then. A prefab has
 * to be registered before Instantiate can find it. The last test does without the fixture and
 * compares the trees that two JSON readers build, node by node.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/assets/EngineComponents.h"
#include "engine/assets/Prefab.h"
#include "engine/io/File.h"
#include "engine/scene/World.h"
#include "support/TempDir.h"

namespace {

// A behaviour with editor fields, to see them loaded before Awake.
struct Station : eng::Behaviour {
    // Also the fallback in Load, so a prefab without the key leaves it at 0.
    int level = 0;
    std::string sprite;
    // Not owned. A null pointer makes Awake record nothing.
    std::vector<std::string>* events = nullptr;
    void Load(const nlohmann::json& f) override {
        level = f.value("level", level);
        sprite = f.value("sprite", sprite);
    }
    void Awake() override {
        // The level goes into the line as proof of order: had Awake run before Load, the Griddle
        // would report level 0 instead of 3.
        if (events) events->push_back("awake " + node().name + " level " + std::to_string(level));
    }
};

// The factory lambda captures nothing and reads this each time it makes a component, so SetUp must
// point it at the current fixture's vector before anything is instantiated. gtest builds a new
// fixture for each test, so the address can change.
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
    // Declared before the world so that it is destroyed after it, since stations keep a raw
    // pointer to this vector.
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
    // The Griddle gives no position, so its world x is the parent's 1 plus a local 0. Its own
    // scale of 2 does not move it.
    EXPECT_FLOAT_EQ(w.Find("Kitchen/Griddle")->position().x, 1);
    // The inactive node waits for its first activation before Awake.
    EXPECT_EQ(events, (std::vector<std::string>{"awake Griddle level 3"}));
    w.Find("Kitchen/Hidden")->SetActive(true);
    EXPECT_EQ(events.back(), "awake Hidden level 1");
}

TEST_F(PrefabTest, NestedPrefabsAndOverrides) {
    lib.Register("Seat", R"({"name":"Seat","components":[{"type":"Station","level":1}]})");
    // Keys beside "prefab" override those of the named prefab, so one Seat text yields two
    // children with different names and positions.
    lib.Register("Bar", R"({"name":"Bar","children":[
        {"prefab":"Seat","name":"Seat0","position":[0,0,0]},
        {"prefab":"Seat","name":"Seat1","position":[2,0,0]}]})");
    eng::Node* bar = lib.Instantiate(w, "Bar");
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->Find("Seat1"), nullptr);
    EXPECT_FLOAT_EQ(bar->Find("Seat1")->localPosition.x, 2);
    // One Awake for each seat: the component came from the Seat text, which the overriding entries
    // do not repeat.
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(PrefabTest, BadInputIsLoggedNeverFatal) {
    EXPECT_FALSE(lib.Register("Broken", "{ not json"));
    EXPECT_EQ(lib.Instantiate(w, "Missing"), nullptr);
    EXPECT_TRUE(w.Logs().Contains("prefab not found: Missing"));
    // An unknown component type and a child that is not an object cost only themselves. The node
    // around them is still built and returned.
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
    // The third spelling goes into ui and back out, which works because the files written above
    // created that folder. Cutting the given text off the front of each path would not be enough
    // here.
    for (const std::string& spelled : {dir.path(), dir.path() + "/", dir.path() + "/./ui/.."}) {
        SCOPED_TRACE(spelled);
        // A new library for each spelling, so that the count and the names cannot come from an
        // earlier round.
        eng::PrefabLibrary l;
        EXPECT_EQ(l.LoadFolder(spelled), 3);
        std::vector<std::string> names = l.Names();
        // Sorted so that the check does not depend on the order of Names. Capitals sort before
        // small letters, which puts "ui/UIMain" ahead of "ui/deep/Item".
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"foods/Item", "ui/UIMain", "ui/deep/Item"}));
        EXPECT_TRUE(l.Has("UIMain"));
        EXPECT_FALSE(l.Has("Item"));  // two files have that name
        eng::Node* n = l.Instantiate(w, "ui/deep/Item");
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->name, "ItemUi");
    }
}

// Walks both trees in step and compares children by position, so order matters. Components are
// compared by count only, not by type or fields. The ASSERT on the child counts leaves this call
// before the loop could index past the shorter list, and the nested traces show the path of names
// down to a difference.
void ExpectSameTree(const eng::Node& a, const eng::Node& b) {
    SCOPED_TRACE(a.name);
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.tag, b.tag);
    EXPECT_EQ(a.layer, b.layer);
    EXPECT_EQ(a.isStatic, b.isStatic);
    EXPECT_EQ(a.activeSelf(), b.activeSelf());
    EXPECT_EQ(a.localPosition, b.localPosition);
    EXPECT_EQ(a.localRotation, b.localRotation);
    EXPECT_EQ(a.localScale, b.localScale);
    EXPECT_EQ(a.components().size(), b.components().size());
    ASSERT_EQ(a.children().size(), b.children().size());
    for (size_t i = 0; i < a.children().size(); ++i)
        ExpectSameTree(*a.children()[i], *b.children()[i]);
}

// A prefab's text is read by the fast reader, or by nlohmann's when the fast one refuses it (a
// byte-order mark sends it there): both build the same tree, odd fields and all.
TEST(PrefabReaders, BothReadersBuildTheSameTree) {
    namespace fs = std::filesystem;
    // Pairs of a label for the trace and the prefab text. The odd one must stay first, as the end
    // of the test picks it by index 0.
    std::vector<std::pair<std::string, std::string>> texts = {
        {"odd", R"({"name":"a","name":"b","tag":7,"position":[1,"x"],"scale":[2],
                    "rotation":"no","static":1,"children":[3,{"name":"c"}],
                    "children":[{"name":"d","active":false,"position":[1,2,3,4]},
                                {"name":"e","rotation":-90,"scale":[1,-1],"layer":"UI",
                                 "components":[{"type":"RectTransform"},5,{"type":"Nope"}]},3]})"},
    };
    const std::string dir = std::string(CT_BUILD_ASSETS_DIR) + "/prefabs";
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.path().extension() == ".json")
            texts.emplace_back(e.path().string(), *eng::File::ReadAll(e.path().string()));
    // Guards against a nearly empty assets folder, with which the loop below would pass while
    // proving little.
    ASSERT_GT(texts.size(), 100u);
    eng::World w{{.echoLog = false}};
    eng::RegisterEngineComponents(w.components());
    for (const auto& [name, text] : texts) {
        SCOPED_TRACE(name);
        eng::PrefabLibrary lib;
        ASSERT_TRUE(lib.Register("fast", text));
        ASSERT_TRUE(lib.Register("plain", "\xEF\xBB\xBF" + text));
        eng::Node* fast = lib.Instantiate(w, "fast");
        eng::Node* plain = lib.Instantiate(w, "plain");
        ASSERT_TRUE(fast && plain);
        ExpectSameTree(*fast, *plain);
        // Both trees go before the next text, or the world would gather two more with every
        // prefab.
        w.Destroy(fast);
        w.Destroy(plain);
        w.Step();
    }
    // The odd one as its fields say: the last of a repeated key, a number where one is given.
    EXPECT_TRUE(w.Logs().Contains("a node must be an object"));
    eng::PrefabLibrary lib;
    lib.Register("odd", texts[0].second);
    eng::Node* odd = lib.Instantiate(w, "odd");
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->name, "b");
    // The "x" is not a number, so y keeps its default 0 while the 1 before it still counts.
    EXPECT_EQ(odd->localPosition, (eng::Vec3{1, 0, 0}));
    // A list with a single entry changes nothing: the scale stays 1 on each axis rather than
    // becoming 2.
    EXPECT_EQ(odd->localScale, (eng::Vec3{1, 1, 1}));
    // The second "children" list replaces the first, so "c" is gone, and the trailing 3 is
    // dropped, which leaves "d" and "e".
    ASSERT_EQ(odd->children().size(), 2u);
    EXPECT_FALSE(odd->children()[0]->activeSelf());
    // The fourth number is ignored.
    EXPECT_EQ(odd->children()[0]->localPosition, (eng::Vec3{1, 2, 3}));
    EXPECT_EQ(odd->children()[1]->localRotation, -90);
    EXPECT_EQ(odd->children()[1]->localScale, (eng::Vec3{1, -1, 1}));
    // Of three entries only RectTransform counts. The 5 is not an object and "Nope" is not a
    // registered type.
    EXPECT_EQ(odd->children()[1]->components().size(), 1u);
}

}  // namespace
