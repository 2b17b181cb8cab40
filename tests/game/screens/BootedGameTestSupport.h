// The whole game booted headless from the build's assets, driven as a player drives it: clicks
// on screen buttons by name through the control interface (the real hit testing), taps, and
// reads of its snapshot. Content the loops rely on is set as fixtures once the game is up.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/control/ControlInterface.h"
#include "engine/control/InputCommands.h"
#include "engine/io/File.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiClick.h"
#include "game/boot/GameBoot.h"
#include "game/boot/GameManager.h"
#include "game/config/DataManager.h"
#include "game/config/JsonPackage.h"
#include "game/economy/NumericalValueManager.h"
#include "game/level/SceneController.h"
#include "game/save/DB.h"
#include "game/save/UserData.h"
#include "game/save/tbl_user.h"
#include "support/RealTime.h"
#include "support/TempDir.h"

namespace ct::testing {

class BootedGameTest : public ::testing::Test {
  protected:
    // Every level guide, the extra-rule notices, the full-counter and trash-can guides, the
    // drink-upgrade, decoration and new-restaurant guides: what a returning player's device
    // record lists.
    static std::vector<int> AllGuidesDone() {
        return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18};
    }

    // Tables of the built-in package to replace before the game boots, by entry name ("shop").
    virtual void Fixture(std::map<std::string, std::string>& /*tables*/) {}
    // Other files of the assets to change (scene prefabs), given the copy's folder.
    virtual bool ChangesFiles() const { return false; }
    virtual void FixtureFiles(const std::string& /*assetsDir*/) {}

    // The build's assets, with the package's tables as Fixture leaves them.
    std::string FixtureAssets() {
        namespace fs = std::filesystem;
        const std::string built = std::string(CT_BINARY_DIR) + "/assets";
        // The package of the newest version the build made (the one the game loads).
        int version = 0;
        std::error_code ec;
        for (const auto& d : fs::directory_iterator(built + "/zh_android/pkg", ec))
            version = std::max(version, std::atoi(d.path().filename().string().c_str()));
        const std::string pkgFile = "zh_android/pkg/" + std::to_string(version) + "/pkg.data";
        auto bytes = eng::File::ReadAll(built + "/" + pkgFile);
        if (!bytes) return built;
        auto plain = LZMA4::Decompress(*bytes);
        auto pkg = plain ? JsonPackage::GetJsonFromPkg(*plain) : std::nullopt;
        if (!pkg) return built;
        std::map<std::string, std::string> tables(pkg->data.begin(), pkg->data.end());
        Fixture(tables);
        if (tables == pkg->data && !ChangesFiles()) return built;
        std::vector<std::pair<std::string, std::string>> entries;
        for (const std::string& name : pkg->list) entries.emplace_back(name, tables[name]);
        for (const auto& [name, text] : tables)
            if (!pkg->data.count(name)) entries.emplace_back(name, text);
        fs::copy(built, assets_.path(), fs::copy_options::recursive);
        auto packed = LZMA4::Compress(JsonPackage::WritePkg(pkg->pkgver, entries));
        EXPECT_TRUE(packed && eng::File::WriteAtomic(assets_.File(pkgFile), *packed));
        FixtureFiles(assets_.path());
        return assets_.path();
    }

    void SetUp() override {
        StartupSettings s;
        s.persistentDataPath = data_.path();
        s.streamingAssetsPath = FixtureAssets();
        s.seededGuid = true;
        ASSERT_TRUE(BootGame(w, s));
        scope_ = std::make_unique<eng::WorldScope>(w);
        control = std::make_unique<eng::ControlInterface>(w);
        eng::AddInputCommands(*control, w);
        AddGameCommands(*control, w);
        ASSERT_TRUE(eng::test::StepUntilReal(
            w,
            [this] {
                auto* gm = GameManager::Existing(w);
                auto* sc = SceneController::Existing(w);
                return gm && gm->startupFinished && sc && sc->GameState() == EGameState::Start;
            },
            20));
        UserData::inst()->set_NoviceGuide(AllGuidesDone());
    }

