// Station names (also the keys of the player's saved unlock table, so the values never change),
// station working states and timer dial kinds.
#pragma once

namespace ct {

enum class CraftingName {
    LaJiTong = 0,
    YinLiao_KeLe = 1,
    YinLiao_ChengZhi = 2,
    RouBing = 3,
    XiangChang = 4,
    LuZao1 = 5,
    luZao2 = 6,
    TuoPan1 = 7,
    TuoPan2 = 8,
    MianBao = 9,
    XiaoChi_ShuTiao = 10,
    XiaoChi_ShuPian = 11,
    XiaoChi_JiKuai = 12,
    Qie_ShengCai = 13,
    Qie_PeiGen = 14,
    Qie_ZhiShi = 15,
    YinLiao_XiGuaZhi = 16,
    YinLiao_ChenZhi_2 = 17,
    YuanDanGao = 18,
    FangDanGao = 19,
    KaoXiang1 = 20,
    KaoXiang2 = 21,
    // 22 is not used
    TuoPan1_2 = 23,
    TuoPan2_2 = 24,
    BaiNaiYou = 25,
    HeiNaiYou = 26,
    XiaoChi_DanTa = 27,
    XiaoChi_TTQ = 28,
    XiaoChi_NJB = 29,
    Qie_CaoMei = 30,
    Qie_LanMei = 31,
    Qie_BingGan = 32,
    NaiCha = 33,
    ZhenZhu = 34,
};

enum class CraftingState { None = 0, InUse = 1, Place = 2 };
enum class TimerType { Normal = 0, Urgent = 1 };

// The upgrade id of a station kind: 0 for LaJiTong and anything outside 1..34.
int ReturnCraftingId(CraftingName name);
// The name as written in the code ("LuZao1"), "" for an unused value.
const char* CraftingNameText(CraftingName name);
bool IsCraftingName(int value);

}  // namespace ct
