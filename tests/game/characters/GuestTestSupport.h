// A kitchen with a bar counter of four seats, the guest line and the real guest and coin
// prefabs: guests come from a level's guest table, sit, order and are served from the cook's
// hands. Snacks 3, 4, 5 cost 20, 15 and 12.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/SkeletonLibrary.h"
#include "engine/io/File.h"
#include "game/characters/BarController.h"
#include "game/characters/BarSeat.h"
#include "game/characters/Guest.h"
#include "game/characters/GuestController.h"
#include "game/characters/StrollComponents.h"
#include "game/foods/FoodDemand.h"
#include "game/foods/Money.h"
#include "game/level/LevelHooks.h"
#include "game/save/UserData.h"
#include "game/stations/KitchenFixture.h"

namespace ct::test {

// Fixture for tests with seated guests. A test calls Guests with records built by Record, steps
// with Ordering until a guest has its order written, fills the hands and calls Serve; Demands,
// Coins and Fails then read back what the guest, the bar and the kitchen hold.
class GuestTest : public KitchenTest {
  protected:
    static constexpr int kGuestsToCome = 100;

    // Prices, templates and prefabs are registered before the seats are built and the guest line
    // is fetched. A failed ASSERT in here makes GoogleTest skip the test body.
    void SetUp() override {
        KitchenTest::SetUp();
        world.MakeCurrent();
        RegisterStrollComponents(world.components());
        world.Service<eng::SkeletonLibrary>().SetFolder(std::string(CT_SOURCE_DIR) +
                                                        "/content/anim");
        ASSERT_TRUE(DataManager::Instance().ReadFoodJson(R"([
            {"id": 3, "priceAry": [20], "compositeId": "-1"},
            {"id": 4, "priceAry": [15], "compositeId": "-1"},
            {"id": 5, "priceAry": [12], "compositeId": "-1"}])"));
        for (int id : {3, 4, 5}) RegisterTemplate({id, "StreetFoods", 0, false, 0});
        auto& lib = FoodPrefabs(world);
        const std::string dir = std::string(CT_SOURCE_DIR) + "/content/prefabs/";
        for (int i = 1; i <= 6; ++i) {
            std::string name = "characters/Guest" + std::to_string(i);
            ASSERT_TRUE(lib.Register(name, eng::File::ReadAll(dir + name + ".json").value_or("")));
        }
        ASSERT_TRUE(
            lib.Register("foods/Money", eng::File::ReadAll(dir + "foods/Money.json").value_or("")));

        bar = BarController::Instance(world);
        for (int i = 0; i < 4; ++i) {
            eng::Node* n = world.CreateNode("BarSeat" + std::to_string(i));
            // Seats stand 5.2 apart, at x -10.4, -5.2, 0 and 5.2; tests that check positions
            // measure from seat 0.
            n->SetPosition({-10.4f + 5.2f * static_cast<float>(i), -6, 0});
            auto* seat = n->AddComponent<BarSeat>();
            seat->_seatIndex = i;
            seat->_spriteLayer = 820 + i;
            bar->_seatList.emplace_back(seat);
        }
        bar->Init();
        // Set after Init, so nothing done there can replace it; all four seats are open.
        bar->_barOpenCount = 4;
        line = GuestController::Instance(world);
        level->_targetType = 1;
        level->SelectLevel(1);
        // The level tutorials are done: guests' orders open none of them.
        UserData::set_inst(std::make_unique<UserData>());
        UserData::inst()->set_NoviceGuide({1, 4, 5});
        auto& h = LevelHooks::inst();
        h.OpenNovice = [this](int n) { opened.push_back(n); };
        h.CloseWeakHandGuid = [this] { ++weakHandCloses; };
    }

    // The guests of level 1 (records as JSON objects), the line built and started.
    void Guests(const std::string& records) {
        // The key names level 1, the level selected in SetUp. A failed ASSERT returns only from
        // this helper, not from the calling test.
        ASSERT_TRUE(DataManager::Instance().ReadGuestJson("{\"level_1\": [" + records + "]}", 1));
        line->Init();
        // More to come than the table holds: the level never ends under a test.
        level->_currentGuestCount = kGuestsToCome;
        line->StartGuestQueue();
    }
    // The demands are a comma-separated list of food ids kept as one JSON string. wait is the
    // patience in seconds; special is -1 for an ordinary guest and 0 for one that orders in two
    // stages.
    static std::string Record(int id, const std::string& demands, int interval = 0, int wait = 40,
                              int special = -1, int look = 1) {
        return "{\"id\": " + std::to_string(id) + ", \"imageId\": " + std::to_string(look) +
               ", \"demandId\": \"" + demands +
               "\", \"timeInterval\": " + std::to_string(interval) +
               ", \"waitTime\": " + std::to_string(wait) +
               ", \"specialType\": " + std::to_string(special) + "}";
    }

    // Gives null while the seat is empty; seat must be 0 to 3, as the index isn't checked.
    Guest* At(int seat) {
        eng::Node* n = bar->_seatList[static_cast<size_t>(seat)]->_currentGuest.get();
        return n ? n->GetComponent<Guest>() : nullptr;
    }
    // Steps until the guest at the seat has written its order.
    Guest* Ordering(int seat, double seconds = 5) {
        // 60 frames make a second, so the default is 300 frames. The guest is looked up afresh on
        // each step because the seat may still be empty; a timeout records a failure and returns
        // null, so callers assert on the result before using it.
        bool ok = world.RunUntil(static_cast<int>(seconds * 60), [&] {
            Guest* g = At(seat);
            return g && g->ordering();
        });
        EXPECT_TRUE(ok) << "no guest ordering at seat " << seat;
        return ok ? At(seat) : nullptr;
    }
    std::vector<int> Demands(Guest* g) const {
        std::vector<int> out;
        for (FoodDemand* s : g->GetCurrentDemandList()) out.push_back(s->_currentFoodId);
        return out;
    }
    std::vector<Money*> Coins() const {
        std::vector<Money*> out;
        // Piles marked _isAdd and empty entries are left out, so an index into the result need not
        // match one in the bar's own list.
        for (auto& m : bar->_sceneMoneyList)
            if (m && !m->_isAdd) out.push_back(m.get());
        return out;
    }
    // A tap without a walk before it: the foods have changed hands by the time the call returns.
    void Serve(Guest* g) { g->Click(cook, nullptr, nullptr); }

    std::vector<int>& Fails() { return Kitchen(world).reportedFails; }

    BarController* bar = nullptr;
    GuestController* line = nullptr;
    std::vector<int> opened;
    int weakHandCloses = 0;
};

}  // namespace ct::test
