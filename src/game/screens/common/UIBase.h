// Base of every screen: a one-time init, then Show with mode values, Hide and Clear. A screen
// object lives as long as its scene; Show and Hide only activate and deactivate it.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace ct {

class UIBase : public eng::Behaviour {
  public:
    bool inited = false;

    // Wires the screen's buttons and caches what it needs; runs once, before the first Show.
    // Overrides call the base.
    virtual void init();
    // Runs init once, then activates the screen. values carry the screen's mode numbers (a
    // mode is values[0]); overrides call the base first and then fill the screen.
    virtual void Show(const std::vector<int>& values = {});
    // Runs Clear, then deactivates the screen (Clear runs even when it is already hidden).
    virtual void Hide();
    // A hook run on every Hide.
    virtual void Clear() {}
    void InitOnce();

    bool IsShowing() const;
};

}  // namespace ct
