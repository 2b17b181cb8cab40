/*
 * Turns the child names read from the prefab into references, then passes restaurant-wide calls on
 * to its decoration and strolling-guest parts. Load only stores names and must run before Awake,
 * where Resolve looks them up. Both parts are optional: without them the forwarding calls do
 * nothing, and SetStandPoint returns null.
 */
#include "game/level/Restaurant.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "engine/nav/NavSurface.h"
#include "engine/scene/JsonFields.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "game/level/RestaurantParts.h"
#include "game/stations/CraftingTableBase.h"

namespace ct {

namespace {
// Depth-first search: a node's own components come before its children, and the first match wins.
// It returns the Component rather than the interface so that the result can be held in a Ref; the
// accessors below cast it back.
template <class I>
eng::Component* FindImplementer(const eng::Node& n) {
    for (auto& c : n.components())
        if (!c->IsDestroyed() && dynamic_cast<I*>(c.get())) return c.get();
    for (auto& ch : n.children())
        if (auto* found = FindImplementer<I>(*ch)) return found;
    return nullptr;
}
}  // namespace

void Restaurant::Load(const nlohmann::json& f) {
    eng::json_fields::Read(f, "rtIndex", rtIndex);
    eng::json_fields::Read(f, "path", pathName_);
    eng::json_fields::Read(f, "playerInitialPos", initialPosName_);
    eng::json_fields::Read(f, "middleTable", middleTableName_);
    eng::json_fields::Read(f, "men", menName_);
    eng::Json::ReadStringList(f, "craftingTable", tableNames_);
    eng::Json::ReadStringList(f, "assistantPoint", assistantNames_);
}

void Restaurant::Awake() {
    Resolve();
}

void Restaurant::Resolve() {
    eng::Node& n = node();
    // An empty name is an unused field and stays silent; a name that matches no child is logged.
    // Both give null.
    auto find = [&](const std::string& p) -> eng::Node* {
        if (p.empty()) return nullptr;
        eng::Node* c = n.Find(p);
        if (!c) eng::Log::Error("Restaurant " + n.name + ": no child \"" + p + "\"");
        return c;
    };
    // Cleared before filling, so resolving again replaces the entries instead of doubling them.
    craftingTable.clear();
    for (auto& name : tableNames_) {
        eng::Node* c = find(name);
        auto* t = c ? c->GetComponent<CraftingTableBase>() : nullptr;
        // A station whose class is not registered keeps its place as an empty slot, so the
        // order of the others does not shift.
        craftingTable.emplace_back(t);
    }
    assistantPoint.clear();
    for (auto& name : assistantNames_) assistantPoint.emplace_back(find(name));
    playerInitialPos = find(initialPosName_);
    middleTable = find(middleTableName_);
    // Looked up without `find`, so a missing child is not logged.
    men = menName_.empty() ? nullptr : n.Find(menName_);
    eng::Node* floor = find(pathName_);
    path = floor ? floor->GetComponent<eng::NavSurface>() : nullptr;
    if (floor && !path) eng::Log::Error("Restaurant " + n.name + ": no NavSurface on " + pathName_);
    decorate_ = FindImplementer<IRestaurantDecorate>(n);
    stroll_ = FindImplementer<IRestaurantStrollGuests>(n);
}

// Casting a null pointer gives null, so this also covers a part that was not found or has since
// been destroyed.
IRestaurantDecorate* Restaurant::decorateCtrl() const {
    return dynamic_cast<IRestaurantDecorate*>(decorate_.get());
}
IRestaurantStrollGuests* Restaurant::strollGuestCtrl() const {
    return dynamic_cast<IRestaurantStrollGuests*>(stroll_.get());
}

// Empty slots are skipped; null means this restaurant has no such station.
CraftingTableBase* Restaurant::FindCraftingTable(int name) const {
    for (auto& t : craftingTable)
        if (t && static_cast<int>(t->craftingName) == name) return t.get();
    return nullptr;
}

void Restaurant::InitRestaurant() {
    if (auto* d = decorateCtrl()) d->EnterDecorate(rtIndex);
    if (auto* s = strollGuestCtrl()) s->InitStrollGuests();
    // The navigation surface is built last, after the decoration has been entered and the guests
    // initialised.
    if (path) path->Build();
}

// The parts close in the reverse order of InitRestaurant, and before the node that holds them is
// destroyed.
void Restaurant::CloseThis() {
    if (auto* s = strollGuestCtrl()) s->CloseStrollGuests();
    if (auto* d = decorateCtrl()) d->LeaveDecorate();
    world().Destroy(&node());
}

void Restaurant::RefreshDecorateSceneGuest() {
    if (auto* s = strollGuestCtrl()) s->RefreshDecorateSceneGuest();
}
void Restaurant::RecycleAllStrollGuest() {
    if (auto* s = strollGuestCtrl()) s->RecycleAllStrollGuest();
}
eng::Node* Restaurant::SetStandPoint(eng::Node* guest) {
    auto* s = strollGuestCtrl();
    return s ? s->SetStandPoint(guest) : nullptr;
}

}  // namespace ct
