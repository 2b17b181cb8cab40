/*
 * Turns a World into the game in stages. BootGame registers the component types, points the asset
 * services at their folders and instantiates the splash prefab. GameManager::Init later calls
 * AssembleManagers, if no steps are registered yet, to fill the list that InitGame runs.
 * AddGameCommands stands apart from this path: it attaches commands and a state provider to a
 * control interface, and the provider looks the managers up at each call, so state can be asked
 * for before they exist.
 */
#include "game/boot/GameBoot.h"
#include "game/actions/ActionCommands.h"

#include <nlohmann/json.hpp>

#include "engine/anim/SkeletonLibrary.h"
#include "engine/assets/EngineComponents.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/TextAssets.h"
#include "engine/audio/AudioClips.h"
#include "engine/control/ControlInterface.h"
#include "engine/core/Log.h"
#include "engine/io/File.h"
#include "engine/io/Paths.h"
#include "engine/scene/World.h"
#include "game/boot/CoreComponents.h"
#include "game/boot/ManagerInits.h"
#include "game/boot/SplashADSample.h"
#include "game/boot/StateHash.h"
#include "game/bot/AutoPlay.h"
#include "game/bot/BotCommands.h"
#include "game/characters/GuestState.h"
#include "game/characters/StrollComponents.h"
#include "game/decor/DecorCommands.h"
#include "game/decor/DecorComponents.h"
#include "game/economy/BuffController.h"
#include "game/economy/EconomyComponents.h"
#include "game/economy/NumericalValueManager.h"
#include "game/economy/RewardController.h"
#include "game/foods/FoodTemplates.h"
#include "game/level/LevelCommands.h"
#include "game/level/LevelComponents.h"
#include "game/level/LevelHooks.h"
#include "game/level/RestaurantComponents.h"
#include "game/level/SceneController.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/GPLocalizedText.h"
#include "game/save/DB.h"
#include "game/save/tbl_user.h"
#include "game/screens/MainScreenComponents.h"
#include "game/screens/ScreenCommands.h"
#include "game/screens/UIController.h"
#include "game/screens/UpgradeScreenComponents.h"
#include "game/screens/common/ScreenCoreComponents.h"
#include "game/screens/decoration/UIDecorate.h"
#include "game/screens/level/LevelScreenComponents.h"
#include "game/screens/main/UIWorkError.h"
#include "game/services/ServicesControl.h"
#include "game/stations/KitchenComponents.h"
#include "game/stations/KitchenHooks.h"
#include "game/stations/KitchenState.h"
#include "game/tutorial/GuideState.h"
#include "game/tutorial/TutorialComponents.h"

