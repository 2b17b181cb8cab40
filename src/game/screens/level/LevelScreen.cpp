/*
 * Gives screens access to their children by name, so a screen needs no field for each node. Each
 * call looks the child up afresh, and a missing child or component gives false, an empty text or
 * no action instead of a crash. Only Wire reports the miss in the log.
 */
#include "game/screens/level/LevelScreen.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/economy/EconomyHooks.h"
#include "game/level/LevelHooks.h"

namespace ct {

void Sound(const std::string& name) {
    CallHook(LevelHooks::inst().PlaySound, name);
}

eng::Node* LevelScreen::Child(const std::string& name) const {
    return node().FindDeep(name);
}

bool LevelScreen::Shown(const std::string& name) const {
    eng::Node* n = Child(name);
    // Reads the node's own flag, so a child can count as shown while a parent hides it.
    return n && n->activeSelf();
}

std::string LevelScreen::TextOf(const std::string& name) const {
    eng::Node* n = Child(name);
    auto* t = n ? n->GetComponent<eng::Text>() : nullptr;
    return t ? t->text : std::string();
}

void LevelScreen::SetShown(const std::string& name, bool shown) {
    if (eng::Node* n = Child(name)) n->SetActive(shown);
}

void LevelScreen::SetText(const std::string& name, const std::string& text) {
    eng::Node* n = Child(name);
    if (auto* t = n ? n->GetComponent<eng::Text>() : nullptr) t->SetText(text);
}

bool LevelScreen::PlayAnim(const std::string& name, const std::string& anim, bool loop, float ts) {
    // Remembered before any check, so the name is kept even when nothing can play it.
    anims[name] = anim;
    eng::Node* n = Child(name);
    auto* s = n ? n->GetComponent<eng::SkeletonAnimation>() : nullptr;
    // A node never shown yet has not woken: load its data now so a hidden switch keeps state.
    if (s && !s->valid()) s->Initialize();
    // Tested by name first, so an unknown animation leaves the current one running.
    if (!s || !s->valid() || !s->HasAnimation(anim)) return false;
    auto e = s->SetAnimation(0, anim, loop);
    if (!e) return false;
    e->timeScale = ts;
    return true;
}

void LevelScreen::Wire(const std::string& name, std::function<void()> fn) {
    eng::Node* n = Child(name);
    auto* b = n ? n->GetComponent<eng::Button>() : nullptr;
    // Covers both a missing child and a child without a Button.
    if (!b) {
        eng::Log::Error("button missing: " + name);
        return;
    }
    b->onClick.AddListener(std::move(fn));
}

}  // namespace ct
