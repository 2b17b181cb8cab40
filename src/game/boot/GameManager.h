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
    bool _closeDecorateScene = false;
    bool allUnLock = false;
    // The decoration scene's root: this child of the restaurant in play (the dining hall).
    std::string _decorateScene = "Decorations";
    // What CloseDecorateScene hides of the main screen, as paths below it: the decorate
    // button, the decoration progress and coin panels, the start button's star.
    std::vector<std::string> _decorateControls = {
        "basePanel/interactionPanel/interactionBottomModel/decorateBtn",
        "basePanel/interactionPanel/interactionTopModel/decorateProgressPanel",
        "basePanel/basicsTopModel/decorateCoinPanel",
        "basePanel/interactionPanel/interactionBottomModel/baseStartBtn/Image_star"};

    // Where the configuration and the package in force came from ("network", "cache",
    // "built-in"; empty before they are chosen).
    std::string configSource, pkgSource;
    int pkgVersion = 0;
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

    // The scene settings: ConfigCdnVer, _closeDecorateScene, allUnLock, _decorateScene and
    // _decorateControls.
    void Load(const nlohmann::json& fields) override;
    void Init() override;
    void Start() override;
    void GetGoogleId(const std::string& id);
    void CloseDecorateScene();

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
