/*
 * Populates the hall by drawing random guests from a pool and giving each a free stand point or
 * seat. A refresh recycles the pooled guests, frees the spots, then places walkers first and
 * sitters after them. Occupancy lives in each point's _currentGuest, and both point pickers share
 * _emptyIndexList as scratch space, so its contents mean nothing between calls. Points are looked
 * up once, on first need, while closing the decoration scene destroys the pool altogether.
 */
#include "game/characters/StrollGuestController.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/Prefab.h"
#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "engine/scene/JsonFields.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "game/characters/StrollGuest.h"
#include "game/characters/StrollPoints.h"
#include "game/core/SceneSwitches.h"

namespace ct {

namespace {
// Fills out afresh: from the whole subtree of base when no names are given, otherwise from below
// each named child in the order of the names. A name that is not found is logged and skipped, so
// one bad path does not lose the other points.
template <class P>
void Collect(eng::Node& base, const std::vector<std::string>& names,
             std::vector<eng::Ref<P>>& out) {
    out.clear();
    if (names.empty()) {
        for (P* p : base.GetComponentsInChildren<P>(true)) out.emplace_back(p);
        return;
    }
    for (auto& name : names) {
        eng::Node* n = base.Find(name);
        if (!n) {
            eng::Log::Error("StrollGuestController: no child \"" + name + "\"");
            continue;
        }
        for (P* p : n->GetComponentsInChildren<P>(true)) out.emplace_back(p);
    }
}

// Compares x and y only, with a tolerance of 0.001, so a guest counts as standing here whatever
// its depth.
bool StandsOn(const StrollGuest& g, const StandAiPoint& p) {
    return eng::Vec2::Distance(g.node().position().xy(), p.node().position().xy()) < 1e-3f;
}
}  // namespace

void StrollGuestController::Load(const nlohmann::json& f) {
    eng::Json::ReadStringList(f, "guestTemplates", guestTemplates);
    eng::Json::ReadStringList(f, "standPoints", standNames_);
    eng::Json::ReadStringList(f, "sitPoints", sitNames_);
    eng::json_fields::Read(f, "minStand", minStand);
    eng::json_fields::Read(f, "maxStand", maxStand);
    eng::json_fields::Read(f, "minSit", minSit);
    eng::json_fields::Read(f, "maxSit", maxSit);
}

void StrollGuestController::Awake() {
    ResolvePoints();
}

// Also called by the refresh and both pickers, so it works whichever comes first. The flag is set
// before the search, so an empty result is not searched again, and a list filled beforehand is
// kept.
void StrollGuestController::ResolvePoints() {
    if (resolved_) return;
    resolved_ = true;
    if (_standPointList.empty()) Collect(node(), standNames_, _standPointList);
    if (_sitPointList.empty()) Collect(node(), sitNames_, _sitPointList);
}

bool StrollGuestController::DecorateSceneClosed() const {
    return const_cast<eng::World&>(world()).Service<SceneSwitches>()._closeDecorateScene;
}

void StrollGuestController::RefreshDecorateSceneGuest() {
    ResolvePoints();
    if (DecorateSceneClosed()) {
        ClearPool();
        return;
    }
    // Guests go back to the pool before the points are freed, so no point is handed out while its
    // old guest is still in place.
    RecycleAllStrollGuest();
    for (auto& p : _standPointList)
        if (p) p->_currentGuest = nullptr;
    for (auto& p : _sitPointList)
        if (p) p->_currentGuest = nullptr;

    eng::Random& rnd = world().random();
    // Range leaves out its upper bound, as the index draws below rely on: the defaults 1 and 3
    // give one or two walkers, and 6 and 13 give 6 to 12 sitters.
    int walkers = rnd.Range(minStand, maxStand);
    for (int i = 0; i < walkers; ++i) {
        StrollGuest* g = TakeGuest();
        if (!g) break;
        StandAiPoint* start = SetStandPoint(g);
        // Set down at its start before the target is chosen, so the start counts as taken and
        // the guest does not draw the spot it already stands on.
        if (start) g->node().SetPosition(start->node().position());
        StandAiPoint* target = SetStandPoint(g);
        g->StartAI(start, target);
    }

    int sitters = rnd.Range(minSit, maxSit);
    int seats = 0;
    for (auto& p : _sitPointList)
        if (p && p->IsUsable()) ++seats;
    // Every usable seat is free at this stage, so capping by their number keeps SetSitPoint from
    // running out: 9 sitters drawn for 5 usable seats become 5.
    int n = std::min(sitters, seats);
    for (int i = 0; i < n; ++i) {
        StrollGuest* g = TakeGuest();
        if (!g) break;
        SitAiPoint* seat = SetSitPoint(g);
        if (seat)
            g->StartAI(seat);
        else
            g->Recycle();
    }
}

// Draws a look from 0 to 5 and reuses the first inactive pooled guest whose name contains that
// look's number, 1 to 6. Only when there is none does it instantiate the template and add it to
// the pool. Being inactive is what marks a pooled guest as available, so a reused one is activated
// at once.
StrollGuest* StrollGuestController::TakeGuest() {
    int look = world().random().Range(0, 6);
    const std::string tag = std::to_string(look + 1);
    for (auto& g : strollGuestPoolList)
        if (g && !g->node().activeSelf() && g->node().name.find(tag) != std::string::npos) {
            g->node().SetActive(true);
            return g.get();
        }
    if (look >= static_cast<int>(guestTemplates.size())) {
        eng::Log::Error("StrollGuestController: no template for look " + tag);
        return nullptr;
    }
    const eng::PrefabLibrary& lib = prefabs ? *prefabs : world().Service<eng::PrefabLibrary>();
    eng::Node* n = lib.Instantiate(world(), guestTemplates[look], &node());
    if (!n) return nullptr;
    auto* g = n->GetComponent<StrollGuest>();
    if (!g) {
        eng::Log::Error("StrollGuestController: " + guestTemplates[look] + " has no StrollGuest");
        // The new node is already in the World under this one, so it has to be destroyed here or
        // it would stay without an owner in the pool.
        n->world().Destroy(n);
        return nullptr;
    }
    g->controller = this;
    strollGuestPoolList.emplace_back(g);
    return g;
}

void StrollGuestController::RecycleAllStrollGuest() {
    for (auto& g : strollGuestPoolList)
        if (g) g->Recycle();
}

// Acts only on a guest that belongs to this pool; any other pointer, null included, is ignored.
void StrollGuestController::RecycleStrollGuest(StrollGuest* guest) {
    for (auto& g : strollGuestPoolList)
        if (g && g.get() == guest) {
            guest->Recycle();
            return;
        }
}

void StrollGuestController::ClearPool() {
    for (auto& g : strollGuestPoolList)
        if (g) world().Destroy(&g->node());
    strollGuestPoolList.clear();
    for (auto& p : _standPointList)
        if (p) p->_currentGuest = nullptr;
    for (auto& p : _sitPointList)
        if (p) p->_currentGuest = nullptr;
}

// A point is taken only while its recorded guest really stands on it. A guest that has walked away
// loses its claim here, at the next draw, so nobody has to report leaving. Returns null when every
// point is occupied.
StandAiPoint* StrollGuestController::SetStandPoint(StrollGuest* guest) {
    ResolvePoints();
    _emptyIndexList.clear();
    for (size_t i = 0; i < _standPointList.size(); ++i) {
        StandAiPoint* p = _standPointList[i].get();
        if (!p) continue;
        StrollGuest* on = p->_currentGuest.get();
        if (on && StandsOn(*on, *p)) continue;
        p->_currentGuest = nullptr;
        _emptyIndexList.push_back(static_cast<int>(i));
    }
    if (_emptyIndexList.empty()) {
        eng::Log::Error("StrollGuestController: no free stand point");
        return nullptr;
    }
    int pick = _emptyIndexList[world().random().Range(0, static_cast<int>(_emptyIndexList.size()))];
    StandAiPoint* p = _standPointList[pick].get();
    p->_currentGuest = guest;
    return p;
}

// A node without a StrollGuest still gets a point, but the point then records no guest and stays
// open to the next draw.
eng::Node* StrollGuestController::SetStandPoint(eng::Node* guest) {
    StrollGuest* g = guest ? guest->GetComponent<StrollGuest>() : nullptr;
    StandAiPoint* p = SetStandPoint(g);
    return p ? &p->node() : nullptr;
}

SitAiPoint* StrollGuestController::SetSitPoint(StrollGuest* guest) {
    ResolvePoints();
    if (_sitPointList.empty()) return nullptr;
    eng::Random& rnd = world().random();
    SitAiPoint* seat = _sitPointList[rnd.Range(0, static_cast<int>(_sitPointList.size()))].get();
    // The first draw covers all seats, and only a miss draws again among the free ones. Each free
    // seat stays equally likely: with 2 of 4 free, 1/4 + 2/4 * 1/2 = 1/2.
    if (!seat || !seat->IsFree()) {
        _emptyIndexList.clear();
        for (size_t i = 0; i < _sitPointList.size(); ++i)
            if (_sitPointList[i] && _sitPointList[i]->IsFree())
                _emptyIndexList.push_back(static_cast<int>(i));
        if (_emptyIndexList.empty()) {
            eng::Log::Error("StrollGuestController: no free seat");
            return nullptr;
        }
        seat =
            _sitPointList[_emptyIndexList[rnd.Range(0, static_cast<int>(_emptyIndexList.size()))]]
                .get();
    }
    seat->_currentGuest = guest;
    return seat;
}

std::vector<StrollGuest*> StrollGuestController::ActiveGuests() const {
    std::vector<StrollGuest*> out;
    for (auto& g : strollGuestPoolList)
        if (g && g->node().activeSelf()) out.push_back(g.get());
    return out;
}

}  // namespace ct
