/*
 * Carries the player from the splash to the main scene. Awake claims the World's slot and finds
 * the cover and the error panel, Start instantiates the main scene, and Update removes the cover
 * once GameManager has called SplashFinish. GameManager reaches the splash through instance(),
 * which gives null while none is registered.
 */
#include "game/boot/SplashADSample.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Prefab.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/screens/main/UIWorkError.h"
#include "game/services/AdsManager.h"

namespace ct {

namespace {
// Kept as a World service and not as a static variable, so each World has its own splash.
struct SplashSlot {
    eng::Ref<SplashADSample> splash;
};
}  // namespace

SplashADSample* SplashADSample::instance(eng::World& w) {
    auto* slot = w.FindService<SplashSlot>();
    return slot ? slot->splash.get() : nullptr;
}

void SplashADSample::Load(const nlohmann::json& f) {
    nextScene = f.value("nextScene", nextScene);
}

void SplashADSample::Awake() {
    auto& slot = world().Service<SplashSlot>();
    // The first splash to wake keeps the slot; a later one gets it only when the reference is
    // empty.
    if (!slot.splash) slot.splash = this;
    rectSplash = node().FindDeep("rectSplash");
    if (eng::Node* panel = node().FindDeep("UIWorkError"))
        uiWorkerror = panel->GetComponent<UIWorkError>();
}

void SplashADSample::Start() {
    if (nextScene.empty()) {
        eng::Log::Error("请设置下一个要显示的场景名称");
        return;
    }
    loadover = true;
    // The main scene loads on top of the splash (its behaviours start next frame).
    world().Service<eng::PrefabLibrary>().Instantiate(world(), nextScene);
    AdsManager::Instance(world())->Init();
}

void SplashADSample::Update() {
    if (loadover && bfinish == 1) {
        // The -1 keeps later frames out of this branch, so the cover is destroyed once per
        // SplashFinish.
        bfinish = -1;
        eng::Log::Info("Scene - Main has been Loaded!");
        if (eng::Node* r = rectSplash.get()) world().Destroy(r);
    }
}

void SplashADSample::ShowNetworkError(int type) {
    eng::Log::Error("报错了" + std::to_string(type));
    if (UIWorkError* p = uiWorkerror.get()) p->Show(type);
}

}  // namespace ct
