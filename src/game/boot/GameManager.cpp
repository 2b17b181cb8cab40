/*
 * Runs the start-up chain as coroutines. Start launches StartupEntry, which wires the services,
 * registers the manager steps and creates the save store; SubSystemInit then loads the
 * configuration, initialises the database, loads the package and prepares the player record, and
 * InitGame runs the manager steps. The configuration has to come before the package, because
 * LoadPkg reads the package entry from it. Both loaders report through a shared flag, and a
 * failure shows the network error and ends that run, after which the RetryStartup hook can start
 * SubSystemInit again.
 */
#include "game/boot/GameManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/TextAssets.h"
#include "engine/core/Log.h"
#include "engine/core/SystemInfo.h"
#include "engine/io/Http.h"
#include "engine/io/Preferences.h"
#include "engine/scene/JsonFields.h"
#include "engine/scene/Node.h"
#include "engine/time/Routines.h"
#include "game/boot/CoreServices.h"
#include "game/boot/GameBoot.h"
#include "game/boot/SplashADSample.h"
#include "game/config/CdnConfigLoader.h"
#include "game/config/DataManager.h"
#include "game/config/PkgLoader.h"
#include "game/core/SceneSwitches.h"
#include "game/core/globalData.h"
#include "game/economy/NumericalValueManager.h"
#include "game/level/SceneController.h"
#include "game/presentation/GPLocalizeMgr.h"
#include "game/save/DB.h"
#include "game/save/tbl_db.h"
#include "game/save/tbl_user.h"
#include "game/screens/common/ScreenHooks.h"
#include "game/services/ADManager.h"
#include "game/services/AdsManager.h"
#include "game/services/ExternalMethodManager.h"
#include "game/services/MyAds.h"