namespace ct {

namespace {}  // namespace

// BootGame runs this after the engine's own registration and before it instantiates the first
// prefab. A new component type belongs here or in one of the group functions, so that it is known
// by then.
void RegisterGameComponents(eng::ComponentRegistry& r) {
    RegisterCoreComponents(r);
    r.Register<GameManager>("GameManager");
    r.Register<SplashADSample>("SplashADSample");
    r.Register<UIWorkError>("UIWorkError");
    RegisterLevelComponents(r);
    RegisterScreenCoreComponents(r);
    RegisterMainScreenComponents(r);
    RegisterAudioComponents(r);
    RegisterRestaurantComponents(r);
    RegisterKitchenComponents(r);
    RegisterStrollComponents(r);
    RegisterDecorComponents(r);
    RegisterDecorateScreens(r);
    RegisterEconomyComponents(r);
    RegisterUpgradeScreenComponents(r);
    r.Register<GPLocalizedText>("GPLocalizedText");
    r.Register<GPLocalizedImage>("GPLocalizedImage");
    RegisterLevelScreenComponents(r);
    RegisterTutorialComponents(r);
}

bool BootGame(eng::World& world, const StartupSettings& settings) {
    eng::WorldScope scope(world);
    eng::RegisterEngineComponents(world.components());
    RegisterGameComponents(world.components());
    // Stored before the splash is instantiated, because GameManager's StartupEntry takes its
    // settings from this World service and not from a parameter.
    world.Service<StartupSettings>() = settings;

    auto& paths = world.Service<eng::Paths>();
    paths.SetPersistentDataPath(settings.persistentDataPath);
    paths.SetStreamingAssetsPath(settings.streamingAssetsPath);
    const std::string assets = paths.streamingAssetsPath();
    // The folders are read back from the Paths service and written over the caller's values, so
    // that GameManager, which uses the folders in these settings, works with the same strings as
    // the service.
    world.Service<StartupSettings>().persistentDataPath = paths.persistentDataPath();
    world.Service<StartupSettings>().streamingAssetsPath = assets;

    world.Service<eng::TextAssets>().SetFolder(eng::File::Join(assets, "text"));
    world.Service<eng::PrefabLibrary>().LoadFolder(eng::File::Join(assets, "prefabs"));
    world.Service<eng::SkeletonLibrary>().SetFolder(eng::File::Join(assets, "anim"));
    eng::AudioClips::Of(world).LoadFolder(eng::File::Join(assets, "audio"));
    // Sprite sizes and pivots: a headless game sizes tap areas and checks its art by them too.
    eng::SpriteAtlases::Of(world).LoadFolder(eng::File::Join(assets, "atlas"));

    // A failure here returns early without undoing anything: the components stay registered and
    // the folders stay set, but autoplay is not enabled.
    eng::Node* splash = world.Service<eng::PrefabLibrary>().Instantiate(world, "scenes/Splash");
    if (!splash) {
        eng::Log::Error("the splash scene is missing from " + assets + "/prefabs");
        return false;
    }
    // autoplayHuman only picks the pace and has no effect unless autoplay is set too.
    if (settings.autoplay)
        bot::AutoPlay::Enable(world, true,
                              settings.autoplayHuman ? bot::Pace::Human : bot::Pace::Instant);
    return true;
}

// The order of the calls here does not decide the order of initialisation, because
// RegisterManagerInit sorts by InitOrder. PlayerController, for example, is registered before
// BuffController, yet BuffController has position 3 and PlayerController position 8, so
// BuffController initialises first.
void AssembleManagers(GameManager& gm) {
    // The lambdas below keep this raw pointer, so the World has to outlive the registered steps
    // and the hooks.
    eng::World* w = &gm.world();
    gm.RegisterManagerInit("AudioManager", [w] { AudioManager::Instance(*w)->Init(); });
    auto& hooks = w->Service<LevelHooks>();
    hooks.PlaySound = [w](const std::string& n) { PlaySoundByName(*w, n); };
    hooks.PlayBgm = [w](int c, const std::string& n) { PlayBgmByName(*w, c, n); };
    hooks.StopBgm = [w](int c) { StopBgmByIndex(*w, c); };
    hooks.ClearFoodsAll = [w] { ClearFoodsAll(*w); };
    // The stations' sounds play through the level's hook; a station stops its own by name.
    Kitchen(*w).stopSound = [w](const std::string& n) {
        // With no audio manager there is nothing to stop, and the request is dropped.
        if (auto* m = AudioManager::Existing(*w)) m->StopAudio(n);
    };
    RegisterRestaurantManagerInits(gm);
    RegisterStrollManagerInits(gm);
    gm.RegisterManagerInit("NumericalValueManager",
                           [] { NumericalValueManager::Instance()->Init(); });
    gm.RegisterManagerInit("BuffController", [] { BuffController::Instance()->Init(); });
    gm.RegisterManagerInit("SceneController", [] { SceneController::Instance()->Init(); });
    gm.RegisterManagerInit("RewardController", [] { RewardController::Instance()->Init(); });
    gm.RegisterManagerInit("UIController", [] { UIController::Instance()->Init(); });
    RegisterTutorialManagerInit(gm);
    // InitGame calls this after the manager steps, so NumericalValueManager has been initialised
    // by then. The _loginRefresh flag is set after the refresh, so a second pass through InitGame
    // does not refresh the hearts again while the flag stands.
    gm.onLoginRefresh = [] {
        NumericalValueManager* nv = NumericalValueManager::Instance();
        if (!nv->_loginRefresh) {
            nv->RefreshHeartForLogin();
            nv->_loginRefresh = true;
        }
    };
}

void AddGameCommands(eng::ControlInterface& ctl, eng::World& world) {
    AddServicesControl(ctl, world);
    AddLevelCommands(ctl, world);
    AddScreenCommands(ctl, world);
    AddLevelScreenState(ctl, world);
    AddKitchenState(ctl, world);
    bot::AddBotCommands(ctl, world);
    AddGuestState(ctl, world);
    AddDecorCommands(ctl, world);
    act::AddActionCommands(ctl, world);
    AddGuideState(ctl, world);
    eng::ControlInterface* c = &ctl;
    // The callback runs StateHash on the same interface that holds it, which is why a raw pointer
    // is enough.
    ctl.SetStateHash([c] { return StateHash(*c); });
    eng::World* w = &world;
    // What is added here also enters the state hash unless StateHash erases it. A value that may
    // differ between two runs of the same game, as the folders do, has to be erased there or
    // replays will not compare equal.
    ctl.AddStateProvider([w](nlohmann::json& s) {
        SceneController* sc = SceneController::Existing(*w);
        // Without a scene controller the state reads as EGameState::None, so the key is there from
        // the first snapshot.
        s["gameState"] = EGameStateName(static_cast<int>(sc ? sc->GameState() : EGameState::None));
        GameManager* gm = GameManager::Existing(*w);
        if (gm) {
            s["startupFinished"] = gm->startupFinished;
            // Version 0 with an empty source means that LoadCdnConfig has not accepted a
            // configuration yet; the two are set together.
            s["config"] = {{"version", gm->config ? gm->config->ver : 0},
                           {"source", gm->configSource}};
            s["package"] = {
                {"version", gm->pkgVersion}, {"source", gm->pkgSource}, {"digest", gm->pkgDigest}};
        }
        // The folders this run reads and writes: where an installed game found its assets.
        const auto& paths = w->Service<eng::Paths>();
        s["paths"] = {{"data", paths.persistentDataPath()},
                      {"assets", paths.streamingAssetsPath()}};
        if (DB* db = DB::inst(); db && db->user) {
            // The snapshot text is parsed back so that the player appears as nested JSON and not
            // as one quoted string. With exceptions turned off, malformed text gives a discarded
            // value, and the "player" section is then left out while the rest of the state stays
            // usable.
            auto player = nlohmann::json::parse(db->user->ToSnapshotJson(), nullptr, false);
            if (!player.is_discarded()) s["player"] = std::move(player);
        }
    });
}

}  // namespace ct
