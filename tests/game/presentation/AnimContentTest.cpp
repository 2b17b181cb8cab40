// Every skeleton under content/anim parses, every skeleton a prefab names is there, and each
// has the animations and skins the game plays on it.
#include <gtest/gtest.h>

#include <filesystem>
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

std::shared_ptr<const eng::SkeletonData> Load(const std::string& name) {
    auto text = eng::File::ReadAll(kContent + "/anim/" + name + ".json");
    return text ? eng::ParseSkeletonData(*text, name) : nullptr;
}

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
    for (auto& e : fs::recursive_directory_iterator(kContent + "/prefabs"))
        if (e.path().extension() == ".json")
            Named(nlohmann::json::parse(*eng::File::ReadAll(e.path().string()), nullptr, false),
                  named);
    ASSERT_FALSE(named.empty());
    for (const std::string& n : named) EXPECT_TRUE(Load(n)) << n << " is named by a prefab";
    for (auto& e : fs::directory_iterator(kContent + "/anim")) {
        if (e.path().extension() == ".json") {
            EXPECT_TRUE(Load(e.path().stem().string())) << e.path();
        }
    }
}

TEST(AnimContent, SkeletonsHaveWhatTheGamePlays) {
    struct Case {
        std::string skeleton;
        std::vector<std::string> animations, skins;
    };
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
         {"walk", "steady", "zuo", "diancan", "diancanwan", "bukaixin_steady", "shengqi_steady"},
         {"guest_1", "guest_2", "guest_3", "guest_4", "guest_5", "guest_6"}},
        {"zhushou", {"walk", "steady", "work", "win", "lose"}, {}},
        {"qiandui", {"jinbi", "jinyinbi"}, {}},
        {"qipao", {"fanshu"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skeleton);
        auto d = Load(c.skeleton);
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
    ASSERT_EQ(open->events.size(), 1u);
    EXPECT_FLOAT_EQ(open->events[0].time, 0.5f);
    EXPECT_EQ(open->events[0].name(), "tanchu");
    // A served guest leaves when its happy hop ends; it lasts what the guest waits without it.
    auto guest = Load("guest");
    EXPECT_FLOAT_EQ(guest->FindAnimation("diancanwan")->duration, 0.8f);
    EXPECT_FLOAT_EQ(guest->FindAnimation("diancan")->duration, 0.5f);
    // A guest sets up its order when the bubble's writing ends: as long as it waits without it.
    EXPECT_FLOAT_EQ(Load("qipao")->FindAnimation("fanshu")->duration, ct::Guest().orderWriteTime);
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
    std::set<std::string> looks;
    for (const auto& [data, skin] : skinned) {
        auto d = Load(data);
        ASSERT_TRUE(d) << data;
        EXPECT_TRUE(d->FindSkin(skin)) << data << " " << skin;
        if (data == "guest") looks.insert(skin);
    }
    EXPECT_EQ(looks.size(), 6u);  // Guest1..6 each drawn in its own look
}

}  // namespace