    nlohmann::json Command(const nlohmann::json& cmd) {
        return nlohmann::json::parse(control->HandleLine(cmd.dump()));
    }
    // A click by path through the control interface; the frame after it has run.
    void Click(const std::string& path) {
        nlohmann::json r = Command({{"cmd", "click"}, {"ui", path}});
        ASSERT_EQ(r["ok"], true) << r.dump();
        Advance(2.0 / 60);
    }
    bool CanClick(const std::string& path) {
        const nlohmann::json buttons = State()["screens"]["buttons"];
        for (const auto& b : buttons)
            if (b == path) return true;
        return false;
    }
    void Advance(double seconds) {
        nlohmann::json r = Command({{"cmd", "advance"}, {"seconds", seconds}});
        ASSERT_EQ(r["ok"], true) << r.dump();
    }
    nlohmann::json State() { return Command({{"cmd", "state"}})["state"]; }
    nlohmann::json Open() { return State()["screens"]["open"]; }
    bool IsOpen(const std::string& screen) {
        const nlohmann::json open = Open();
        for (const auto& s : open)
            if (s == screen) return true;
        return false;
    }
    // Steps until pred holds, up to `seconds` of game time.
    bool Until(double seconds, const std::function<bool()>& pred) {
        return w.RunUntil(static_cast<int>(seconds * 60), pred);
    }
    bool UntilOpen(const std::string& screen, double seconds = 10) {
        return Until(seconds, [&] { return IsOpen(screen); });
    }

    SceneController* level() { return SceneController::Instance(w); }
    NumericalValueManager* economy() { return NumericalValueManager::Instance(w); }
    tbl_user* user() { return DB::inst()->user.get(); }

    // The coins of the level collected (what tapping the counter's coin piles adds up to),
    // then the clock runs out: the level is judged as its gold says.
    void EarnAndTimeOut(float gold) {
        if (gold > 0) level()->RefreshGold(gold);
        level()->_levelTime = 0.02f;
        Advance(3.0 / 60);
    }
    void WinLevel() {
        float target = level()->_targetType == 1 ? level()->_targetGold : 0;
        if (level()->_targetType != 1) level()->_currentGuestCount = 0;
        EarnAndTimeOut(target);
    }

    // Main screen paths.
    static constexpr const char* kStart =
        "UIMain/basePanel/interactionPanel/interactionBottomModel/baseStartBtn";
    static constexpr const char* kLevelUpBtn =
        "UIMain/basePanel/interactionPanel/interactionBottomModel/levelUpBtn";
    static constexpr const char* kRestaurantBtn =
        "UIMain/basePanel/interactionPanel/interactionBottomModel/restanurantBtn";
    static constexpr const char* kPowerPlus =
        "UIMain/basePanel/basicsTopModel/heartDisplay/powerRecoverBtn";
    static constexpr const char* kListStart = "UILevelList/Panel/StartBtn";

    // From the main screen through the level list into the level, as a player starts one.
    void EnterLevelFromMain() {
        ASSERT_TRUE(Until(2, [this] { return CanClick(kStart); })) << State()["screens"].dump();
        Click(kStart);
        ASSERT_TRUE(IsOpen("UILevelList"));
        Click(kListStart);
        ASSERT_TRUE(IsOpen("UILoading"));
        ASSERT_TRUE(Until(10, [this] { return level()->GameState() == EGameState::Playing; }));
    }

    // The upgrade screen from the main screen, its cards slid in; a card of its snapshot by id.
    void OpenUpgradeScreen() {
        Click(kLevelUpBtn);
        ASSERT_TRUE(UntilOpen("UILevelUp", 2));
        Advance(0.7);  // the cards slide in
    }
    nlohmann::json Card(int id) {
        const nlohmann::json cards = State()["screens"]["levelUp"]["cards"];
        for (const auto& c : cards)
            if (c["id"] == id) return c;
        return nlohmann::json();
    }

    // An interface element's text, and whether it is shown, by its path.
    std::string UiText(const std::string& path) {
        eng::Node* n = eng::FindUi(w, path);
        auto* t = n ? n->GetComponent<eng::Text>() : nullptr;
        return t ? t->text : std::string();
    }
    bool UiShown(const std::string& path) {
        eng::Node* n = eng::FindUi(w, path);
        return n && n->activeInHierarchy();
    }

    // Back on the main screen, the notices that come up there one after another (some a moment
    // after it opens) are closed and the wheel's first opening is spun, until the start button
    // has been in reach for three seconds (looked at every tenth frame).
    bool UntilMainSettles(double seconds = 40) {
        int frame = 0, quiet = 0;
        return Until(seconds, [this, &frame, &quiet] {
            if (++frame % 10) return false;
            bool closed = false;
            for (const char* close : {"RtNewTipsUI/Panel/CloseBtn", "UIInfinitePower/nextBtn",
                                      "UIPrizeWhell/Panel/startBtn", "UIPrizeWhell/Panel/closeBtn"})
                if (CanClick(close)) {
                    Click(close);
                    closed = true;
                }
            quiet = closed || !CanClick(kStart) ? 0 : quiet + 1;
            return quiet >= 18;
        });
    }

    eng::test::TempDir data_, assets_;
    eng::World w{{.seed = 7, .echoLog = false}};
    std::unique_ptr<eng::WorldScope> scope_;
    std::unique_ptr<eng::ControlInterface> control;
};

}  // namespace ct::testing
