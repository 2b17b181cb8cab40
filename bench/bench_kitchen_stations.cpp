// One simulated frame of the burger bar with every station at work: both griddles cooking,
// both drink machines pouring, the three cutting tables cutting (the make times are long, so
// nothing finishes while it is measured), the cook and the assistant on the floor.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchRestaurant.h"
#include "engine/assets/EngineComponents.h"
#include "engine/assets/Prefab.h"
#include "engine/nav/NavAgent.h"
#include "engine/scene/Camera.h"
#include "engine/scene/World.h"
#include "game/characters/AssistantController.h"
#include "game/characters/PlayerController.h"
#include "game/characters/PlayerHands.h"
#include "game/characters/StrollComponents.h"
#include "game/config/DataManager.h"
#include "game/foods/FoodTemplates.h"
#include "game/foods/FoodsBase.h"
#include "game/level/Restaurant.h"
#include "game/level/RestaurantComponents.h"
#include "game/level/RestaurantCtrl.h"
#include "game/level/SceneController.h"
#include "game/save/DB.h"
#include "game/save/UserData.h"
#include "game/stations/CraftingTableBase.h"
#include "game/stations/KitchenComponents.h"

namespace {

// Food 23 goes to the griddles and food 40 to the cutting tables. Food 40 is composed of 6 and 23,
// so both of those have to be in the table too.
const char* kFoods = R"([
  {"id": 1, "priceAry": [10], "compositeId": "-1"}, {"id": 2, "priceAry": [10], "compositeId": "-1"},
  {"id": 6, "priceAry": [3], "compositeId": "-1"}, {"id": 8, "priceAry": [2], "compositeId": "-1"},
  {"id": 9, "priceAry": [2], "compositeId": "-1"}, {"id": 10, "priceAry": [2], "compositeId": "-1"},
  {"id": 23, "priceAry": [5], "compositeId": "-1"},
  {"id": 40, "priceAry": [20], "compositeId": "6,23"}
])";
// Make times far beyond a run: every station stays at work.
const char* kStations = R"([
  {"id": 1, "makeTimeAry": [100000]}, {"id": 2, "makeTimeAry": [100000]},
  {"id": 3, "makeTimeAry": [100000]}, {"id": 4, "makeTimeAry": [100000]},
  {"id": 7, "foodIdAry": [23]}, {"id": 9, "foodIdAry": [6]}
])";

// The cook belongs to the world. Since the world is held by pointer, moving a Kitchen leaves it at
// its address and cook stays valid.
struct Kitchen {
    std::unique_ptr<eng::World> w;
    ct::PlayerController* cook = nullptr;
    int working = 0;
};

// Waits until the cook has stopped walking and has nothing queued. Both are checked, because the
// queue can be empty while the last walk is still under way. The result is false when the limit of
// 60 * 30 is reached first. Build does not look at it, as the count of working stations shows
// whether the orders were carried out.
bool RunUntilIdle(eng::World& w, ct::PlayerController* cook) {
    return w.RunUntil(60 * 30, [cook] { return !cook->isPathfinding && cook->queue.empty(); });
}

