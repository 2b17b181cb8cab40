// What a rewarded video pays for, and the other ad kinds callers name. The SDK receives a
// reward type as its decimal text (the video's "scene").
#pragma once

namespace ct {

enum class RewardTypeEnum : int {
    noset = -1,  // no request pending
    MoneyDeficit = 1,
    Hyposthenia = 2,
    DoubleGold = 3,
    Resurrection = 4,
    FreeDiamond = 5,
    StoreDiamond = 6,
    PrizeWhell = 7,
    DecorateLock = 8,
    TrebleGold = 9,
    Upgrade = 10,
};

enum class AdsTypeEnum : int { Interstitial = 0, Reward = 1, Banner = 2 };
enum class InterstitialTypeEnum : int { noset = -1 };
enum class IntersPageTypeEnum : int { noset = -1 };

// Only these reward types pay anything.
constexpr bool IsPayableRewardType(int type) {
    return type >= 1 && type <= 10;
}

}  // namespace ct
