// What the level HUD and the result screen share: children found by name, shown flags, texts,
// buttons wired by name, and animations played by name (remembered for the snapshot, and
// played on the child's skeleton when it has one).
#pragma once

#include <functional>
#include <map>
#include <string>

#include "game/screens/common/UIBase.h"

namespace eng {
class Node;
class TrackEntryRef;
}  // namespace eng

namespace ct {

class LevelScreen : public UIBase {
  public:
    // The last animation played on each animated child, by child name.
    std::map<std::string, std::string> anims;

    eng::Node* Child(const std::string& name) const;
    bool Shown(const std::string& name) const;
    std::string TextOf(const std::string& name) const;
    void SetShown(const std::string& name, bool shown);
    void SetText(const std::string& name, const std::string& text);
    // True when the child has a skeleton that played it (its events and end then come from
    // the skeleton); false when only remembered.
    bool PlayAnim(const std::string& name, const std::string& anim, bool loop = false,
                  float timeScale = 1);
    void Wire(const std::string& button, std::function<void()> fn);
};

void Sound(const std::string& name);

}  // namespace ct
