/*
 * Recycles trail nodes through a queue: Require takes the one that has waited longest or
 * instantiates the template, and Release puts it back inactive. Trails in use are not tracked
 * here.
 */
#include "game/presentation/EffectPool.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace ct {

EffectPool& EffectPool::Of(eng::World& world) {
    return world.Service<EffectPool>();
}

// parent matters only for a new trail; a reused one is just activated and stays where it was.
eng::Node* EffectPool::Require(eng::World& world, eng::Node* parent) {
    while (!pool_.empty()) {
        eng::Node* n = pool_.front().get();
        pool_.pop_front();
        if (!n) continue;  // destroyed while it waited
        n->SetActive(true);
        return n;
    }
    auto& prefabs = world.Service<eng::PrefabLibrary>();
    if (!prefabs.Has(prefab)) {
        // Logged once per pool, however often a trail is asked for.
        if (!missingLogged_) eng::Log::Error("EffectPool: no trail template " + prefab);
        missingLogged_ = true;
        return nullptr;
    }
    eng::Node* n = prefabs.Instantiate(world, prefab, parent);
    if (!n) return nullptr;
    n->localScale = {kScale, kScale, 1};
    n->layer = "UI";
    n->SetActive(true);
    return n;
}

void EffectPool::Release(eng::Node* trail) {
    if (!trail) return;
    // With 8 entries waiting, a ninth trail is destroyed instead of queued.
    if (pool_.size() >= kCapacity) {
        trail->world().Destroy(trail);
        return;
    }
    trail->SetActive(false);
    pool_.push_back(trail);
}

}  // namespace ct
