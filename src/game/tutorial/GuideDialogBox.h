// The speech box the guides talk through: a character at one of six places on the screen, a
// box of text beside it that pops up, and a pointing hand over what the player should tap.
// Tapping the box (or the hand) runs the step's action; nothing else on the screen answers
// while a guide holds the screen.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/tutorial/NoviceNum.h"

namespace eng {
class Button;
class Image;
class Node;
class Text;
}  // namespace eng

namespace ct {

class GuideDialogBox : public eng::Behaviour {
  public:
    using Action = std::function<void()>;

    eng::Ref<eng::Node> bigMan, smallMan, manTran;
    eng::Ref<eng::Node> boxTran;   // the speech box (its tap target)
    eng::Ref<eng::Node> boxImage;  // its picture
    eng::Ref<eng::Text> boxText, goText;
    eng::Ref<eng::Button> btn;     // the box's button
    eng::Ref<eng::Node> handTran;  // the hand's tap area, centred on what it points at
    eng::Ref<eng::Button> handBtn;
    eng::Ref<eng::Node> handPic, quan;
    eng::Ref<eng::Node> manPosParent, boxPosParent;
    bool isAnim = false;  // the box is still popping up
    eng::Vec3 boxLeft{1, 1, 1}, boxRight{-1, 1, 1};
    // The box's picture for places at the top (tail up) and elsewhere (tail down); the left
    // places use the mirrored pictures "<name>_l".
    std::string kuangT = "kuangT", kuangD = "kuangD";

    static constexpr float kPopTime = 0.3f;
    static constexpr float kHandDelay = 0.2f;

    void Awake() override;
    void Update() override;

    // A speech box; tapping it plays "ui_click1" and runs `action` (not while it pops up).
    void SetBox(GuidePos boxPos, GuidePos manPos, bool isBig, bool islong,
                const std::string& boxStr, Action action, bool goTextShow = true);
    // A speech box and the hand; tapping the hand runs `action`, the box does nothing. The
    // hand points at a scene point (handIsWord) or a point of the screen canvas, and follows
    // `follow` (a scene object) while it is shown.
    // The hand (placed by SetBoxHand) stays on this interface element while it slides or is
    // laid out again; null stops it.
    void FollowInterface(eng::Node* element) { followUi_ = element; }
    void SetBoxHand(GuidePos boxPos, GuidePos manPos, bool isBig, bool islong,
                    const std::string& boxStr, Action action, bool handIsWord,
                    eng::Vec3 handWordPos, float handSize = 1, bool goTextShow = false,
                    eng::Node* follow = nullptr);
    void ShowBoxMan(bool shown);
    void HideHand();
    void CloseBoxAnim(Action action);
    void Close();
    // A scene point as a point of this dialog's canvas space.
    eng::Vec3 GetScreenPosition(eng::Vec3 worldPos);
    // The centre of an interface element as a point of this dialog's canvas space.
    eng::Vec3 CanvasPointOf(eng::Node& element);

    // What a finger should tap now to go on: the hand while it shows, else the box while it
    // has an action and has popped up; none otherwise.
    eng::Node* TapTarget() const;
    bool HandShown() const;

  private:
    void Resolve();
    void PlaceHand(eng::Vec3 canvasPos);
    // The box or the character as placed now covers a point of the dialog's space.
    bool Covers(eng::Vec3 canvasPos);
    void SetBoxRota(GuidePos boxPos);
    eng::Node* Anchor(eng::Node* parent, GuidePos p) const;

    eng::Ref<eng::Node> follow_;
    eng::Ref<eng::Node> followUi_;  // an interface element the hand stays on while it moves
    bool boxHasAction_ = false;
    bool handPending_ = false;
};

}  // namespace ct