namespace ct {

namespace {

// Copies from the content tables just the ids, sizes and limits that the player record is prepared
// and checked against. It has to run after LoadPkg, since the package is what fills those tables.
UserTables TablesForUser(DataManager& dm) {
    UserTables t;
    for (const auto& [id, f] : dm.foodDic) t.foods.push_back({f.id, f.priceAry.size()});
    for (const auto& [id, c] : dm.craftingTableDic)
        t.stations.push_back({c.id, c.maxLevel, c.foodIdAry});
    for (const auto& [id, s] : dm.shopDic) t.restaurants.push_back(s.id);
    // Tries the values 0 to 34, both included, and keeps those that IsCraftingName accepts. A name
    // with a higher value would be missed, so the bound has to grow with the names.
    for (int v = 0; v <= 34; ++v)
        if (IsCraftingName(v)) t.craftingNames.push_back(v);
    // Takes the restaurant types to be numbered from 0 without gaps: with three shops it asks for
    // types 0, 1 and 2. The key of the last entry is the last level, and a missing or empty table
    // adds 0, so that the index in lastLevels still equals the type.
    for (int rt = 0; rt < static_cast<int>(dm.shopDic.size()); ++rt) {
        const auto* levels = dm.levelDic(rt);
        t.lastLevels.push_back(levels && !levels->empty() ? levels->rbegin()->first : 0);
    }
    return t;
}

// The splash writes the same message to the log itself, so the line is logged here only when there
// is no splash.
void ShowNetworkError(eng::World& w, int type) {
    if (auto* splash = SplashADSample::instance(w))
        splash->ShowNetworkError(type);
    else
        eng::Log::Error("报错了" + std::to_string(type));
}

}  // namespace

const std::vector<std::string>& GameManager::InitOrder() {
    static const std::vector<std::string> kOrder = {
        "AudioManager",     "InputManager",         "NumericalValueManager", "BuffController",
        "RestaurantCtrl",   "SceneController",      "GuestController",       "BarController",
        "PlayerController", "RewardController",     "AssistantController",   "CameraController",
        "UIController",     "NoviceGuideController"};
    return kOrder;
}

// Registering a name again replaces its function and keeps its place, so a step can be overridden
// without running twice.
void GameManager::RegisterManagerInit(std::string name, std::function<void()> init) {
    for (auto& m : managerInits_)
        if (m.name == name) {
            m.init = std::move(init);
            return;
        }
    managerInits_.push_back({std::move(name), std::move(init)});
    const auto& order = InitOrder();
    // The rank is the position in InitOrder: AudioManager gets 0 and NoviceGuideController 13. A
    // name that is not listed gets the distance to the end, 14, and so goes last.
    auto rank = [&](const std::string& n) {
        auto it = std::find(order.begin(), order.end(), n);
        return static_cast<size_t>(it - order.begin());
    };
    // Unlisted names share one rank, and the stable sort keeps them in the order in which they
    // were registered.
    std::stable_sort(
        managerInits_.begin(), managerInits_.end(),
        [&](const ManagerInit& a, const ManagerInit& b) { return rank(a.name) < rank(b.name); });
}

void GameManager::Init() {
    LSingleTonMono::Init();
    // Steps registered before this point suppress the whole default assembly, including the level
    // hooks and onLoginRefresh that AssembleManagers sets, so whoever registers them early has to
    // supply those as well.
    if (managerInits_.empty()) AssembleManagers(*this);
}

void GameManager::Start() {
    eng::StartRoutine(*this, StartupEntry());
}

void GameManager::GetGoogleId(const std::string& id) {
    googleId = id;
    eng::Log::Info("AccountId:" + id);
}

void GameManager::Load(const nlohmann::json& f) {
    namespace jf = eng::json_fields;
    jf::Read(f, "ConfigCdnVer", ConfigCdnVer);
    SceneSwitches& sw = world().Service<SceneSwitches>();
    jf::Read(f, "_closeDecorateScene", sw._closeDecorateScene);
    jf::Read(f, "allUnLock", sw.allUnLock);
    jf::Read(f, "_decorateScene", sw._decorateScene);
    // An array in the scene replaces the earlier list, and entries that are not strings are
    // skipped. Without an array the list stays as it was.
    if (auto it = f.find("_decorateControls"); it != f.end() && it->is_array()) {
        sw._decorateControls.clear();
        for (const auto& path : *it)
            if (path.is_string()) sw._decorateControls.push_back(path.get<std::string>());
    }
}

eng::Routine GameManager::StartupEntry() {
    // The chain works on this copy, so later changes to the World's settings do not reach it, and
    // a retry uses the same values.
    settings = world().Service<StartupSettings>();
    WireCoreServices(*this);
    // The hook can be called long after this routine has ended, so it holds a Ref and does nothing
    // once the manager is gone. It restarts at SubSystemInit, which keeps the save store from
    // being created again and the advertisement id listener from being added twice.
    ScreenHooks::inst().RetryStartup = [ref = eng::Ref<GameManager>(this)] {
        if (GameManager* gm = ref.get()) eng::StartRoutine(*gm, gm->SubSystemInit());
    };
    Init();              // 1
    onFunManagerInit();  // 2
    SaveSettings save;   // 3
    save.persistentDataPath = settings.persistentDataPath;
    save.seededGuid = settings.seededGuid;
    FillCoreSaveSettings(save);
    DB::Create(save);
    GPLocalizeMgr::lang() = GPLocalizeMgr::GetNowLangue();   // 4
    AdsManager::Instance(world())->onGetAdvertismentID.Add(  // 5
        [this](const std::string& id) { GetGoogleId(id); });
    co_await SubSystemInit();  // 6
}

// A retry runs this from the top, so each step has to bear being repeated. A failed load returns
// before InitGame, so that run initialises no manager and leaves startupFinished untouched.
eng::Routine GameManager::SubSystemInit() {
    eng::World& w = world();
    auto& texts = w.Service<eng::TextAssets>();
    DataManager::Instance().Init(texts.Load("foodSpriteName").value_or(""));  // 7

    // Shared with the coroutine so that the flag outlives its suspensions. It starts as false, so
    // a loader that ends without writing it counts as failed.
    auto cdnOk = std::make_shared<bool>(false);  // 8
    co_await LoadCdnConfig(cdnOk);
    if (!*cdnOk) {
        ShowNetworkError(w, 1);
        co_return;
    }
    eng::Log::Info("<color=#5f769e>加载cdnConfig --- 结束</color>");  // 9
    DB::inst()->initDB(SceneController::Instance()->MemLite());       // 10

    auto pkgOk = std::make_shared<bool>(false);  // 11
    co_await LoadPkg(pkgOk);
    if (!*pkgOk) {
        ShowNetworkError(w, 1);
        co_return;
    }
    eng::Log::Info("<color=#5f769e>加载PKG --- 结束</color>");  // 12
    // The record is initialised first and then validated, both against the same tables.
    const UserTables tables = TablesForUser(DataManager::Instance());
    DB::inst()->user->InitDBUser(tables);
    DB::inst()->user->ValidateOnLoad(tables, NumericalValueManager::kMaxHeart);
    InitGame();
}

namespace {
// Hands the configuration loader its ways into the game as functions, to be called when it needs
// them. The readBuiltIn function refers to the World, so the result must not outlive it.
CdnConfigSources ConfigSources(eng::World& w) {
    CdnConfigSources sources;
    sources.readCache = [] { return tbl_db::read(configJson::lan_sys()); };
    sources.writeCache = [](const std::string& text) { tbl_db::save(text, configJson::lan_sys()); };
    sources.readBuiltIn = [&w] { return w.Service<eng::TextAssets>().Load("game"); };
    sources.channelName = [] { return PlatformFun::GetChannelName(); };
    sources.deviceNow = w.deviceClock().Now();
    // The device time moved on by the World's clock: if the device clock gives 12:00:00 and the
    // World's clock stands at 90 seconds, this is 12:01:30.
    sources.gameDate = w.deviceClock().Now().AddSeconds(w.clock().time());
    return sources;
}
}  // namespace

// Splits the loader's work around the one wait: BeginLoadCdnConfig gives the address, and
// FinishLoadCdnConfig decides from the answer and the other sources. An empty address skips the
// request, but the second half still runs, with no answer.
eng::Routine GameManager::LoadCdnConfig(std::shared_ptr<bool> result) {
    eng::World& w = world();
    auto& prefs = w.Service<eng::Preferences>();
    PreferenceAccess access{[&prefs](const std::string& k) { return prefs.GetString(k, ""); },
                            [&prefs](const std::string& k, const std::string& v) {
                                prefs.SetString(k, v);
                                // Saved with each write, so that a value does not wait in memory
                                // for a later save.
                                prefs.Save();
                            }};
    LoadContentSettings(settings.streamingAssetsPath);
    // Comes after LoadContentSettings and before BeginLoadCdnConfig, so that the command line has
    // the last word on the address in use.
    if (!settings.cdnOverride.empty()) globalData::inst()._resUrl = settings.cdnOverride;
    std::string url = BeginLoadCdnConfig(access, GPLocalizeMgr::lang(), ConfigCdnVer);

    std::optional<eng::HttpResponse> answer;
    if (!url.empty()) {
        auto pending = w.System<eng::Http>().Get(
            url, eng::HttpOptions{.timeoutSeconds = kCdnConfigTimeoutSeconds,
                                  .maxBytes = globalData::inst().maxDownloadBytes});
        answer = co_await pending;
    }
    CdnConfigResult r = FinishLoadCdnConfig(url, answer, ConfigSources(w));
    // Does not depend on r.ok: a clock in the result is passed on even when no configuration was
    // accepted.
    if (r.clock && onServerTime) onServerTime(r.clock->timeType, r.clock->time);
    // The configuration and its source change together and only on success, so a failed retry
    // leaves the earlier pair in force.
    if (r.ok && r.config) {
        config = std::move(r.config);
        configSource = r.source;
    }
    *result = r.ok;
}

// Tries the cache, the download and the built-in package in that order and stops at the first that
// works. If none does, the built-in configuration with its own package is the last resort.
eng::Routine GameManager::LoadPkg(std::shared_ptr<bool> result) {
    eng::World& w = world();
    if (!config || !config->pkg) {
        eng::Log::Error("game.json没有pkg,无法选择PKG");
        *result = false;
        co_return;
    }
    int bucket = abBucket ? abBucket() : -1;
    const PkgFolders folders{settings.persistentDataPath, settings.streamingAssetsPath};
    // Taken once, so that both loaders get the same stamp however long the download lasts.
    const std::string stamp = w.deviceClock().Now().ToString("yyyyMMdd-HHmmss");
    PkgLoader loader(*config, folders, DataManager::Instance(), bucket, stamp);
    bool ok = loader.TryCache();
    if (!ok) {
        std::string url = loader.DownloadUrl();
        std::optional<eng::HttpResponse> answer;
        if (!url.empty()) {
            auto pending = w.System<eng::Http>().Get(
                url, eng::HttpOptions{.timeoutSeconds = kCdnConfigTimeoutSeconds,
                                      .maxBytes = globalData::inst().maxDownloadBytes,
                                      .bodyFile = loader.DownloadFile()});
            answer = co_await pending;
        }
        // Also called when the address was empty and nothing was requested; the empty answer
        // leaves the decision to the loader.
        ok = loader.OnDownload(answer);
    }
    if (!ok) ok = loader.TryBuiltIn();
    std::string source = loader.source();
    std::string digest = loader.digest();
    // When the configuration is the built-in one already, TryBuiltIn has just failed for it, so
    // another attempt is skipped.
    if (!ok && configSource != "built-in") {
        // No package of the version this configuration names can be had: the built-in
        // configuration and its own package start the game instead, never the built-in
        // package under a configuration that names another version.
        if (auto builtIn = AcceptBuiltInConfig(ConfigSources(w))) {
            PkgLoader fallback(*builtIn, folders, DataManager::Instance(), bucket, stamp);
            if (fallback.TryBuiltIn()) {
                // The message names the version that could not be had, so it is built before
                // config is replaced.
                eng::Log::Error("no package of version " + std::to_string(config->pkg->pkgver) +
                                "; started on the built-in configuration");
                config = std::move(builtIn);
                configSource = "built-in";
                source = fallback.source();
                digest = fallback.digest();
                ok = true;
            }
        }
    }
    *result = ok;
    if (ok) {
        // Read after the possible switch to the built-in configuration, so these fields describe
        // the package that was loaded in the end. On failure they keep their earlier values.
        pkgSource = source;
        pkgVersion = config->pkg->pkgver;
        pkgDigest = digest;
    }
}

void GameManager::InitGame() {
    eng::World& w = world();
    w.Service<eng::SystemInfo>().targetFrameRate = 60;  // 13
    // The language the player chose in the settings, unless the command line names one.
    std::string chosen = settings.language;
    if (chosen.empty())
        chosen = w.Service<eng::Preferences>().GetString(GPLocalizeMgr::kLanguagePref);
    GPLocalizeMgr::Instance()->UseLanguage(chosen);
    if (auto gp = w.Service<eng::TextAssets>().Load("gp"))  // 14
        GPLocalizeMgr::Instance()->OnInit(*gp);
    else
        GPLocalizeMgr::Instance()->OnInit("");
    ADManager::Create(w)->InitADManager(MyAds::Create(w));  // 15
    // The list was sorted as it was filled, so a plain pass follows InitOrder. An entry with an
    // empty function is skipped.
    for (auto& m : managerInits_)                           // 16
        if (m.init) m.init();
    onLoginRefresh();                                                              // 17
    eng::Log::Info("<color=#5f769e>初始化UI界面 --- 结束</color>");                // 18
    // This only sets a flag; the splash removes its cover in its own Update.
    if (auto* splash = SplashADSample::instance(w)) splash->SplashFinish();        // 19
    eng::Log::Info("<color=#5f769e>关闭Splash场景 --- 结束</color>");              // 20
    SceneController::Instance()->SetGameState(EGameState::Start, "game started");  // 21
    // Set last, so a reader of the control state who sees true knows that the steps above have
    // returned.
    startupFinished = true;
}

}  // namespace ct
