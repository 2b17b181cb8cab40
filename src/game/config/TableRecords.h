// The records of the configuration tables, one per package table row, and the constants used
// across the game. Field names are the tables' own keys.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ct {

struct Const {
    static constexpr const char* LevelKeyPrefix = "level_";
    static constexpr int MaxOrderCount = 4;
    static constexpr float TipRatio = 0.8f;
    static constexpr float TimeBiasRatio = 0.3f;
    static constexpr int DecorateCoin = 1;
    static constexpr int GUIDCOOKTIME = 2;
};

struct LevelData {
    int id = 0;
    int clearanceTime = 0;
    int barCounterNum = 0;
    int targetNum = 0;
    int targetAmount = 0;
    int targetType = 0;
    std::vector<int> specialFail;
    int rewardGlod = 0;
    int rewardDiamonds = 0;
    int rewardDecorate = 0;
    std::vector<int> unlockCrafting;
    std::vector<int> targetNumKey;
    std::vector<int> targetAmountKey;
    int hardType = 0;
    bool operator==(const LevelData&) const = default;
};

struct FoodData {
    int id = 0;
    std::vector<int> priceAry;
    std::string compositeId;
    // Puts the part ids in text order so an assembled dish is found by its parts in any order.
    void CompositeIdSort();
    bool operator==(const FoodData&) const = default;
};

struct CraftingTableData {
    int id = 0;
    std::string name;
    std::vector<int> upGoldAry;
    std::vector<int> upDiamondsAry;
    std::vector<int> upTimeAry;
    std::vector<int> makeTimeAry;
    int maxLevel = 0;
    std::vector<int> foodIdAry;
    std::string iconName;

    // Whether a card at upgrade index `lv` (stored level - 1) can go no higher: a card counts
    // maxLevel upgrades, so stored levels run from 1 to maxLevel + 1; a missing price is the top
    // as well, never a free level.
    bool AtTop(int lv) const { return lv >= maxLevel || lv >= static_cast<int>(upGoldAry.size()); }
    bool operator==(const CraftingTableData&) const = default;
};

struct GuestBehaviorData {
    int id = 0;
    int imageId = 0;
    std::string demandId;
    int timeInterval = 0;
    int waitTime = 0;
    int specialType = 0;
    // The ordered food ids; none when the guest orders nothing.
    std::optional<std::vector<int>> GetDemandIds() const;
    GuestBehaviorData Clone() const { return *this; }
    bool operator==(const GuestBehaviorData&) const = default;
};

struct BoxData {
    int id = 0;
    int consumeNum = 0;
    std::string levelCondition;
    std::vector<int> rewardGold;
    std::vector<int> rewardDiamond;
    std::vector<float> rewardPower;
    std::string propIdNum;
    std::vector<int> propId;   // derived from propIdNum
    std::vector<int> propNum;  // derived from propIdNum
    // Splits "id-count,id-count" into propId and propNum. False on a piece without "-".
    bool SetProp();
    bool operator==(const BoxData&) const = default;
};

struct DecorationGroupData {
    int id = 0;
    int shopType = 0;
    std::string describe;
    std::vector<int> decorateItemId;
    bool operator==(const DecorationGroupData&) const = default;
};

struct DecorationItemData {
    int id = 0;
    std::string iconName;
    int goldCoins = 0;
    int type = 0;
    bool operator==(const DecorationItemData&) const = default;
};

struct DecorateMissonData {
    int id = 0;
    int unlockStar = 0;
    std::string describe;
    int positionId = 0;
    std::vector<int> describeId;
    int cameraSize = 0;
    bool operator==(const DecorateMissonData&) const = default;
};

struct PrizeWhellData {
    int id = 0;
    int type = 0;
    int num = 0;
    float proportion = 0;
    bool operator==(const PrizeWhellData&) const = default;
};

struct ShopData {
    int id = 0;
    int name = 0;
    int unLockCon = 0;
    int hintCon = 0;
    std::vector<int> rewardCon;
    std::vector<int> boxId;
    bool operator==(const ShopData&) const = default;
};

struct ShopBoxData {
    int id = 0;
    int type = 0;
    int glod = 0;
    int gem = 0;
    int propsType = 0;
    int propsNum = 0;
    bool operator==(const ShopBoxData&) const = default;
};

struct FoodsSpriteName {
    std::string name;
    int id = 0;
};

}  // namespace ct
