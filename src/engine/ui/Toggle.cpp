/*
 * Keeps a switch's state, its check mark and its group in step. Clicks and setters meet in
 * Toggle::Set, which checks the group's rule, stores the state, has the group switch the others
 * off, updates the graphic and then tells listeners. The group changes its members' isOn_
 * directly, so that path must refresh graphics and send events itself.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/scene/Node.h"
#include "engine/ui/UiJson.h"

namespace eng {

void ToggleGroup::Load(const nlohmann::json& f) {
    uijson::Read(f, "allowSwitchOff", allowSwitchOff);
}

void ToggleGroup::Add(Toggle* t) {
    for (auto& r : toggles_)
        if (r.get() == t) return;
    toggles_.push_back(t);
}

void ToggleGroup::Remove(Toggle* t) {
    // Also sweeps out references whose toggle has ended.
    toggles_.erase(std::remove_if(toggles_.begin(), toggles_.end(),
                                  [&](const Ref<Toggle>& r) { return !r || r.get() == t; }),
                   toggles_.end());
}

bool ToggleGroup::AnyTogglesOn() const {
    return ActiveToggle() != nullptr;
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (auto& r : toggles_)
        if (Toggle* t = r.get(); t && t->isOn() && t->isActiveAndEnabled()) return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff() {
    bool keep = allowSwitchOff;
    // Lifted for the loop, since Set would otherwise refuse to switch off the last toggle.
    allowSwitchOff = true;
    auto copy = toggles_;
    for (auto& r : copy)
        if (Toggle* t = r.get()) t->SetIsOn(false);
    allowSwitchOff = keep;
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
    // Iterates over a copy because a listener may add or remove toggles during Invoke.
    auto copy = toggles_;
    for (auto& r : copy) {
        Toggle* t = r.get();
        if (!t || t == on || !t->isOn()) continue;
        // Written directly instead of through Set: with two toggles on, Set could take this one
        // for the group's active toggle and refuse.
        t->isOn_ = false;
        t->ShowGraphic();
        if (notify) t->onValueChanged.Invoke(false);
    }
}

void Toggle::Load(const nlohmann::json& f) {
    Selectable::Load(f);
    uijson::Read(f, "isOn", isOn_);
    uijson::Read(f, "group", groupPath_);
    uijson::Read(f, "graphic", graphicPath_);
}

namespace {
// A path from the toggle's node or from the nearest ancestor where it leads somewhere (the
// group is usually the parent or a sibling); an ancestor's own name finds that ancestor.
Node* Near(Node& from, const std::string& path) {
    if (path.empty()) return nullptr;
    // Stops before the topmost node, which is neither searched nor matched by name.
    for (Node* n = &from; n && n->parent(); n = n->parent()) {
        if (Node* found = n->Find(path)) return found;
        if (n != &from && n->name == path) return n;
    }
    return nullptr;
}
}  // namespace

void Toggle::Awake() {
    Selectable::Awake();
    if (Node* g = Near(node(), graphicPath_)) graphic = g->GetComponent<Graphic>();
    if (Node* g = Near(node(), groupPath_)) SetGroup(g->GetComponent<ToggleGroup>());
    ShowGraphic();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.get()) g->Remove(this);
    Selectable::OnDestroy();
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group_.get()) old->Remove(this);
    group_ = g;
    if (!g) return;
    g->Add(this);
    // A toggle that joins while on switches the others off, so the latest to join wins.
    if (isOn_) g->NotifyToggleOn(this, true);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.get()) g->SetEnabled(isOn_);
}

void Toggle::Set(bool on, bool notify) {
    ToggleGroup* g = group_.get();
    // The last toggle on in a group that may not be empty stays on.
    if (!on && isOn_ && g && !g->allowSwitchOff && g->ActiveToggle() == this) return;
    if (on == isOn_) return;
    // Stored before the group and listeners run, so they already see the new state.
    isOn_ = on;
    if (on && g) g->NotifyToggleOn(this, notify);
    ShowGraphic();
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    SetIsOn(!isOn_);
}

}  // namespace eng
