// Owns start-up: creates the save store, fetches the remote configuration, loads the content
// package into the tables, prepares the player record, initialises every manager in a fixed
// order and puts the level controller into its started state.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Slot.h"
#include "engine/time/Routine.h"
#include "game/config/configJson.h"
#include "game/core/LSingleTonMono.h"

namespace ct {

// Where start-up finds its folders and settings; the desktop program fills it from its flags.
struct StartupSettings {
    std::string persistentDataPath;
    std::string streamingAssetsPath;
    std::string cdnOverride;  // --cdn: replaces the built-in content base
    bool seededGuid = false;
    bool dev = false;
    bool autoplay = false;       // the bot plays
    bool autoplayHuman = false;  // at a person's pace
    // --lang: the interface language (an engine name), ahead of the player's own choice.
    std::string language;
};

class GameManager : public LSingleTonMono<GameManager> {
  public:
    std::optional<configJson> config;
    std::string ConfigCdnVer;
    std::string googleId;
    // Where the configuration and the package in force came from ("network", "cache",
    // "built-in"; empty before they are chosen).
    std::string configSource, pkgSource;
    int pkgVersion = 0;
    std::string pkgDigest;  // the loaded package's checksum (PkgLoader::digest)
    bool startupFinished = false;

    // A manager's place in the fixed initialisation order of step 16. Managers register here
    // when the game is assembled; the chain calls them in this order.
    struct ManagerInit {
        std::string name;
        std::function<void()> init;
    };
    static const std::vector<std::string>& InitOrder();
    void RegisterManagerInit(std::string name, std::function<void()> init);
    // Hooks into parts that live elsewhere, called at their steps when set.
    eng::Slot<void()> onFunManagerInit{"GameManager.onFunManagerInit"};  // step 2
    eng::Slot<void(int, eng::DateTime)> onServerTime{
        "GameManager.onServerTime"};  // step 8: SetServerTime(type, time)
    eng::Slot<void()> onLoginRefresh{"GameManager.onLoginRefresh"};  // step 17
    eng::Slot<int()> abBucket{"GameManager.abBucket"};  // the package's experiment bucket

    // The scene settings: ConfigCdnVer here; _closeDecorateScene, allUnLock, _decorateScene and
    // _decorateControls into the World's SceneSwitches.
    void Load(const nlohmann::json& fields) override;
    void Init() override;
    void Start() override;
    void GetGoogleId(const std::string& id);

    // Steps 7 to 12; the error panel's retry runs it again.
    eng::Routine SubSystemInit();
    eng::Routine LoadCdnConfig(std::shared_ptr<bool> result);
    eng::Routine LoadPkg(std::shared_ptr<bool> result);
    void InitGame();

    // Read from the World's StartupSettings when start-up begins.
    StartupSettings settings;

  private:
    eng::Routine StartupEntry();
    std::vector<ManagerInit> managerInits_;
};

}  // namespace ct
