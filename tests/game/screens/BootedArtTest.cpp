// Every picture a player can meet is drawn: the booted game is walked through its screens and
// a level, and at each stop nothing on screen is a magenta marker or a blank white rect.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/config/DataManager.h"
#include "game/screens/BootedGameTestSupport.h"
#include "game/screens/LevelGridItem.h"
#include "game/screens/UILevelList.h"
#include "support/ArtCheck.h"

namespace ct::testing {
namespace {

// Walks the booted game from stop to stop and asks ArtCheck for the faults of the whole world at
// each one. Open moves to the next screen and lets it settle, and ExpectAllDrawn then reports what
// is wrong there. A fault doesn't end the walk, so one run can list the faults of several stops.
// The first test plants known faults to prove that the check can find them, which gives an empty
// result elsewhere its meaning.
class BootedArt : public BootedGameTest {
  protected:
    ArtCheck art;

    void ExpectAllDrawn(const std::string& where) {
        // Each fault becomes its own failure, named after the stop where it was seen.
        for (const std::string& f : art.Faults(w)) ADD_FAILURE() << where << ": " << f;
    }
    void Open(const std::string& button, const std::string& screen) {
        // A failed ASSERT leaves only this helper, so the calling test still goes on to its next
        // step.
        ASSERT_TRUE(Until(3, [&] { return CanClick(button); })) << button;
        Click(button);
        ASSERT_TRUE(UntilOpen(screen, 3)) << screen;
        Advance(1);
    }
};

TEST_F(BootedArt, TheCheckSeesTheBakedAtlasesAndAMissingPicture) {
    // Guards against atlases that failed to load, without which the lookups below would say
    // little.
    ASSERT_GT(art.SpriteCount(), 400u);
    EXPECT_TRUE(art.Has("jinbi"));
    eng::Node* probe = w.CreateNode("Probe");
    probe->AddComponent<eng::SpriteRenderer>()->sprite = "no_such_picture";
    eng::Node* blank = w.CreateNode("Blank");
    blank->AddComponent<eng::RectTransform>()->SetSize({100, 100});
    // No sprite and no colour are set, so it would draw as a plain white rect.
    blank->AddComponent<eng::Image>();
    eng::Node* fill = w.CreateNode("Fill");
    fill->AddComponent<eng::RectTransform>()->SetSize({100, 100});
    fill->AddComponent<eng::Image>()->color = {0, 0, 0, 0.6f};  // a deliberate dark blocker
    const auto faults = art.Faults(w);
    // The count covers the whole booted world: the two planted faults must be the only ones, and
    // the dark fill must not be among them. It is an ASSERT because both entries are indexed next.
    ASSERT_EQ(faults.size(), 2u) << ::testing::PrintToString(faults);
    EXPECT_NE(faults[0].find("no_such_picture"), std::string::npos) << faults[0];
    EXPECT_NE(faults[1].find("Blank: a blank white rect"), std::string::npos) << faults[1];
}

TEST_F(BootedArt, EveryLevelListBadgeOfBothRestaurantsIsDrawn) {
    // The list shows a badge for the first station a level brings (never on level 1).
    for (int rt : {0, 1}) {
        auto* levels = DataManager::Instance().levelDic(rt);
        ASSERT_TRUE(levels && !levels->empty());
        for (const auto& [id, d] : *levels) {
            const auto& unlock = d.unlockCrafting;
            // Skips level 1, levels that bring no station and lists containing -1, since no badge
            // is expected for them.
            if (d.id == 1 || unlock.empty() ||
                std::find(unlock.begin(), unlock.end(), -1) != unlock.end())
                continue;
            // Only the first station counts: a list of {5, 7} would need the badge of 5 alone.
            const std::string badge = LevelGridItem::SpiteName(unlock.front());
            EXPECT_TRUE(!badge.empty() && art.Has(badge))
                << "restaurant " << rt << " level " << d.id << ": station " << unlock.front()
                << " has no badge (\"" << badge << "\")";
        }
    }
}

TEST_F(BootedArt, TheFirstLevelThePauseMenuTheMainScreenAndItsScreensShowOnlyDrawnArt) {
    // A new player starts in the first level.
    ASSERT_TRUE(Until(30, [this] { return level()->_gameState == EGameState::Playing; }));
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
    // The main screen being open isn't enough; the start button must also take clicks before the
    // screen is judged and the walk continues.
    ASSERT_TRUE(Until(10, [this] { return CanClick(kStart); })) << State()["screens"].dump();
    Advance(1);
    ExpectAllDrawn("main screen");
    Open(kStart, "UILevelList");
    ExpectAllDrawn("level list");
    // The list is closed first, since the restaurant button is on the main screen and Open waits
    // until it can be clicked.
    Click("UILevelList/Panel/CloseBtn");
    Advance(1);
    Open(kRestaurantBtn, "RestaurantUI");
    ExpectAllDrawn("restaurant list");
}

}  // namespace
}  // namespace ct::testing
