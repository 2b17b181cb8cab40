// The gold and diamond offers opened from the decoration screen's currency bars, in the booted
// game: each pays into the bar it was opened from, and the bar's plus button comes back.
#include "engine/ui/Text.h"
#include "engine/ui/UiClick.h"
#include "game/economy/GameConfig.h"
#include "game/screens/BootedGameTestSupport.h"

namespace ct::testing {
namespace {

using nlohmann::json;

class BootedDecorationOffers : public BootedGameTest {
  protected:
    static constexpr const char* kDecorateBtn =
        "UIMain/basePanel/interactionPanel/interactionBottomModel/decorateBtn";
    static constexpr const char* kFirstMission = "UIDecorate/TaskPanel/Tasks/Task2/Lock";

    // A player past the level that opens decorating, a mission's detail open.
    void ToDetailPanel() {
        ASSERT_EQ(Command({{"cmd", "progress"}, {"level", 4}})["ok"], true);
        ASSERT_EQ(Command({{"cmd", "restaurant"}, {"index", 1}})["ok"], true);
        Advance(4);
        ASSERT_EQ(Command({{"cmd", "restaurant"}, {"index", 0}})["ok"], true);
        // Coins for a mission, so its style view opens.
        ASSERT_EQ(Command({{"cmd", "decorate"}, {"coins", 2}})["ok"], true);
        ASSERT_TRUE(Until(10, [this] { return CanClick(kDecorateBtn); }));
        Click(kDecorateBtn);
        ASSERT_TRUE(UntilOpen("UIDecorate", 2));
        ASSERT_TRUE(Until(2, [this] { return CanClick(kFirstMission); }));
        Click(kFirstMission);
        Advance(0.5);
    }
    std::string UiText(const std::string& path) {
        eng::Node* n = eng::FindUi(w, path);
        eng::Text* t = n ? n->GetComponent<eng::Text>() : nullptr;
        return t ? t->text : "(no text at " + path + ")";
    }
};

TEST_F(BootedDecorationOffers, EachBarsOfferPaysIntoTheBarAndItsPlusButtonComesBack) {
    ToDetailPanel();
    struct Case {
        const char* bar;
        const char* offer;
        const char* close;
    } cases[] = {{"GoldBar", "UINotEnoughGold", "closeGoldBtn"},
                 {"DiamondBar", "UINotEnoughDiamond", "closeDiaBtn"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bar);
        const std::string plus = std::string("UIDecorate/DetailPanel/") + c.bar + "/PlusBtn";
        const std::string text = std::string("UIDecorate/DetailPanel/") + c.bar + "/Text";
        ASSERT_TRUE(Until(2, [&] { return CanClick(plus); })) << State()["screens"].dump();
        const bool gold = std::string(c.bar) == "GoldBar";
        const int before = gold ? economy()->GetGoldNum() : economy()->GetDiamondNum();

        // Closed at once: the plus button is back.
        Click(plus);
        ASSERT_TRUE(IsOpen(c.offer));
        Click(std::string(c.offer) + "/hintPanel/" + c.close);
        ASSERT_FALSE(IsOpen(c.offer));
        EXPECT_TRUE(Until(1, [&] { return CanClick(plus); })) << "the plus button comes back";

        // Its video watched: the bar counts up to the new total, and the button is back.
        Click(plus);
        ASSERT_TRUE(IsOpen(c.offer));
        Click(std::string(c.offer) + "/hintPanel/videoBtn");
        ASSERT_TRUE(Until(40, [&] { return !IsOpen(c.offer); }));
        const int after = gold ? economy()->GetGoldNum() : economy()->GetDiamondNum();
        EXPECT_EQ(after, before + (gold ? GameConfig().rewardGold : GameConfig().rewardDiamond));
        EXPECT_EQ(UiText(text), std::to_string(after)) << "the bar shows what was paid";
        EXPECT_TRUE(Until(1, [&] { return CanClick(plus); }));
    }
}

}  // namespace
}  // namespace ct::testing
