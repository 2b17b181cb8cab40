/*
 * Maps a station value to its written name and its upgrade id through one constant table. The
 * lookups check the value before indexing, so unknown numbers give "" or 0.
 */
#include "game/stations/CraftingName.h"

namespace ct {

namespace {
// A row's position is its CraftingName value, so rows must keep the enum's order and the unused
// value needs its placeholder.
struct Entry {
    const char* name;
    int upgradeId;
};
// Indexed by value; value 22 is not used.
const Entry kEntries[] = {
    {"LaJiTong", 0},
    {"YinLiao_KeLe", 3},
    {"YinLiao_ChengZhi", 3},
    {"RouBing", 7},
    {"XiangChang", 8},
    {"LuZao1", 1},
    {"luZao2", 2},
    {"TuoPan1", 6},
    {"TuoPan2", 6},
    {"MianBao", 9},
    {"XiaoChi_ShuTiao", 10},
    {"XiaoChi_ShuPian", 10},
    {"XiaoChi_JiKuai", 10},
    {"Qie_ShengCai", 4},
    {"Qie_PeiGen", 4},
    {"Qie_ZhiShi", 4},
    {"YinLiao_XiGuaZhi", 14},
    {"YinLiao_ChenZhi_2", 14},
    {"YuanDanGao", 21},
    {"FangDanGao", 22},
    {"KaoXiang1", 12},
    {"KaoXiang2", 13},
    {"", 0},
    {"TuoPan1_2", 17},
    {"TuoPan2_2", 17},
    {"BaiNaiYou", 23},
    {"HeiNaiYou", 24},
    {"XiaoChi_DanTa", 26},
    {"XiaoChi_TTQ", 26},
    {"XiaoChi_NJB", 26},
    {"Qie_CaoMei", 25},
    {"Qie_LanMei", 25},
    {"Qie_BingGan", 25},
    {"NaiCha", 15},
    {"ZhenZhu", 20},
};
constexpr int kCount = static_cast<int>(sizeof(kEntries) / sizeof(kEntries[0]));
}  // namespace

// Accepts 0 to 21 and 23 to 34. Worth asking before casting a number from data to CraftingName.
bool IsCraftingName(int v) {
    return v >= 0 && v < kCount && v != 22;
}

// Several stations can share one id: values 1 and 2 both give 3.
int ReturnCraftingId(CraftingName name) {
    int v = static_cast<int>(name);
    if (v < 1 || v > 34) return 0;
    return kEntries[v].upgradeId;
}

const char* CraftingNameText(CraftingName name) {
    int v = static_cast<int>(name);
    return IsCraftingName(v) ? kEntries[v].name : "";
}

}  // namespace ct
