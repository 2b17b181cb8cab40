#include "game/characters/PlayerController.h"

#include "game/characters/PlayerHands.h"

namespace ct {

// Until the walk lands, the cook arrives at once.
void PlayerController::Init() { LSingleTonMono::Init(); }
void PlayerController::Move(eng::Vec3, Action callBack) {
    if (callBack) callBack();
}
void PlayerController::Move(const std::vector<eng::Vec3>&, Action callBack) {
    if (callBack) callBack();
}
bool PlayerController::IsPickUpFood() const { return !hands || hands->HeldCount() < 2; }
int PlayerController::playerLayer() const { return static_cast<int>(PlayerLayer::Top); }
void PlayerController::ResetPlayer() {
    if (hands) hands->ResetHand();
}

// needed by stations
void PlayerController::PlayPickUpOne() {}
void PlayerController::PlayPickUpTwo() {}
void PlayerController::ClearPickUp(int) {}

}  // namespace ct
