// What a restaurant asks of the controllers that live inside its scene: the decoration
// controller and the strolling-guest controller. A restaurant may have neither; it finds them
// among its own components when it is built.
#pragma once

namespace eng {
class Node;
}

namespace ct {

class IRestaurantDecorate {
  public:
    virtual ~IRestaurantDecorate() = default;
    virtual void EnterDecorate(int rtIndex) = 0;
    virtual void LeaveDecorate() = 0;
};

class IRestaurantStrollGuests {
  public:
    virtual ~IRestaurantStrollGuests() = default;
    virtual void InitStrollGuests() = 0;
    virtual void RefreshDecorateSceneGuest() = 0;
    virtual void RecycleAllStrollGuest() = 0;
    // A free standing point for the guest, or nullptr.
    virtual eng::Node* SetStandPoint(eng::Node* guest) = 0;
    // Empties the guest pool.
    virtual void CloseStrollGuests() = 0;
};

}  // namespace ct
