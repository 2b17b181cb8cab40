// The guides told as plain step lists: the first restaurant's crisps, tray, burger with toppings
// (and the assistant who adds them) and hot dog, the second restaurant's cakes, assistant, milky
// tea and bubble tea (each on its level: LevelGuide), and the welcome to the second restaurant.
#pragma once

#include "game/tutorial/StepGuide.h"

namespace eng {
class Node;
class World;
}  // namespace eng

namespace ct {

class PlaceGuide : public StepGuide {
  public:
    std::vector<GuideStep> Script() override;
    void Finish() override;  // the level starts: it opened before the first guest
};

// The café's assistant, on the level of its first topping board, before the first guest.
class AssistantGuide : public StepGuide {
  public:
    std::vector<GuideStep> Script() override;
    void Finish() override;  // the level starts
};

// Where the cook's right hand is drawn (the cook himself without hands).
eng::Node* CookRightHand(eng::World& world);

// The first snack (crisps): the basket, then the order.
class SnackGuide : public StepGuide {
  public:
    std::vector<GuideStep> Script() override;
};

// The first burger: a picture of it, then of its two builds, then the cook's steps.
class HamburgerGuide : public StepGuide {
  public:
    std::vector<GuideStep> Script() override;
    void Hide() override;
};

// The first hot dog: its picture, the cook's steps, and the picture beside what he holds.
class HotDogGuide : public StepGuide {
  public:
    std::vector<GuideStep> Script() override;
    void Hide() override;
};

class SecondShopGuid : public StepGuide {
  public:
    std::vector<GuideStep> Script() override;
};

class MilkyTeaGuid : public StepGuide {
  public:
    std::vector<GuideStep> Script() override;
};

class BubbleTeaGuid : public StepGuide {
  public:
    std::vector<GuideStep> Script() override;
};

// On the main screen when the second restaurant is first built: three words of welcome.
class NewShopGuid : public StepGuide {
  public:
    void Show(const std::vector<int>& values = {}) override;
    std::vector<GuideStep> Script() override;
    void Finish() override;
    void Hide() override;
};

}  // namespace ct
