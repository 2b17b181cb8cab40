/*
 * Fills the configuration tables by dispatching each named text of an unpacked package to the
 * reader registered for that name, and hands out the per-restaurant tables by number. The tables
 * belong to the current World, so one must exist before Instance is called. Init fills the
 * sprite-name map from its own text, while LoadPkgJson walks the package's list in file order and
 * goes on after a failure, so one bad table does not keep the others from loading.
 */
#include "game/config/DataManager.h"

#include <functional>

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace ct {

DataManager& DataManager::Instance() {
    return eng::World::Current()->Service<DataManager>();
}

void DataManager::Init(const std::string& foodSpriteNameText) {
    LoadFoodSpriteName(foodSpriteNameText);
}

bool DataManager::LoadPkgJson(const PkgInfo& info) {
    using Reader = std::function<bool(DataManager&, const std::string&)>;
    // Keys are the package's entry names and must match exactly, letter case included. Tables kept
    // per restaurant share one reader and differ in the number bound here.
    static const std::map<std::string, Reader> kReaders = {
        {"level", [](DataManager& d, const std::string& t) { return d.ReadLevelJson(t, 1); }},
        {"level2", [](DataManager& d, const std::string& t) { return d.ReadLevelJson(t, 2); }},
        {"food", &DataManager::ReadFoodJson},
        {"cr", &DataManager::ReadCraftingTableJson},
        {"guest", [](DataManager& d, const std::string& t) { return d.ReadGuestJson(t, 1); }},
        {"guest2", [](DataManager& d, const std::string& t) { return d.ReadGuestJson(t, 2); }},
        {"lbox", &DataManager::ReadLevelBoxJson},
        {"pbox", &DataManager::ReadPlaceBoxJson},
        {"deg", &DataManager::ReadDecorationGroupJson},
        {"dei", &DataManager::ReadDecorationItemJson},
        {"dem", &DataManager::ReadDecorationMissonJson},
        {"pw", &DataManager::ReadPrizeWhellJson},
        {"shop", &DataManager::ReadShopJson},
        {"shopBox", &DataManager::ReadShopBoxJson},
    };
    bool ok = true;
    for (const auto& name : info.list) {
        auto reader = kReaders.find(name);
        // An unknown name is logged but leaves the result true, so a package may carry entries
        // that have no reader here.
        if (reader == kReaders.end()) {
            eng::Log::Error("没有这个pkg解析:" + name);
            continue;
        }
        auto text = info.data.find(name);
        static const std::string kEmpty;
        if (!reader->second(*this, text == info.data.end() ? kEmpty : text->second)) {
            eng::Log::Error("解析出错:" + name);
            ok = false;
        }
    }
    return ok;
}

// Counts restaurants from 0, whereas the readers count from 1: what "level2" loads with rtIndex 2
// is returned for restaurant 1.
std::map<int, LevelData>* DataManager::levelDic(int restaurant) {
    if (restaurant == 0) return &_levelDic;
    if (restaurant == 1) return &_levelDic2;
    return nullptr;
}

std::map<std::string, std::vector<GuestBehaviorData>>* DataManager::guestLevelDic(int restaurant) {
    if (restaurant == 0) return &_guestLevelDic;
    if (restaurant == 1) return &_guestLevelDic2;
    return nullptr;
}

}  // namespace ct
