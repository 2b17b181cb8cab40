// Every picture and animation a played level asks for is in the shipped content: in each
// restaurant the bot plays a late level, the coins are swiped up, then the guests are left to
// wait until they storm off, the clock runs out and the result screen shows; all the while
// what is drawn is checked against the atlases and every animation, skin and skeleton lookup
// against the skeletons (eng::ArtAudit).
#include <algorithm>

#include "engine/assets/ArtAudit.h"
#include "game/characters/BarController.h"
#include "game/config/DataManager.h"
#include "game/foods/Money.h"
#include "game/screens/BootedGameTestSupport.h"

namespace ct::testing {
namespace {

class BootedArt : public BootedGameTest, public ::testing::WithParamInterface<int> {
  protected:
    // Steps `seconds` of game time, checking what is drawn every few frames.
    void PlayWatching(double seconds) {
        int frame = 0;
        Until(seconds, [&] {
            if (++frame % 4 == 0) eng::ArtAudit::Of(w).Scan(w);
            return false;
        });
    }
    std::string Missing() {
        std::string out;
        for (const std::string& m : eng::ArtAudit::Of(w).missing()) out += "\n  " + m;
        return out;
    }
};

TEST_P(BootedArt, APlayedLevelAsksForNoMissingPictureOrAnimation) {
    const int rt = GetParam();
    const auto& levels =
        rt == 0 ? DataManager::Instance()._levelDic : DataManager::Instance()._levelDic2;
    // The last gold-target level no special failure ends early, so every guest may storm off
    // (and the bot, stopped, leaves a paid order or two behind).
    int last = 0;
    for (const auto& [id, l] : levels)
        if (l.targetType == 1 &&
            std::all_of(l.specialFail.begin(), l.specialFail.end(), [](int f) { return f < 0; }))
            last = id;
    ASSERT_GT(last, 0);
    eng::ArtAudit::Of(w).Clear();
    Command({{"cmd", "restaurant"}, {"index", rt}});
    PlayWatching(4);
    Command({{"cmd", "progress"}, {"level", last}});
    Command({{"cmd", "autoplay"}, {"on", true}});
    ASSERT_EQ(Command({{"cmd", "level"}, {"index", last}})["ok"], true);
    PlayWatching(45);  // orders served, coins collected
    Command({{"cmd", "autoplay"}, {"on", false}});
    // Coins on the counter, collected with a swipe along it.
    BarController* bar = BarController::Existing(w);
    ASSERT_TRUE(bar);
    ASSERT_TRUE(Until(60, [&] {
        return std::any_of(bar->_sceneMoneyList.begin(), bar->_sceneMoneyList.end(),
                           [](const auto& m) { return static_cast<bool>(m); });
    }));
    nlohmann::json path = nlohmann::json::array();
    for (float x = -12; x <= 10; x += 0.5f) path.push_back({x, -4.0f});
    ASSERT_EQ(Command({{"cmd", "swipe"}, {"world", path}})["ok"], true);
    PlayWatching(2);
    PlayWatching(110);  // nobody serves: the guests grow angry and leave
    EarnAndTimeOut(0);
    PlayWatching(3);
    if (CanClick("UIGame/RevivePanel/Panel/btnReviveClose"))
        Click("UIGame/RevivePanel/Panel/btnReviveClose");
    PlayWatching(6);  // the result screen and its effects
    EXPECT_TRUE(eng::ArtAudit::Of(w).missing().empty()) << Missing();
}

INSTANTIATE_TEST_SUITE_P(BothRestaurants, BootedArt, ::testing::Values(0, 1));

}  // namespace
}  // namespace ct::testing
