// Creates the five gesture recognisers of the restaurant scene and forwards their state
// changes to the InputManager; drags, pinches and long presses only on the main screen.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace eng {
class LongPressGesture;
class PanGesture;
class PinchGesture;
class SwipeGesture;
class TapGesture;
}  // namespace eng

namespace ct {

class InputRoot : public eng::Behaviour {
  public:
    eng::Ref<eng::TapGesture> tapGesture;
    eng::Ref<eng::PanGesture> panGesture;
    eng::Ref<eng::PinchGesture> scaleGesture;
    eng::Ref<eng::SwipeGesture> swipeGesture;
    eng::Ref<eng::LongPressGesture> longPressGesture;
    // Creates the recognisers and lets the level controller switch the input off and on (a
    // tutorial that holds every touch).
    void Start() override;
    // Creates the recognisers now (Start does it when it has not been done).
    void CreateGestures();

  private:
    bool MainScreenGestures() const;
};

}  // namespace ct
