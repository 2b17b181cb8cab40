// Every configuration table of the game, filled from the content package at start-up and read
// by the rest of the game. One per World (a World service), so a fresh World has empty tables.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/config/PkgInfo.h"
#include "game/config/TableRecords.h"

namespace ct {

class DataManager {
  public:
    // The tables of the current World.
    static DataManager& Instance();

    // Registration and the built-in sprite-name list. The text is the built-in asset
    // "foodSpriteName"; a missing or malformed list is logged and leaves the map as it was.
    void Init(const std::string& foodSpriteNameText);
    bool LoadFoodSpriteName(const std::string& text);

    bool LoadPkgJson(const PkgInfo& info);

    bool ReadLevelJson(const std::string& text, int rtIndex);
    bool ReadFoodJson(const std::string& text);
    bool ReadCraftingTableJson(const std::string& text);
    bool ReadGuestJson(const std::string& text, int rtIndex);
    bool ReadLevelBoxJson(const std::string& text);
    bool ReadPlaceBoxJson(const std::string& text);
    bool ReadDecorationGroupJson(const std::string& text);
    bool ReadDecorationItemJson(const std::string& text);
    bool ReadDecorationMissonJson(const std::string& text);
    bool ReadPrizeWhellJson(const std::string& text);
    bool ReadShopJson(const std::string& text);
    bool ReadShopBoxJson(const std::string& text);

    // The level and guest tables of a restaurant (0 or 1); null for any other number.
    std::map<int, LevelData>* levelDic(int restaurant);
    std::map<std::string, std::vector<GuestBehaviorData>>* guestLevelDic(int restaurant);

    std::map<int, LevelData> _levelDic;
    std::map<int, LevelData> _levelDic2;
    std::map<int, FoodData> foodDic;
    std::map<std::string, int> synthesisFoodsDic;  // sorted part list -> food id
    std::map<int, CraftingTableData> craftingTableDic;
    std::map<std::string, std::vector<GuestBehaviorData>> _guestLevelDic;
    std::map<std::string, std::vector<GuestBehaviorData>> _guestLevelDic2;
    std::map<int, BoxData> levelBoxDic;
    std::map<int, BoxData> placeBoxDic;
    std::map<int, DecorationGroupData> decorationGroupDic;
    std::map<int, DecorationItemData> decorationItemDic;
    std::map<int, DecorateMissonData> decorationMissonDic;
    std::map<int, PrizeWhellData> prizeWhellDataDic;
    std::map<int, ShopData> shopDic;
    std::map<int, ShopBoxData> shopBoxDic;
    std::map<std::string, int> foodSpriteNameDic;  // sprite name -> food id
};

}  // namespace ct
