// The weak hint of the early levels: a hand that, when the cook stands idle for a moment,
// points at the next useful thing for the first guest's order (the order itself when the cook
// holds the food, the tray that holds it, else the station that makes it). It never catches a
// touch and hides while a guide runs.
#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace eng {
class Node;
}

namespace ct {

class FoodsBase;

enum class WeakGuidState { None = 0, CountDown = 1, Hamburger = 2, Drinks = 3, Street = 4 };

class WeakHandGuide : public eng::Behaviour {
  public:
    eng::Ref<eng::Node> handRect;  // the hand (its picture bobs below it)
    float waitTime = 1;            // seconds the cook stands still before the hand points
    WeakGuidState state = WeakGuidState::None;
    std::function<void()> clickCallBack;  // a station finished what the hand waits for

    void Awake() override;
    void Update() override;
    // Shows the hint (the caller checks the restaurant and the level).
    void Show();
    // Hides the hand and starts over: it points again once the cook stands still.
    void Close();
    bool Showing() const;
    // What the hand points at now, none while it is hidden.
    eng::Node* Target() const { return target_.get(); }

  private:
    void Evaluate();
    void Point(eng::Node* at);
    void HideHand();
    // The three pointing rules for the first guest's wanted food.
    eng::Node* DrinkTarget(FoodsBase& want);
    eng::Node* SnackTarget(FoodsBase& want);
    eng::Node* DishTarget(FoodsBase& want);
    eng::Node* HeldOrParked(FoodsBase& want);

    eng::Ref<eng::Node> target_;
};

}  // namespace ct
