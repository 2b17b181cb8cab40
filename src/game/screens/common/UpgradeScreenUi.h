// Small helpers the upgrade, level list and restaurant screens share: children by path,
// texts, sprites, shown flags, button wiring and the game's tables and records.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace eng {
class Button;
}

namespace ct {

class tbl_user;

namespace upui {

eng::Node* Child(eng::Node* root, std::string_view path);  // logs once when missing
template <class T>
T* Get(eng::Node* root, std::string_view path) {
    eng::Node* n = Child(root, path);
    return n ? n->GetComponent<T>() : nullptr;
}
void SetActive(eng::Node* n, bool on);
void SetText(eng::Node* n, const std::string& text);
void SetSprite(eng::Node* n, const std::string& sprite, bool nativeSize = false);
std::string SpriteOf(eng::Node* n);
std::string TextOf(eng::Node* n);
// Replaces the button's listeners with one.
void Wire(eng::Node* n, std::function<void()> onClick);
void SetInteractable(eng::Node* n, bool on);
void Sound(const std::string& name);
// The localised text of a key with {0}, {1}... filled.
std::string Loc(const std::string& key, const std::vector<std::string>& args = {});
// The main screen and the shortfall offers, through their hooks or else by screen name.
void ShowMainScreen();
void OpenShortfall(bool diamond, int mode);
tbl_user* User();
int Gold();
int Diamonds();
// Instantiates a registered prefab ("ui/LeveUpItem") under a parent.
eng::Node* Spawn(eng::World& world, const std::string& prefab, eng::Node* parent);

}  // namespace upui
}  // namespace ct
