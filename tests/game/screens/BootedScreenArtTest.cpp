// Every picture a player meets between levels is drawn: the booted game is walked through the
// first level, its menus, the main screen and the screens it opens, and at each stop nothing
// drawn is a missing sprite (a magenta marker) or a blank white rect (eng::ArtAudit, the same
// audit the played-level art test uses).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/assets/ArtAudit.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/config/DataManager.h"
#include "game/screens/BootedGameTestSupport.h"
#include "game/screens/lists/LevelGridItem.h"
#include "game/screens/lists/UILevelList.h"

namespace ct::testing {
namespace {

class BootedScreenArt : public BootedGameTest {
  protected:
    void ExpectAllDrawn(const std::string& where) {
        eng::ArtAudit& audit = eng::ArtAudit::Of(w);
        audit.Clear();
        audit.Scan(w);
        for (const std::string& f : audit.missing()) ADD_FAILURE() << where << ": " << f;
    }
    void Open(const std::string& button, const std::string& screen) {
        ASSERT_TRUE(Until(3, [&] { return CanClick(button); })) << button;
        Click(button);
        ASSERT_TRUE(UntilOpen(screen, 3)) << screen;
        Advance(1);
    }
};

TEST_F(BootedScreenArt, TheAuditSeesABlankWhiteRectButNotADeliberateFill) {
    ASSERT_TRUE(Until(30, [this] { return level()->GameState() == EGameState::Playing; }));
    eng::Node* canvas = w.root()->FindDeep("Canvas");
    ASSERT_TRUE(canvas);
    eng::Node* blank = w.CreateNode("Blank", canvas);
    blank->AddComponent<eng::RectTransform>()->SetSize({100, 100});
    blank->AddComponent<eng::Image>();
    eng::Node* fill = w.CreateNode("Fill", canvas);
    fill->AddComponent<eng::RectTransform>()->SetSize({100, 100});
    fill->AddComponent<eng::Image>()->color = {0, 0, 0, 0.6f};  // a deliberate dark blocker
    eng::ArtAudit& audit = eng::ArtAudit::Of(w);
    audit.Clear();
    audit.Scan(w);
    EXPECT_EQ(audit.missing(), (std::set<std::string>{"blank white rect at Main/Canvas/Blank"}));
}

TEST_F(BootedScreenArt, EveryLevelListBadgeOfBothRestaurantsIsDrawn) {
    // The list shows a badge for the first station a level brings (never on level 1).
    for (int rt : {0, 1}) {
        auto* levels = DataManager::Instance().levelDic(rt);
        ASSERT_TRUE(levels && !levels->empty());
        for (const auto& [id, d] : *levels) {
            const auto& unlock = d.unlockCrafting;
            if (d.id == 1 || unlock.empty() ||
                std::find(unlock.begin(), unlock.end(), -1) != unlock.end())
                continue;
            const std::string badge = LevelGridItem::SpiteName(unlock.front());
            EXPECT_TRUE(!badge.empty() && eng::SpriteAtlases::Of(w).Has(badge))
                << "restaurant " << rt << " level " << d.id << ": station " << unlock.front()
                << " has no badge (\"" << badge << "\")";
        }
    }
}

TEST_F(BootedScreenArt, TheFirstLevelThePauseMenuTheMainScreenAndItsScreensShowOnlyDrawnArt) {
    // A new player starts in the first level.
    ASSERT_TRUE(Until(30, [this] { return level()->GameState() == EGameState::Playing; }));
    Advance(10);
    ExpectAllDrawn("first level");
    Click("UIGame/TopBar/btnPause");
    Advance(0.5);
    ExpectAllDrawn("pause menu");
    Click("UIGame/PausePanel/Panel/btnQuit");
    Advance(0.3);
    ExpectAllDrawn("quit panel");
    Click("UIGame/QuitPanel/Panel/btnQuitYes");
    ASSERT_TRUE(UntilOpen("UIMain", 15));
    ASSERT_EQ(Command({{"cmd", "progress"}, {"level", 8}})["ok"], true);
    ASSERT_TRUE(Until(10, [this] { return CanClick(kStart); })) << State()["screens"].dump();
    Advance(1);
    ExpectAllDrawn("main screen");
    Open(kStart, "UILevelList");
    ExpectAllDrawn("level list");
    Click("UILevelList/Panel/CloseBtn");
    Advance(1);
    Open(kRestaurantBtn, "RestaurantUI");
    ExpectAllDrawn("restaurant list");
}

}  // namespace
}  // namespace ct::testing
