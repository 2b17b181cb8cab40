// What the player record needs of the configuration tables. Start-up fills it from the data
// manager once the content package has loaded; the record never reads the tables itself.
#pragma once

#include <cstddef>
#include <vector>

namespace ct {

struct UserTables {
    // One food of the food table (DataManager.foodDic, FoodData), in table order.
    struct Food {
        int id = 0;             // FoodData.id
        size_t priceCount = 0;  // FoodData.priceAry.size(): a food level exists only above 1
    };
    // One station kind of the station table (DataManager.craftingTableDic, CraftingTableData).
    struct Station {
        int id = 0;                  // CraftingTableData.id
        int maxLevel = 0;            // CraftingTableData.maxLevel
        std::vector<int> foodIdAry;  // CraftingTableData.foodIdAry: foods that follow its level
    };

    std::vector<Food> foods;
    std::vector<Station> stations;
    std::vector<int> restaurants;  // DataManager.shopDic: ShopData.id of every restaurant, in order
    std::vector<int> craftingNames;  // every CraftingName value, ascending
    // Per restaurant index with a level table: its last level number (0 when it has none).
    std::vector<int> lastLevels;

    const Station* FindStation(int id) const {
        for (const auto& s : stations)
            if (s.id == id) return &s;
        return nullptr;
    }
};

}  // namespace ct
