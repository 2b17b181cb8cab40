/*
 * Spawns coins from a template and hands them to UICurrencyCollect, which flies them to the
 * target. StartEffect stores the count, then picks the coins' parent: its own node if that has a
 * rect, otherwise a shared "CoinParent" on the canvas, moved to where startPos appears on screen.
 * Both paths end in SpawnCoins, which reads the stored count.
 */
#include "game/presentation/CoinEffectMgr.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Prefab.h"
#include "engine/core/Log.h"
#include "engine/scene/Camera.h"
#include "engine/scene/JsonFields.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/time/Routines.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/UICurrencyCollect.h"

namespace ct {

void CoinEffectMgr::Load(const nlohmann::json& f) {
    eng::json_fields::Read(f, "Coin", Coin);
    eng::json_fields::Read(f, "_time", _time);
}

// On a 1000 by 500 screen with an 800 by 400 canvas, screen point (750, 250) is (0.75, 0.5) of the
// view and becomes (200, 0) from the canvas centre. Without a canvas rect, a camera or a screen
// size the result is a default Vec2.
eng::Vec2 CoinEffectMgr::WorldToUGUIPosition(eng::RectTransform* canvasRect, eng::Camera* camera,
                                             eng::Vec3 worldPos) {
    if (!canvasRect || !camera) return {};
    const eng::World& w = camera->world();
    if (w.screenWidth() <= 0 || w.screenHeight() <= 0) return {};
    const eng::Vec2 screen = camera->WorldToScreenPoint(worldPos);
    const float vx = screen.x / static_cast<float>(w.screenWidth());
    const float vy = screen.y / static_cast<float>(w.screenHeight());
    const eng::Vec2 size = canvasRect->size();
    return {vx * size.x - size.x * 0.5f, vy * size.y - size.y * 0.5f};
}

void CoinEffectMgr::StartEffect(eng::Vec3 startPos, int count, float time, bool isDes) {
    num = count;
    eng::World& w = world();
    // Having a rect marks the effect as part of the interface; startPos is not used on this path.
    if (eng::RectOf(&node())) {
        SpawnCoins(&node(), time);
        if (isDes) {
            // The timer keeps a Ref, not a pointer, because the effect may be destroyed before the
            // time is up.
            eng::Ref<eng::Node> self = &node();
            eng::Invoke(*this, "CoinEffectMgr.Destroy", time, [self, &w] {
                if (eng::Node* n = self.get()) w.Destroy(n);
            });
        }
        return;
    }
    // An effect in the scene draws its coins on the screen canvas.
    eng::Node* canvasNode = w.root()->FindDeep("Canvas");
    if (!canvasNode) {
        canvasNode = w.CreateNode("Canvas");
        canvasNode->AddComponent<eng::Canvas>();
    }
    eng::Node* parent = canvasNode->Find("CoinParent");
    if (!parent) {
        parent = w.CreateNode("CoinParent", canvasNode);
        eng::EnsureRect(parent);
        parent->SetAsLastSibling();
    } else {
        // The parent is shared between effects, so a new one removes the coins an earlier one left
        // there.
        for (auto& ch : parent->children()) w.Destroy(ch.get());
    }
    const eng::Vec2 at =
        WorldToUGUIPosition(eng::RectOf(canvasNode), eng::Camera::Main(w), startPos);
    parent->localPosition = eng::Vec3(at, 0);
    SpawnCoins(parent, time);
}

void CoinEffectMgr::SpawnCoins(eng::Node* parent, float time) {
    eng::World& w = world();
    auto& prefabs = w.Service<eng::PrefabLibrary>();
    for (int i = 0; i < num; ++i) {
        eng::Node* coin = prefabs.Instantiate(w, Coin, parent);
        if (!coin) return;  // logged by the library
        coin->localPosition = {};
        coin->SetActive(true);
        auto* flight = coin->GetComponent<UICurrencyCollect>();
        if (!flight) flight = coin->AddComponent<UICurrencyCollect>();
        // Both legs are set before InitAnimation is called; with time 2 they last 0.4 and 0.8.
        flight->t1 = 0.2f * time;
        flight->t2 = 0.4f * time;
        flight->InitAnimation(targetPos.get());
    }
}

}  // namespace ct
