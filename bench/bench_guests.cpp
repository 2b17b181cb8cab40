// One simulated frame of a level with every bar seat taken by a guest waiting on three foods:
// patience, hearts, moods and the guest line, over the real restaurant, guest and food prefabs.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/assets/EngineComponents.h"
#include "engine/assets/Prefab.h"
#include "engine/scene/Camera.h"
#include "engine/scene/World.h"
#include "game/characters/BarController.h"
#include "game/characters/BarSeat.h"
#include "game/characters/Guest.h"
#include "game/characters/GuestController.h"
#include "game/characters/StrollComponents.h"
#include "game/config/DataManager.h"
#include "game/level/RestaurantComponents.h"
#include "game/level/RestaurantCtrl.h"
#include "game/level/SceneController.h"
#include "game/save/DB.h"
#include "game/stations/CraftingTableBase.h"
#include "game/stations/KitchenComponents.h"

namespace {

// Sets up a level with four occupied seats, then times single World steps on it. FullBar registers
// the component classes, loads the prefabs, feeds small food and guest tables to the DataManager,
// starts the level and lets the guests come in. The benchmark counts the guests who are ordering
// before it times anything. BenchStation takes the place of the kitchen stations and ignores
// clicks, so station work stays out of the result.
class BenchStation : public ct::CraftingTableBase {
  public:
    void Click(ct::PlayerController*, ct::Action, ct::Action) override {}
};

// The world is made current first because the Instance() calls below name no world. Classes are
// registered before the prefabs that use them are loaded.
std::unique_ptr<eng::World> FullBar() {
    auto w = std::make_unique<eng::World>(eng::WorldOptions{.echoLog = false});
    w->MakeCurrent();
    eng::RegisterEngineComponents(w->components());
    ct::RegisterRestaurantComponents(w->components());
    ct::RegisterKitchenComponents(w->components());
    ct::RegisterStrollComponents(w->components());
    // Seven station names all map to the one class that does nothing when clicked.
    for (const char* cls : {"TrashCan", "BeverageMachine", "KitchenRange", "CuttingTable",
                            "OvenTable", "IngredientTable", "MilkyTeaTable"})
        w->components().Register<BenchStation>(cls);
    w->Service<eng::PrefabLibrary>().LoadFolder(std::string(CT_SOURCE_DIR) + "/content/prefabs");
    auto& dm = ct::DataManager::Instance();
    dm.ReadFoodJson(R"([{"id": 1, "priceAry": [10], "compositeId": "-1"},
                        {"id": 3, "priceAry": [20], "compositeId": "-1"},
                        {"id": 4, "priceAry": [15], "compositeId": "-1"}])");
    std::string guests;
    // Four guests with ids 1 to 4, joined by commas from the second on. Each demands foods 1, 3
    // and 4, the ids read above, and the huge waitTime keeps patience from running out while
    // frames are timed.
    for (int i = 1; i <= 4; ++i)
        guests += std::string(i > 1 ? "," : "") + "{\"id\": " + std::to_string(i) +
                  ", \"imageId\": " + std::to_string(i) +
                  ", \"demandId\": \"1,3,4\", \"timeInterval\": 0, \"waitTime\": 1000000, "
                  "\"specialType\": -1}";
    dm.ReadGuestJson("{\"level_1\": [" + guests + "]}", 1);
    ct::DB* db = ct::DB::Create(ct::SaveSettings{});
    db->user = std::make_unique<ct::tbl_user>();
    eng::Node* cam = w->CreateNode("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<eng::Camera>();
    auto* scene = ct::SceneController::Instance();
    scene->Init();
    scene->SelectLevel(1);
    ct::RestaurantCtrl::Instance()->Init();
    auto* bar = ct::BarController::Instance();
    bar->Init();
    // Four seats for the four guests in the table, the same number the benchmark checks for.
    bar->SetBarOpenCount(4);
    auto* line = ct::GuestController::Instance();
    line->Init();
    scene->SetGameState(ct::EGameState::Playing, "bench");
    scene->_levelTime = 1e9f;
    line->StartGuestQueue();
    // Simulated time for the guests to arrive, sit down and order.
    w->RunSeconds(3);
    return w;
}

void BM_FrameWithEverySeatTaken(benchmark::State& state) {
    auto w = FullBar();
    int ordering = 0;
    // A seat may have no guest, and a guest may not be ordering yet; neither counts, so a
    // half-filled bar is reported as an error instead of a faster time.
    for (auto& s : ct::BarController::Instance(*w)->Seats())
        if (auto* n = s->_currentGuest.get())
            if (auto* g = n->GetComponent<ct::Guest>(); g && g->ordering()) ++ordering;
    if (ordering != 4) {
        state.SkipWithError("the bar is not full");
        return;
    }
    // Setup stays outside the timed loop. Each iteration moves the same world on by one frame, so
    // the guests' state carries over from one to the next.
    for (auto _ : state) w->Step();
    state.counters["guests"] = ordering;
}
BENCHMARK(BM_FrameWithEverySeatTaken);

}  // namespace