// Builds the restaurant and then works it through the cook's own clicks, as in play, until its
// stations are busy. Classes, prefabs, tables and the user record come before the restaurant,
// which is built from them.
Kitchen Build() {
    Kitchen k;
    k.w = std::make_unique<eng::World>(eng::WorldOptions{.echoLog = false});
    eng::World& w = *k.w;
    w.MakeCurrent();
    eng::RegisterEngineComponents(w.components());
    ct::RegisterRestaurantComponents(w.components());
    ct::RegisterKitchenComponents(w.components());
    ct::RegisterStrollComponents(w.components());
    w.Service<eng::PrefabLibrary>().LoadFolder(std::string(CT_SOURCE_DIR) + "/content/prefabs");
    ct::DataManager& dm = ct::DataManager::Instance();
    dm.ReadFoodJson(kFoods);
    dm.ReadCraftingTableJson(kStations);
    ct::DB* db = ct::DB::Create(ct::SaveSettings{});
    db->user = std::make_unique<ct::tbl_user>();
    // Entries 0 to 34 are all unlocked before the restaurant is built, so no station is left out
    // for lack of progress.
    for (int v = 0; v <= 34; ++v) db->user->CarftingUnlock()[v] = true;
    ct::UserData::set_inst(std::make_unique<ct::UserData>());
    auto* rc = bench::BuildPlayingRestaurant(w);
    ct::PlayerHands* hands = nullptr;
    // AddCook runs this before it adds the PlayerController, so the hands are there when the cook
    // takes them. The two child nodes are likewise made before the PlayerHands component.
    k.cook = bench::AddCook(w, [&](eng::Node& cookNode) {
        eng::Node* handsNode = w.CreateNode("Hands", &cookNode);
        w.CreateNode("rightHand", handsNode);
        w.CreateNode("leftHand", handsNode);
        hands = handsNode->AddComponent<ct::PlayerHands>();
    });
    // Without the prefab or its component the run goes on with the cook alone.
    if (eng::Node* a = w.Service<eng::PrefabLibrary>().Instantiate(w, "characters/Assistant"))
        if (auto* assistant = a->GetComponent<ct::AssistantController>()) {
            assistant->Init();
            assistant->StartAssistant();
        }
    ct::Restaurant* rt = rc->currentRt.get();
    for (auto& t : rt->craftingTable)
        if (t) t->Init();

    // Gives null for a station that is not in the restaurant. The callers then skip the click, and
    // the missing station shows up as a lower working count.
    auto at = [&](const char* name) {
        eng::Node* n = rt->node().Find(std::string("Stations/") + name);
        return n ? n->GetComponent<ct::CraftingTableBase>() : nullptr;
    };
    // Puts a new food straight into the cook's hands, with no trip to fetch it. The state is set
    // after InitData, so nothing InitData sets can replace it.
    auto give = [&](int id, ct::FoodState state) {
        ct::FoodsBase* f = ct::CreateFood(w, id, nullptr);
        if (!f) return;
        f->InitData();
        f->foodState = state;
        hands->PickUpFoods(f);
    };
    // Both griddles and both machines are clicked before the world runs again. The cook takes up
    // both foods at once, and the RunUntilIdle that follows lets the four orders be worked off.
    for (const char* griddle : {"LuZao1", "luZao2"}) {
        give(23, ct::FoodState::Living);
        if (auto* s = at(griddle)) s->Click(k.cook, nullptr, nullptr);
    }
    for (const char* machine : {"YinLiao_KeLe", "YinLiao_ChengZhi"})
        if (auto* s = at(machine)) s->Click(k.cook, nullptr, nullptr);
    RunUntilIdle(w, k.cook);
    // The tables are served one at a time: the cook has to finish with one before the next food 40
    // is handed over.
    for (const char* table : {"Qie_ShengCai", "Qie_PeiGen", "Qie_ZhiShi"}) {
        give(40, ct::FoodState::Edible);
        if (auto* s = at(table)) s->Click(k.cook, nullptr, nullptr);
        RunUntilIdle(w, k.cook);
    }
    w.RunSeconds(3);  // the assistant reaches the last table
    // Two griddles, two machines and three tables make the 7 that the benchmark asks for.
    for (auto& t : rt->craftingTable)
        if (t && t->state == ct::CraftingState::InUse) ++k.working;
    return k;
}

void BM_KitchenStationsFrame(benchmark::State& state) {
    Kitchen k = Build();
    // With a station idle the frame would be cheaper than the one meant to be measured, so no time
    // is reported.
    if (k.working < 7) {
        state.SkipWithError("not every station is at work");
        return;
    }
    for (auto _ : state) k.w->Step();
    state.counters["working"] = k.working;
}
BENCHMARK(BM_KitchenStationsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
