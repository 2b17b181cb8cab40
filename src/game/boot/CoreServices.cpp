/*
 * Joins start-up, saving and experiment assignment by filling their callbacks with small lambdas.
 * A callback that is already set is kept, so a test or host can put its own in place before these
 * functions run. Most lambdas look up their target when called, not when wired, and do nothing if
 * it is absent.
 */
#include "game/boot/CoreServices.h"

#include "engine/core/SystemInfo.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"
#include "game/boot/FunManager.h"
#include "game/boot/GameManager.h"
#include "game/config/ABData.h"
#include "game/core/Fun.h"
#include "game/core/globalData.h"
#include "game/economy/GameConfig.h"
#include "game/save/SaveSettings.h"
#include "game/services/ExternalMethodManager.h"
#include "game/services/MyAnalytics.h"

namespace ct {

void WireCoreServices(GameManager& gm) {
    if (!gm.onFunManagerInit)
        gm.onFunManagerInit = [] {
            if (FunManager* fm = FunManager::Instance()) fm->Init();
        };
    if (!gm.onServerTime)
        gm.onServerTime = [](int type, eng::DateTime time) {
            if (FunManager* fm = FunManager::Instance()) fm->SetServerTime(type, time);
        };
    if (!gm.abBucket) gm.abBucket = [] { return ABData::getAB(ABKeys::ConfigAB); };

    eng::World& w = gm.world();
    eng::WorldScope scope(w);
    // Assigned on each call, unlike the hooks, so the start-up setting replaces an earlier value.
    globalData::inst().developerMode = w.Service<StartupSettings>().dev;

    // The reference is resolved at each call and the result is null once the manager is gone or
    // while it has no configuration. The pointer leads into the manager's own configuration, so it
    // must not outlive it.
    SetGameConfigAccepted([ref = eng::Ref<GameManager>(&gm)]() -> configJson* {
        GameManager* g = ref.get();
        return g && g->config ? &*g->config : nullptr;
    });
    ABHooks& h = ABHooks::inst();
    if (!h.config)
        h.config = [ref = eng::Ref<GameManager>(&gm)]() -> configJson* {
            GameManager* g = ref.get();
            return g && g->config ? &*g->config : nullptr;
        };
    if (!h.verName) h.verName = [] { return PlatformFun::GetVerName(); };
    if (!h.channelName) h.channelName = [] { return PlatformFun::GetChannelName(); };
    if (!h.SetABTest_User)
        h.SetABTest_User = [](const std::string& key, const std::string& value) {
            if (MyAnalytics* a = MyAnalytics::Instance()) a->SetABTest_User(key, value);
        };
}

void FillGameDate(SaveSettings& settings) {
    if (!settings.serverDate) settings.serverDate = [] { return Fun::GetServerDate(); };
}

void FillCoreSaveSettings(SaveSettings& settings) {
    FillGameDate(settings);
    if (!settings.assignExperiments) settings.assignExperiments = AssignExperiments;
    if (!settings.setQualityLevel)
        settings.setQualityLevel = [](int level) {
            // The level goes to the world that is current when the setting is applied, which may
            // be none; the FPS display reads the same field.
            if (eng::World* w = eng::World::Current())
                w->Service<eng::SystemInfo>().qualityLevel = level;
        };
}

}  // namespace ct
