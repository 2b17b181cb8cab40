/*
 * Checks the upgrade id and the name text that belong to a station's number.
 */
#include <gtest/gtest.h>

#include "game/stations/CraftingName.h"

namespace {

using ct::CraftingName;

TEST(CraftingName, UpgradeIdsFollowTheStationTable) {
    struct Case {
        int value;
        int upgradeId;
        const char* name;
    };
    // Upgrade ids differ from the station numbers, as 5 gives 1 and 33 gives 15, and 0 isn't
    // unique: LaJiTong, 22, 35 and -1 share it.
    const Case cases[] = {
        {0, 0, "LaJiTong"},    {1, 3, "YinLiao_KeLe"},     {5, 1, "LuZao1"},      {6, 2, "luZao2"},
        {8, 6, "TuoPan2"},     {12, 10, "XiaoChi_JiKuai"}, {21, 13, "KaoXiang2"}, {22, 0, ""},
        {23, 17, "TuoPan1_2"}, {33, 15, "NaiCha"},         {34, 20, "ZhenZhu"},   {35, 0, ""},
        {-1, 0, ""},
    };
    for (const Case& c : cases) {
        auto n = static_cast<CraftingName>(c.value);
        EXPECT_EQ(ct::ReturnCraftingId(n), c.upgradeId) << c.value;
        EXPECT_STREQ(ct::CraftingNameText(n), c.name) << c.value;
    }
}

}  // namespace
