// Base of the interface components: each lives on a node with a RectTransform (added when
// missing) and registers with it, so the interface walk finds an element's parts at once.
#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace eng {

class UiBehaviour : public Behaviour {
  public:
    RectTransform& rectTransform();
    // Subclasses that override these call the base.
    void Awake() override;
    void OnDestroy() override;

  private:
    std::shared_ptr<RectTransform> rt_;  // shared: stays valid even when the rect has ended
};

}  // namespace eng
