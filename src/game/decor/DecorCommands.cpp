/*
 * Connects the decoration to the control interface through one command and one state provider. The
 * command passes coins to the economy and replies with the resulting balance. The provider finds
 * the current restaurant's decoration controller on each snapshot and adds nothing when there is
 * none. Both lambdas keep a plain World pointer, so the World must outlive their use.
 */
#include "game/decor/DecorCommands.h"

#include <nlohmann/json.hpp>

#include "engine/control/ControlInterface.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "game/decor/DecorateController.h"
#include "game/decor/DecorateScenePoint.h"
#include "game/economy/NumericalValueManager.h"
#include "game/level/Restaurant.h"
#include "game/level/RestaurantCtrl.h"

namespace ct {

namespace {
// Null at whichever link is absent: no restaurant controller, no current restaurant, or a
// decoration part of another type.
DecorateController* Decoration(eng::World& w) {
    auto* rc = RestaurantCtrl::Existing(w);
    Restaurant* r = rc ? rc->currentRt.get() : nullptr;
    return r ? dynamic_cast<DecorateController*>(r->decorateCtrl()) : nullptr;
}
// The node's path from the World's root, as the tap and press commands take it.
std::string PathOf(const eng::Node& n, const eng::Node* root) {
    // Built from the leaf upwards, leaving out the root: a node C under B under A, with A below
    // the root, gives "A/B/C".
    std::string path = n.name;
    for (const eng::Node* p = n.parent(); p && p != root; p = p->parent())
        path = p->name + "/" + path;
    return path;
}
}  // namespace

void AddDecorCommands(eng::ControlInterface& control, eng::World& world) {
    eng::World* w = &world;
    control.SetCommand("decorate",
                       [w](const nlohmann::json& cmd, nlohmann::json& reply, std::string& err) {
                           // Makes this World the current one for code that asks for
                           // World::Current() during the command.
                           eng::WorldScope scope(*w);
                           auto it = cmd.find("coins");
                           auto* economy = NumericalValueManager::Existing(*w);
                           // The checks run in order, so a missing, fractional or negative amount
                           // is reported before a game that has not started. Zero is accepted.
                           if (it == cmd.end() || !it->is_number_integer() || it->get<int>() < 0) {
                               err = "\"coins\" needs a number from 0";
                               return false;
                           }
                           if (!economy) {
                               err = "the game has not started";
                               return false;
                           }
                           economy->RefreshDecorateCoin(it->get<int>());
                           reply["decorateCoin"] = economy->GetDecorateCoinNum();
                           return true;
                       });
    control.AddStateProvider([w](nlohmann::json& s) {
        DecorateController* d = Decoration(*w);
        if (!d) return;
        nlohmann::json points = nlohmann::json::array();
        // Point numbers start at 1, as GetPoint expects; a point whose component is gone is left
        // out, so the array position need not match "index".
        for (int i = 1; i <= d->PointCount(); ++i) {
            DecorateScenePoint* p = d->GetPoint(i);
            if (!p) continue;
            points.push_back({{"index", i},
                              {"path", PathOf(p->node(), w->root()) + "/Sprite"},
                              {"style", p->_currentType},
                              {"owned", d->GetUnlockData(i)},
                              {"sprite", p->FirstSprite()}});
        }
        auto* economy = NumericalValueManager::Existing(*w);
        // Read without storing the default group (a snapshot changes nothing).
        const auto& groups = d->Data().m_DecorateGroup;
        // Without a stored group the snapshot shows the default: 15 for restaurant 1, and 1 for
        // any other.
        auto g = groups.find(d->m_Id);
        s["decoration"] = {{"restaurant", d->m_Id},
                           {"group", g != groups.end() ? g->second
                                     : d->m_Id == 1    ? 15
                                                       : 1},
                           {"coins", economy ? economy->GetDecorateCoinNum() : 0},
                           {"keys", economy ? economy->GetDecorateBoxKey() : 0},
                           {"points", points}};
    });
}

}  // namespace ct
