// The screen overlay the developer aids draw on: a canvas in screen pixels above every other,
// and elements placed by their top-left corner as on a debug screen.
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace eng {
class Node;
class Text;
}  // namespace eng

namespace ct::devoverlay {

// A root canvas named `name` below parent, one canvas unit per pixel, drawn last.
eng::Node* MakeCanvas(eng::Node* parent, const std::string& name);
// An element at x, y (from the screen's top-left corner), w x h pixels.
eng::Node* Place(eng::Node* parent, const std::string& name, float x, float y, float w, float h);
// Red text filling the element.
eng::Text* AddText(eng::Node* element, const std::string& text, int fontSize);

}  // namespace ct::devoverlay
