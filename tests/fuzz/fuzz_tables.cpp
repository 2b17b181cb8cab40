// The table readers and the package dispatch: the first byte picks a reader, the rest is its
// text. Any text is read or refused with a logged message; nothing crashes.
#include <cstdint>
#include <string>

#include "engine/scene/World.h"
#include "game/config/DataManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    eng::World world({.echoLog = false});
    auto& dm = ct::DataManager::Instance();
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    static const char* kNames[] = {"level", "level2", "food", "cr",  "guest", "guest2", "lbox",
                                   "pbox",  "deg",    "dei",  "dem", "pw",    "shop",   "shopBox"};
    const unsigned pick = data[0] % 16;
    if (pick < 14) {
        ct::PkgInfo info;
        info.list = {kNames[pick], kNames[pick]};  // twice: the second pass meets repeated ids
        info.data[kNames[pick]] = text;
        info.size = 2;
        dm.LoadPkgJson(info);
    } else if (pick == 14) {
        dm.LoadFoodSpriteName(text);
    } else {
        dm.ReadFoodJson(text);
        dm.ReadLevelBoxJson(text);
    }
    for (const auto& [parts, id] : dm.synthesisFoodsDic)
        if (!dm.foodDic.count(id) || dm.foodDic.at(id).compositeId != parts) __builtin_trap();
    for (const auto& [key, guests] : dm._guestLevelDic)
        for (const auto& g : guests) (void)g.GetDemandIds();
    return 0;
}
