#include "game/screens/UIController.h"

namespace ct {

void UIController::Init() { LSingleTonMono::Init(); }

}  // namespace ct
