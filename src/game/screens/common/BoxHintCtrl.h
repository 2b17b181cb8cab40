// The small self-closing bubble of the screens: a text, or a gold row and a diamond row. It
// closes itself 3.2 s after it opened, or at the first touch once 0.2 s have passed.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"
#include "engine/time/Routines.h"

namespace eng {
class Button;
class LayoutGroup;
class Node;
class Text;
}  // namespace eng

namespace ct {

class BoxHintCtrl : public eng::Behaviour {
  public:
    static constexpr int kTypeRewards = 1;  // the gold and diamond rows; other types: the text
    static constexpr float kCloseableAfter = 0.2f;
    static constexpr float kOpenTime = 3.f;  // after it became closeable

    // Found by name under this node when unset: "framePanel", "textPanel", "glodPanel",
    // "glodText", "diamondPanel", "diamondText"; the layout group on the frame; "btn".
    eng::Ref<eng::Node> framePanel;
    eng::Ref<eng::Text> textPanel;
    eng::Ref<eng::Node> glodPanel;
    eng::Ref<eng::Text> glodText;
    eng::Ref<eng::Node> diamondPanel;
    eng::Ref<eng::Text> diamondText;
    eng::Ref<eng::LayoutGroup> layoutGroup;
    eng::Ref<eng::Button> btn;  // an optional button that opens it (its owner wires it)
    bool isClose = false;

    void Awake() override;
    void Update() override;

    void Show(int type, const std::string& text, int glodNum = 0, int diamondNum = 0);
    // Moves the bubble above `target` with its tail pointing down at it, kept on the screen.
    void PointAt(eng::Node* target);
    void Hide();
    bool IsShowing() const;

  private:
    void FindParts();
    void Relayout();
    eng::Routine AutoClose();
    eng::RoutineHandle timing_;
    bool found_ = false;
};

}  // namespace ct
