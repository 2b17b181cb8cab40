// On/off switches; toggles in a group behave as radio buttons.
#pragma once

#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class Toggle;

// Holds its toggles by reference and switches the others off when one goes on. It never turns one
// on by itself, so a group can start with none on.
class ToggleGroup : public UiBehaviour {
  public:
    bool allowSwitchOff = false;

    void Load(const nlohmann::json& fields) override;
    bool AnyTogglesOn() const;
    Toggle* ActiveToggle() const;
    void SetAllTogglesOff();

    // Called by the toggles.
    void Add(Toggle* t);
    void Remove(Toggle* t);
    void NotifyToggleOn(Toggle* t, bool notify);

  private:
    // Entries may outlive their toggles, so loops check for null.
    std::vector<Ref<Toggle>> toggles_;
};

class Toggle : public Selectable, public IPointerClickHandler {
  public:
    UiEvent<bool> onValueChanged;
    Ref<Graphic> graphic;  // the check mark: enabled while on

    void Load(const nlohmann::json& fields) override;
    void Awake() override;
    void OnDestroy() override;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    // Toggles that the group switches off as a result stay silent too.
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* g);

    void OnPointerClick(PointerEventData& e) override;

  private:
    // Lets the group write isOn_ and call ShowGraphic without going through Set.
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowGraphic();
    bool isOn_ = false;
    Ref<ToggleGroup> group_;
    // Filled by Load and resolved to nodes in Awake.
    std::string groupPath_, graphicPath_;
};

}  // namespace eng
