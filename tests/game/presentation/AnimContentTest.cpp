// Every skeleton under content/anim parses, every skeleton a prefab names is there, and each
// has the animations and skins the game plays on it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/io/File.h"
#include "game/characters/Guest.h"

namespace {

namespace fs = std::filesystem;
const std::string kContent = std::string(CT_SOURCE_DIR) + "/content";

// Gives null when the file cannot be read, so callers test one pointer for both a missing and an
// unusable skeleton. Nothing is cached: each call reads and parses the file again.
std::shared_ptr<const eng::SkeletonData> Load(const std::string& name) {
    auto text = eng::File::ReadAll(kContent + "/anim/" + name + ".json");
    return text ? eng::ParseSkeletonData(*text, name) : nullptr;
}

// Walks the whole document, since a skeleton name may sit in a component at any depth of nested
// children. Empty names mean no skeleton and are skipped, and the set drops repeats.
void Named(const nlohmann::json& j, std::set<std::string>& out) {
    if (j.is_object()) {
        for (auto& [k, v] : j.items()) {
            if (k == "skeletonDataName" && v.is_string() && !v.get<std::string>().empty())
                out.insert(v.get<std::string>());
            Named(v, out);
        }
    } else if (j.is_array()) {
        for (auto& v : j) Named(v, out);
    }
}

TEST(AnimContent, EverySkeletonPrefabsNameParses) {
    std::set<std::string> named;
    // Parsing runs with exceptions off, so text that is not JSON gives a discarded value. That is
    // neither an object nor an array, so Named adds nothing for it.
    for (auto& e : fs::recursive_directory_iterator(kContent + "/prefabs"))
        if (e.path().extension() == ".json")
            Named(nlohmann::json::parse(*eng::File::ReadAll(e.path().string()), nullptr, false),
                  named);
    // Guards against an empty result, with which the loop below would pass without checking a
    // single skeleton.
    ASSERT_FALSE(named.empty());
    for (const std::string& n : named) EXPECT_TRUE(Load(n)) << n << " is named by a prefab";
    // The second pass starts from the skeleton files, so one that no prefab names is parsed as
    // well.
    for (auto& e : fs::directory_iterator(kContent + "/anim")) {
        if (e.path().extension() == ".json") {
            EXPECT_TRUE(Load(e.path().stem().string())) << e.path();
        }
    }
}

TEST(AnimContent, SkeletonsHaveWhatTheGamePlays) {
    // Lists what must be present, not all that a skeleton holds: extra animations or skins do not
    // fail the test.
    struct Case {
        std::string skeleton;
        std::vector<std::string> animations, skins;
    };
    // The four food skeletons share these names, so a renamed animation has to change in each of
    // them.
    const std::vector<std::string> meat{"cook", "cooked", "Scorch"};
    const std::vector<Case> cases{
        {"food_roubing", meat, {"roubing_1", "roubing_2", "roubing_3"}},
        {"food_xiangchang", meat, {"xiangchang_1", "xiangchang_3"}},
        {"food_yuan", meat, {"yuan_1", "yuan_3"}},
        {"food_fang", meat, {"fang_1", "fang_3"}},
        {"drink_kele", {"work", "complete"}, {"kele_1", "kele_3"}},
        {"drink_chengzhi", {"work", "complete"}, {"chengzhi_2"}},
        {"drink_cz", {"work", "complete"}, {"cz_1"}},
        {"drink_xgz", {"work", "complete"}, {"xgz_3"}},
        {"lajitong", {"kai"}, {}},
        {"material", {"click"}, {"roubing_1", "roubing_3"}},
        {"ui_mark_star", {"xing", "xing2"}, {}},
        {"ui_mark_key", {"xing", "xing2"}, {}},
        {"ui_switch_sound", {"steady", "open", "close"}, {}},
        {"ui_switch_music", {"steady", "open", "close"}, {}},
        {"ui_heart_loss", {"animation"}, {}},
        {"ui_heart_taken", {"animation"}, {}},
        {"ui_result_star", {"xing", "xing2"}, {}},
        {"ui_result_key", {"xing", "xing2"}, {}},
        {"ui_result_win", {"win", "win_steady"}, {}},
        {"ui_result_lose", {"fail", "fail_steady"}, {}},
        {"ui_level_box", {"animation1", "animation2"}, {}},
        {"ui_confetti_left", {"play"}, {}},
        {"ui_confetti_right", {"play"}, {}},
        {"ui_box_burst", {"play"}, {}},
        {"chushi", {"steady", "steady2", "walk_l", "lose", "tuopan", "tuopan2"}, {}},
        {"guest",
         {"walk", "shengqi_walk", "steady", "steady2", "zuo", "diancan", "diancanwan",
          "bukaixin_steady", "bukaixin_steady2", "shengqi_steady"},
         {"guest_1", "guest_2", "guest_3", "guest_4", "guest_5", "guest_6"}},
        {"zhushou", {"walk", "steady", "work", "win", "lose"}, {}},
        {"qiandui", {"jinbi", "jinyinbi"}, {}},
        {"qipao", {"fanshu"}, {}},
    };
    for (const Case& c : cases) {
        // Names the skeleton in each failure below, as the messages themselves give only the
        // animation or skin.
        SCOPED_TRACE(c.skeleton);
        auto d = Load(c.skeleton);
        // Fatal, because the lookups below go through this pointer.
        ASSERT_TRUE(d);
        for (const std::string& a : c.animations) EXPECT_TRUE(d->FindAnimation(a)) << a;
        for (const std::string& s : c.skins) EXPECT_TRUE(d->FindSkin(s)) << s;
    }
    // The energy loss waits 1.5 s: its heart animation lasts as long. The level box's rewards
    // come at its "tanchu" event and the result screen moves on at its end, at the times the
    // screen keeps without the skeleton (0.5 s and 1 s).
    EXPECT_FLOAT_EQ(Load("ui_heart_loss")->FindAnimation("animation")->duration, 1.5f);
    auto box = Load("ui_level_box");
    const eng::AnimationData* open = box->FindAnimation("animation1");
    EXPECT_FLOAT_EQ(open->duration, 1.0f);
    // Fatal, because the next lines read element 0. One event also means the rewards cannot be
    // triggered twice by the same opening.
    ASSERT_EQ(open->events.size(), 1u);
    EXPECT_FLOAT_EQ(open->events[0].time, 0.5f);
    EXPECT_EQ(open->events[0].name(), "tanchu");
    // A served guest leaves when its happy hop ends; it lasts what the guest waits without it.
    auto guest = Load("guest");
    // These lengths are tied to waits in the game code, so an artist who retimes the animation has
    // to change both sides.
    EXPECT_FLOAT_EQ(guest->FindAnimation("diancanwan")->duration, 0.8f);
    EXPECT_FLOAT_EQ(guest->FindAnimation("diancan")->duration, 0.5f);
    // A guest sets up its order when the bubble's writing ends: as long as it waits without it.
    EXPECT_FLOAT_EQ(Load("qipao")->FindAnimation("fanshu")->duration, ct::Guest().orderWriteTime);
}

// What each station class plays on the skeleton its prefab names in a field: the animations, and
// the skins it sets for each level (read from the station's own fields).
struct StationPlays {
    // The field is the name of a JSON key on the station component, and the value under that key
    // is the path to the node with the skeleton. An empty skin function means that no skins are
    // checked for the class.
    std::string type, field;
    std::vector<std::string> animations;
    std::function<std::string(const nlohmann::json& station, int lv)> skin;
};

// The children or components of a prefab node, by reference (value() would copy them).
const nlohmann::json& ListOf(const nlohmann::json& node, const char* key) {
    // A static empty array lets the function return a reference even when the key is missing or is
    // not a list. A local one would be destroyed on return.
    static const nlohmann::json none = nlohmann::json::array();
    auto it = node.find(key);
    return it != node.end() && it->is_array() ? *it : none;
}

// Follows child names separated by slashes and gives null as soon as one is missing. For "a/b" the
// first round reads "a" and sets from to 2. The second reads "b" and sets from to 4, which is past
// the size of 3 and ends the loop.
const nlohmann::json* ChildByPath(const nlohmann::json& node, const std::string& path) {
    if (path.empty()) return &node;  // "" is the station's own node
    const nlohmann::json* at = &node;
    size_t from = 0;
    while (from <= path.size()) {
        // With no slash left, find returns npos, and min turns that into the end of the path, so
        // the last name is cut correctly.
        size_t to = std::min(path.find('/', from), path.size());
        const std::string name = path.substr(from, to - from);
        const nlohmann::json* next = nullptr;
        // The loop does not stop at a match, so among children with the same name the last one is
        // taken.
        for (const auto& c : ListOf(*at, "children"))
            if (c.value("name", "") == name) next = &c;
        if (!next) return nullptr;
        at = next;
        from = to + 1;
    }
    return at;
}

// Returns the first component of that type, as a pointer into the parsed document. It is valid
// only while that document lives.
const nlohmann::json* ComponentOf(const nlohmann::json& node, const std::string& type) {
    for (const auto& c : ListOf(node, "components"))
        if (c.value("type", "") == type) return &c;
    return nullptr;
}

// Collects each node of the tree with its path, parents before children, and not just the
// stations. The caller picks out the nodes that carry a station component. The pointers refer to
// the document passed in, so it must outlive the list.
void StationsIn(const nlohmann::json& node, const std::string& path,
                std::vector<std::pair<std::string, const nlohmann::json*>>& out) {
    out.emplace_back(path, &node);
    for (const auto& c : ListOf(node, "children"))
        StationsIn(c, path + "/" + c.value("name", ""), out);
}

TEST(AnimContent, RestaurantStationsHaveWhatTheirClassPlays) {
    // Builds a skin function from the name of a station field. With drinkName set to "kele", level
    // 2 gives "kele_2". A station without the field would give "_2", which then fails as an
    // unknown skin.
    auto field = [](const char* name) {
        return [name](const nlohmann::json& s, int lv) {
            return s.value(name, std::string()) + "_" + std::to_string(lv);
        };
    };
    // The three other naming schemes: for level 2 they give "2", "kaoxiang2" and, as chopping
    // ignores the level, "1".
    auto level = [](const nlohmann::json&, int lv) { return std::to_string(lv); };
    auto oven = [](const nlohmann::json&, int lv) { return "kaoxiang" + std::to_string(lv); };
    auto chopping = [](const nlohmann::json&, int) { return std::string("1"); };
    // A class may have several rows, one for each skeleton it drives: the cutting table is checked
    // through anim and again through playingAnim.
    const std::vector<StationPlays> plays{
        {"BeverageMachine", "anim", {"steady", "work"}, field("drinkName")},
        {"OvenTable", "anim", {"open1", "work", "open"}, oven},
        {"CuttingTable", "anim", {"click"}, field("skinName")},
        {"CuttingTable", "playingAnim", {"Scatter"}, chopping},
        {"IngredientTable", "anim", {"click"}, level},
        {"MilkyTeaTable", "anim", {"steady", "work"}, level},
        {"MilkyTeaCup", "anim", {"kong_steady", "wan"}, level},
        {"MaterialScience", "anim", {"click"}, field("skinName")},
        {"TrashCan", "anim", {"kai"}, nullptr},
    };
    // Remembers which classes turned up, so that the final loop can report a row that matched no
    // station in either restaurant.
    std::set<std::string> seen;
    for (const char* file : {"Restaurant0", "Restaurant1"}) {
        auto text = eng::File::ReadAll(kContent + "/prefabs/restaurants/" + file + ".json");
        ASSERT_TRUE(text) << file;
        // Here parsing may throw, so a broken restaurant file fails the test instead of being
        // passed over.
        const nlohmann::json root = nlohmann::json::parse(*text);
        std::vector<std::pair<std::string, const nlohmann::json*>> nodes;
        StationsIn(root, file, nodes);
        // Each node is tried against each row. Most pairs do not match and are skipped by the null
        // check on the component.
        for (const auto& [path, node] : nodes) {
            for (const StationPlays& p : plays) {
                const nlohmann::json* station = ComponentOf(*node, p.type);
                if (!station) continue;
                SCOPED_TRACE(path + " " + p.type + "." + p.field);
                seen.insert(p.type);
                const nlohmann::json* at = ChildByPath(*node, station->value(p.field, ""));
                // The key itself must be present. If it is missing, value() gives "", which
                // ChildByPath takes as the station's own node, so the path lookup alone would not
                // notice.
                ASSERT_TRUE(at && station->contains(p.field)) << "no skeleton node";
                const nlohmann::json* sk = ComponentOf(*at, "SkeletonAnimation");
                ASSERT_TRUE(sk) << "no SkeletonAnimation";
                auto d = Load(sk->value("skeletonDataName", ""));
                ASSERT_TRUE(d) << sk->value("skeletonDataName", "");
                for (const std::string& a : p.animations) EXPECT_TRUE(d->FindAnimation(a)) << a;
                // An empty function counts as false, so the trash can skips the skins. The others
                // must have one for each of the levels 1 to 3.
                if (p.skin)
                    for (int lv = 1; lv <= 3; ++lv) {
                        const std::string skin = p.skin(*station, lv);
                        EXPECT_TRUE(d->FindSkin(skin)) << skin;
                    }
                // An overlay on the station's picture: under what is put on the station (an oven
                // draws its food one order over its picture) and under the tap marks.
                const nlohmann::json* picture = ComponentOf(*node, "SpriteRenderer");
                ASSERT_TRUE(picture);
                // Sorting orders can be compared only within one layer, so the layers have to
                // match before the numbers below mean anything.
                EXPECT_EQ(sk->value("sortingLayer", ""), picture->value("sortingLayerName", ""));
                const int order = sk->value("sortingOrder", 0);
                // With a picture at order 10, an overlay may be at 11 at most. For an oven the
                // limit is 10, because its food is drawn at 11.
                EXPECT_LE(order, picture->value("sortingOrder", 0) + 1);
                if (p.type == "OvenTable") {
                    EXPECT_LE(order, picture->value("sortingOrder", 0));
                }
                if (const nlohmann::json* mark = ChildByPath(*node, "checkmarks")) {
                    // Strictly below: at an equal order it would not be certain that the mark is
                    // drawn on top. Nodes without a checkmarks child skip this check.
                    EXPECT_LT(order,
                              ComponentOf(*mark, "SpriteRenderer")->value("sortingOrder", 0));
                }
            }
        }
    }
    // Without this, a misspelt class name in the table would match nothing and its checks would
    // silently never run.
    for (const StationPlays& p : plays)
        EXPECT_TRUE(seen.count(p.type)) << p.type << " in no restaurant";
}

// A skin a prefab starts its skeleton with is one the skeleton has (else it draws the default).
void Skinned(const nlohmann::json& j, std::vector<std::pair<std::string, std::string>>& out) {
    if (j.is_object()) {
        auto d = j.find("skeletonDataName"), s = j.find("initialSkinName");
        if (d != j.end() && s != j.end() && d->is_string() && s->is_string())
            out.emplace_back(d->get<std::string>(), s->get<std::string>());
        for (auto& [k, v] : j.items()) Skinned(v, out);
    } else if (j.is_array()) {
        for (auto& v : j) Skinned(v, out);
    }
}

TEST(AnimContent, EveryCharacterLookStartsWithASkinItsSkeletonHas) {
    std::vector<std::pair<std::string, std::string>> skinned;
    for (auto& e : fs::recursive_directory_iterator(kContent + "/prefabs"))
        if (e.path().extension() == ".json")
            Skinned(nlohmann::json::parse(*eng::File::ReadAll(e.path().string()), nullptr, false),
                    skinned);
    // A set, so a look used by several prefabs counts once. Two guests sharing a skin would bring
    // the size below 6.
    std::set<std::string> looks;
    for (const auto& [data, skin] : skinned) {
        auto d = Load(data);
        // Fatal, so a missing skeleton ends the test here before its skin is looked up through a
        // null pointer.
        ASSERT_TRUE(d) << data;
        EXPECT_TRUE(d->FindSkin(skin)) << data << " " << skin;
        if (data == "guest") looks.insert(skin);
    }
    EXPECT_EQ(looks.size(), 6u);  // Guest1..6 each drawn in its own look
}

}  // namespace
