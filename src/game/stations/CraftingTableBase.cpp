#include "game/stations/CraftingTableBase.h"

#include <nlohmann/json.hpp>

#include "engine/scene/Node.h"

namespace ct {

void CraftingTableBase::Load(const nlohmann::json& f) {
    id = f.value("id", id);
    rt = f.value("rt", rt);
    lv = f.value("lv", lv);
    if (auto it = f.find("craftingName"); it != f.end() && it->is_number_integer())
        craftingName = static_cast<CraftingName>(it->get<int>());
    if (auto it = f.find("targetPoints"); it != f.end() && it->is_array()) {
        targetPoints.clear();
        for (const auto& p : *it)
            if (p.is_array() && p.size() >= 2)
                targetPoints.push_back({p[0].get<float>(), p[1].get<float>(), 0});
    }
}

void CraftingTableBase::Init() {}

void CraftingTableBase::ResetCraftingTable() {
    StopAnimation();
    CloseCheckmarks();
}

}  // namespace ct
