// Base of every screen: a one-time init, then Show with mode values, Hide and Clear.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace ct {

class UIBase : public eng::Behaviour {
public:
    bool inited = false;

    virtual void init() {}
    // Activates the screen (running init once first). values carry the screen's mode numbers.
    virtual void Show(const std::vector<int>& values = {});
    virtual void Hide();
    virtual void Clear() {}
    void InitOnce();
};

}  // namespace ct
