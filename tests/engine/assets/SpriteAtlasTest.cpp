/*
 * Checks the baked sprite atlas against the art it came from, the lookup of sprites by name across
 * a world's atlases, and the parsing of atlas metadata. The first two tests read the build's
 * output folder, so the atlases must have been baked before they run. The last works on literal
 * text alone. Sprite sizes are in world units, at 100 pixels to the unit.
 */
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/SpriteAtlas.h"
#include "engine/io/File.h"
#include "engine/scene/World.h"

namespace {

// The build bakes content/art/common; every SVG there must come out with its pivot.
TEST(SpriteAtlas, EverySampleSvgIsBakedWithItsPivot) {
    const std::string art = std::string(CT_SOURCE_DIR) + "/content/art/common";
    auto atlas = eng::SpriteAtlas::Load(std::string(CT_BUILD_ASSETS_DIR) + "/atlas/common.json");
    ASSERT_TRUE(atlas) << "run the build first: it bakes the atlases";
    EXPECT_TRUE(eng::File::Exists(std::string(CT_BUILD_ASSETS_DIR) + "/atlas/" + atlas->image));

    auto settings = nlohmann::json::parse(*eng::File::ReadAll(art + "/sprites.json"));
    int svgs = 0;
    for (auto& f : eng::File::List(art)) {
        if (!f.ends_with(".svg")) continue;
        ++svgs;
        std::string name = f.substr(0, f.size() - 4);
        const auto* s = atlas->Find(name);
        ASSERT_TRUE(s) << name << " is missing from the atlas";
        // A sprite without an entry in the settings, or with an entry that gives no pivot, counts
        // as "center".
        std::string pivot =
            settings["sprites"].value(name, nlohmann::json::object()).value("pivot", "center");
        // Pivots are fractions of the sprite's size with y pointing up, so "bottom" is y 0 and
        // "top" is y 1.
        const std::map<std::string, eng::Vec2> named{{"center", {0.5f, 0.5f}},
                                                     {"bottom", {0.5f, 0}},
                                                     {"top", {0.5f, 1}},
                                                     {"left", {0, 0.5f}},
                                                     {"right", {1, 0.5f}}};
        ASSERT_TRUE(named.count(pivot)) << name << ": " << pivot;
        eng::Vec2 want = named.at(pivot);
        EXPECT_EQ(s->pivot, want) << name;
        EXPECT_GT(s->w, 0);
        EXPECT_LE(s->x + s->w, atlas->width);
        EXPECT_LE(s->y + s->h, atlas->height);
        EXPECT_FLOAT_EQ(s->size.x, s->w / 100.0f) << name;
    }
    EXPECT_GE(svgs, 4);
    // Each SVG was found by name above, so equal counts also rule out sprites in the atlas that
    // have no source file.
    EXPECT_EQ(atlas->sprites.size(), static_cast<size_t>(svgs));
    // No two sprites overlap in the image.
    for (auto& [n1, a] : atlas->sprites) {
        for (auto& [n2, b] : atlas->sprites) {
            // Takes each pair once and skips a sprite paired with itself.
            if (n1 >= n2) continue;
            // Strict comparisons let neighbours share an edge: x 0 with width 10 beside x 10 gives
            // 10 < 10, which is false.
            EXPECT_FALSE(a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h)
                << n1 << " overlaps " << n2;
        }
    }
    EXPECT_TRUE(atlas->Find("panel")->sliced());
}

TEST(SpriteAtlas, AWorldsAtlasesAnswerByNameLaterWins) {
    eng::World world{eng::WorldOptions{.echoLog = false}};
    auto& all = eng::SpriteAtlases::Of(world);
    EXPECT_GE(all.LoadFolder(std::string(CT_BUILD_ASSETS_DIR) + "/atlas"),
              1);                         // one per art folder
    EXPECT_FALSE(all.atlases().empty());  // read at the first look, whichever it is
    ASSERT_TRUE(all.Has("jinbi"));
    EXPECT_FLOAT_EQ(all.Find("jinbi")->size.x, 0.8f);
    auto patch = eng::SpriteAtlas::Parse(
        R"({"atlas":"patch","sprites":{"jinbi":{"x":0,"y":0,"w":50,"h":50}}})", "patch");
    all.Add(*patch);
    // The patch's 50 pixels make 0.5 units, where the baked sprite gave 0.8, so the atlas added
    // last answers.
    EXPECT_FLOAT_EQ(all.Find("jinbi")->size.x, 0.5f);
    EXPECT_FALSE(all.Has("no_such_sprite"));
}

TEST(SpriteAtlas, MalformedMetadataIsRefused) {
    // Parse takes no world, yet its message is looked for in this one's log, so the world must
    // exist before the calls.
    eng::World world{eng::WorldOptions{.echoLog = false}};
    EXPECT_FALSE(eng::SpriteAtlas::Parse("[]", "a"));
    EXPECT_FALSE(eng::SpriteAtlas::Parse(R"({"sprites":{"x":{"x":1}}})", "b"));
    EXPECT_TRUE(world.Logs().Contains("atlas b"));
    auto ok = eng::SpriteAtlas::Parse(
        R"({"atlas":"t","sprites":{"s":{"x":1,"y":2,"w":50,"h":20,"pivot":[0.5,0]}}})", "c");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->Find("s")->size, (eng::Vec2{0.5f, 0.2f}));
    // With no image named in the text, the file name is the atlas name plus ".png".
    EXPECT_EQ(ok->image, "t.png");
}

}  // namespace
