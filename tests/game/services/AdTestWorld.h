// A World with the ad services wired as start-up wires them, the desktop host writing its
// analytics under a temporary folder, and screens that record the payouts they get.
#pragma once

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Paths.h"
#include "engine/scene/World.h"
#include "game/services/ADManager.h"
#include "game/services/AdsManager.h"
#include "game/services/DesktopHost.h"
#include "game/services/DesktopServices.h"
#include "game/services/MyAds.h"
#include "game/services/RewardPayouts.h"
#include "support/TempDir.h"

namespace ct::test {

// Keeps payouts in the order they arrive, repeats included, so a test can check both who was paid
// and how often.
class PayingScreen : public eng::Behaviour, public IRewardVideoPayout {
  public:
    std::vector<RewardTypeEnum> paid;
    void PayRewardVideo(RewardTypeEnum type) override { paid.push_back(type); }
};

// Members are destroyed in reverse order, so dir must stay above world: the folder then outlives
// the world that writes into it.
struct AdTestWorld {
    eng::test::TempDir dir;
    eng::World world{{.echoLog = false}};
    MyAds* ads = nullptr;
    ADManager* router = nullptr;

    // The data path is set before the services start, so what they write lands in the temporary
    // folder. The router is handed ads, which therefore has to be created first.
    AdTestWorld() {
        world.Service<eng::Paths>().SetPersistentDataPath(dir.path());
        AdsManager::Instance(world)->Init();
        ads = MyAds::Create(world);
        router = ADManager::Create(world);
        router->InitADManager(ads);
    }

    DesktopHost& host() { return *DesktopHost::Of(world); }
    // Null while no video is playing, which is how tests tell that one has started or ended.
    RewardVideoOverlay* overlay() { return host().ads().overlay(); }

    PayingScreen* AddScreen(RewardScreen which) {
        auto* s = world.CreateNode("screen")->AddComponent<PayingScreen>();
        RewardPayouts::Of(world).Register(which, s);
        return s;
    }

    std::vector<nlohmann::json> Analytics() { return host().analyticsLog().ReadBack(); }
    // Logged records of one SDK method whose params hold key = value.
    int CountEvents(std::string_view method, std::string_view key, int64_t value) {
        auto all = Analytics();
        return static_cast<int>(std::count_if(all.begin(), all.end(), [&](const auto& r) {
            if (r.value("method", "") != method) return false;
            // Events keep their values under "params" and user properties under "properties".
            // CountEvents("addUserProperty", "total_reward", 1) therefore looks in the second map.
            const auto& p = r.contains("params") ? r["params"] : r["properties"];
            return p.contains(std::string(key)) && p[std::string(key)] == value;
        }));
    }
    // Compares the whole message, so a longer line that merely contains the text is not counted.
    int CountLogs(std::string_view text) {
        int n = 0;
        for (const auto& l : world.Logs().Since(0))
            if (l.text == text) ++n;
        return n;
    }
};

}  // namespace ct::test
