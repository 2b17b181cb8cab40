/*
 * Wraps node, button, sound and screen calls so that callers can chain them without null checks: a
 * lookup that fails yields null, and the setters do nothing with null or with a node lacking the
 * component. Sound, ShowMainScreen and OpenShortfall try their hook in UpgradeScreenHooks first
 * and fall back to a default when it is unset. The hooks are a service of the current World, which
 * must exist before these three are called.
 */
#include "game/screens/common/UpgradeScreenUi.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/economy/NumericalValueManager.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/GPLocalizeMgr.h"
#include "game/save/DB.h"
#include "game/screens/UIController.h"
#include "game/screens/common/ScreenLookup.h"
#include "game/screens/common/UpgradeScreenHooks.h"

namespace ct {

UpgradeScreenHooks& UpgradeScreenHooks::inst() {
    return eng::World::Current()->Service<UpgradeScreenHooks>();
}

namespace upui {

eng::Node* Child(eng::Node* root, std::string_view path) {
    if (!root) return nullptr;
    // An empty path means the root itself.
    eng::Node* n = path.empty() ? root : root->Find(path);
    if (!n) eng::Log::Error("screen child missing: " + root->name + "/" + std::string(path));
    return n;
}

void SetActive(eng::Node* n, bool on) {
    // Acts only on a change, so a node already in the wanted state gets no second SetActive call.
    if (n && n->activeSelf() != on) n->SetActive(on);
}

void SetText(eng::Node* n, const std::string& text) {
    if (auto* t = n ? n->GetComponent<eng::Text>() : nullptr) t->SetText(text);
}

std::string TextOf(eng::Node* n) {
    auto* t = n ? n->GetComponent<eng::Text>() : nullptr;
    return t ? t->text : std::string();
}

void SetSprite(eng::Node* n, const std::string& sprite, bool nativeSize) {
    auto* img = n ? n->GetComponent<eng::Image>() : nullptr;
    if (!img) return;
    img->sprite = sprite;
    // Comes after the sprite is set, since the native size is that of the image's current sprite.
    if (nativeSize) img->SetNativeSize();
}

std::string SpriteOf(eng::Node* n) {
    auto* img = n ? n->GetComponent<eng::Image>() : nullptr;
    return img ? img->sprite : std::string();
}

void Wire(eng::Node* n, std::function<void()> onClick) {
    auto* b = n ? n->GetComponent<eng::Button>() : nullptr;
    if (!b) return;
    // Clearing first means a second Wire swaps the action instead of adding to it, so one press
    // runs one action.
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener(std::move(onClick));
}

void SetInteractable(eng::Node* n, bool on) {
    if (auto* b = n ? n->GetComponent<eng::Button>() : nullptr) b->interactable = on;
}

void Sound(const std::string& name) {
    if (auto& hook = UpgradeScreenHooks::inst().PlaySound)
        hook(name);
    else if (eng::World* w = eng::World::Current())
        PlayScreenSound(*w, name);
}

std::string Loc(const std::string& key, const std::vector<std::string>& args) {
    // Without a manager the key itself is returned and args go unused.
    if (auto* m = GPLocalizeMgr::Instance()) return m->GetLocalizedValue(key, args);
    return key;
}

namespace {
void ShowByName(std::string_view screen, const std::vector<int>& values) {
    if (eng::World* w = eng::World::Current())
        if (UIController* ui = UIController::Existing(*w)) ui->ShowScreen(screen, values);
}
}  // namespace

void ShowMainScreen() {
    auto& hook = UpgradeScreenHooks::inst().ShowMain;
    if (hook)
        hook();
    else
        ShowByName("UIMain", {});
}

void OpenShortfall(bool diamond, int mode) {
    auto& hook = UpgradeScreenHooks::inst().OpenShortfallOffer;
    // The mode travels as values[0], where screens look for it.
    if (hook)
        hook(diamond, mode);
    else
        ShowByName(diamond ? "UINotEnoughDiamond" : "UINotEnoughGold", {mode});
}

tbl_user* User() {
    DB* db = DB::inst();
    return db ? db->user.get() : nullptr;
}

int Gold() {
    // Needs the NumericalValueManager to exist already, as does Diamonds.
    return NumericalValueManager::Instance()->GetGoldNum();
}
int Diamonds() {
    return NumericalValueManager::Instance()->GetDiamondNum();
}

eng::Node* Spawn(eng::World& world, const std::string& prefab, eng::Node* parent) {
    eng::Node* n = world.Service<eng::PrefabLibrary>().Instantiate(world, prefab, parent);
    if (n) n->SetActive(true);
    return n;
}

}  // namespace upui
}  // namespace ct
