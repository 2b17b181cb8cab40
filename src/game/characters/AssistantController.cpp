/*
 * Moves the one kitchen assistant between the restaurant's points and switches its animation and
 * drawing order. Init hides it and installs the level's hooks; StartAssistant brings it to point
 * 1, after which tables send it around with PlayWalkAnim and are told of the arrival through a
 * callback. ResetAssistant puts it back off stage. The callback is taken out of walkDone_ before
 * it runs, so it fires at most once.
 */
#include "game/characters/AssistantController.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/io/Json.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/scene/JsonFields.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/time/Tweens.h"
#include "game/level/LevelHooks.h"
#include "game/level/Restaurant.h"
#include "game/level/RestaurantCtrl.h"

namespace ct {

IKitchenAssistant* KitchenAssistant(eng::World& world) {
    return AssistantController::Existing(world);
}

void AssistantController::Load(const nlohmann::json& f) {
    eng::Json::ReadStringList(f, "skeletonParts", partNames_);
    eng::json_fields::Read(f, "spritePrefix", spritePrefix);
}

// Fills only what is still unset, so references assigned beforehand are kept.
void AssistantController::Resolve() {
    eng::Node& n = node();
    if (!animation) animation = n.GetComponentInChildren<eng::SkeletonAnimation>(true);
    if (!renderer) renderer = n.GetComponent<eng::SpriteRenderer>();
    if (skeletonParts.empty())
        for (auto& name : partNames_) {
            eng::Node* c = n.Find(name);
            eng::Renderer* r = c ? c->GetComponent<eng::Renderer>() : nullptr;
            if (!r) eng::Log::Error("AssistantController: no part renderer \"" + name + "\"");
            // A missing part still takes a slot, as an empty reference, because StartAssistant
            // picks drawing orders by position in this list.
            skeletonParts.emplace_back(r);
        }
}

void AssistantController::Init() {
    LSingleTonMono::Init();
    Resolve();
    currentIndex = kOffStageIndex;
    SetSeparator(false);
    node().SetActive(false);
    auto& hooks = world().Service<LevelHooks>();
    // The hooks can outlast the assistant, so they hold a checked reference and do nothing once it
    // is gone.
    eng::Ref<AssistantController> self(this);
    hooks.SetAssistantWorking = [self](bool works) {
        if (!self) return;
        if (works)
            self->StartAssistant();
        else
            self->ResetAssistant();
    };
    hooks.ResetAssistant = [self] {
        if (self) self->ResetAssistant();
    };
}

void AssistantController::StartAssistant() {
    node().SetActive(true);
    // Both kitchens put the topping tables on the middle table: the assistant works from the
    // back lane behind it, drawn over the back row (300) and under the middle table (600).
    eng::Vec3 p = node().position();
    // Only the height changes. After a reset x is still kOffStageX, so the assistant walks in from
    // the side.
    p.y = kWorkHeight;
    node().SetPosition(p);
    const int body = kBodyOrder;
    SetBodyOrder(body);
    // With the body at 450, part 0 gets 455, part 1 gets 460, and the rest count up from 470: 470,
    // 475 and so on.
    int next = body + 20;
    for (size_t i = 0; i < skeletonParts.size(); ++i) {
        eng::Renderer* r = skeletonParts[i].get();
        int order = i == 0 ? body + 5 : i == 1 ? body + 10 : next;
        if (i >= 2) next += 5;
        if (r) r->sortingOrder = order;
    }
    eng::Ref<AssistantController> self(this);
    PlayWalkAnim(1, [self] {
        if (self) self->PlayIdelAnim();
    });
}

// currentIndex changes only on arrival, so the facing is judged from the last point reached.
// Coming from off stage, 10 - 1 = 9 is above 0 and the figure keeps facing left.
void AssistantController::PlayWalkAnim(int targetIndex, std::function<void()> callBack) {
    auto* rc = RestaurantCtrl::Existing(world());
    std::vector<eng::Node*> points = rc ? rc->AssistantPoint() : std::vector<eng::Node*>{};
    // A bad index, or no restaurant, returns before anything changes: a running walk goes on and
    // the new callBack is not called.
    if (targetIndex < 0 || targetIndex >= static_cast<int>(points.size()) || !points[targetIndex]) {
        eng::Log::Error("AssistantController: no assistant point " + std::to_string(targetIndex));
        return;
    }
    // A walk cut short by another table's call still ends for the table that asked (its work
    // starts now); otherwise that table would hold its dish for ever.
    if (walk_.IsActive() && walkDone_) std::exchange(walkDone_, nullptr)();
    StopAnim();
    SetSeparator(false);
    walk_.Kill();
    walkDone_ = callBack;
    // Drawn facing left; walking towards a higher index (rightwards) mirrors it.
    node().localScale.x = currentIndex - targetIndex <= 0 ? -1.0f : 1.0f;
    Play("walk");
    eng::Vec3 to = node().position();
    to.x = points[targetIndex]->position().x;
    // Speed is constant, so time follows distance: from x 20 to a point at x 5 is 15 units, or 1.5
    // seconds.
    float duration = std::fabs(to.x - node().position().x) / kWalkSpeed;
    eng::Ref<AssistantController> self(this);
    walk_ = world()
                .System<eng::Tweens>()
                .Move(node(), to, duration)
                .SetEase(eng::Ease::Linear)
                .SetOwner(this)
                .OnComplete([self, targetIndex] {
                    if (!self) return;
                    // The index is updated before the callback runs, so a walk started from there
                    // takes its direction from this point.
                    self->currentIndex = targetIndex;
                    self->node().localScale.x = 1;
                    if (auto done = std::exchange(self->walkDone_, nullptr)) done();
                });
}

void AssistantController::PlayWorkAnim() {
    StopAnim();
    SetSeparator(true);
    Play("work");
}

// Like win and lose, this turns the split drawing off and replaces the animation directly, without
// the StopAnim that work and walk begin with.
void AssistantController::PlayIdelAnim() {
    SetSeparator(false);
    Play("steady");
}

void AssistantController::PlayWinAnim() {
    SetSeparator(false);
    Play("win");
}

void AssistantController::PlayLoseAnim() {
    SetSeparator(false);
    Play("lose");
}

void AssistantController::ResetAssistant() {
    SetSeparator(false);
    StopAnim();
    walk_.Kill();
    // Unlike a walk cut short by another table, a reset drops the waiting callback without running
    // it, so no table starts work with an assistant that has left.
    walkDone_ = nullptr;
    currentIndex = kOffStageIndex;
    eng::Vec3 p = node().position();
    p.x = kOffStageX;
    node().SetPosition(p);
    node().localScale.x = 1;
    node().SetActive(false);
}

bool AssistantController::mirrored() const {
    return node().localScale.x < 0;
}

void AssistantController::Play(const char* name) {
    eng::SkeletonAnimation* a = animation.get();
    if (a && a->valid()) {
        // Every animation loops on track 0, so a new one replaces the last.
        a->SetAnimation(0, name, true);
        return;
    }
    // Without a skeleton the drawn pictures stand in: working, or standing for the rest.
    if (eng::SpriteRenderer* r = renderer.get())
        r->sprite = spritePrefix + (std::string(name) == "work" ? "work" : "steady");
}

void AssistantController::StopAnim() {
    eng::SkeletonAnimation* a = animation.get();
    if (!a || !a->valid()) return;
    // Clearing tracks leaves the bones where they were, so the setup pose is restored too;
    // otherwise a pose from the old animation could show in the next.
    a->SetToSetupPose();
    a->ClearTracks();
}

void AssistantController::SetSeparator(bool on) {
    renderSeparator = on;
    for (auto& p : skeletonParts)
        if (p) p->SetEnabled(on);
}

void AssistantController::SetBodyOrder(int order) {
    if (auto* a = animation.get()) a->sortingOrder = order;
    if (auto* r = renderer.get()) r->sortingOrder = order;
}

}  // namespace ct
