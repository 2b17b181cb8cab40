/*
 * Opens three kinds of box: Query tells whether a box may be opened, and Execute asks Query again
 * before it changes anything. The decoration and level boxes cost keys held by the economy; the
 * restaurant box costs nothing but needs enough progress. Prices and contents come from the
 * DataManager tables, and gold and diamonds are paid through NumericalValueManager. For restaurant
 * boxes the user's record keeps how many are claimed, and that number picks the next one.
 */
#include "game/actions/Boxes.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "game/config/DataManager.h"
#include "game/economy/NumericalValueManager.h"
#include "game/save/DB.h"
#include "game/save/tbl_user.h"
#include "game/services/MyAnalytics.h"

namespace ct::act {

namespace {

// Null when the table has no box at the current index, which the query takes to mean that all are
// open.
const BoxData* CurrentBox(const NumericalValueManager& economy) {
    const auto& boxes = DataManager::Instance().placeBoxDic;
    auto it = boxes.find(economy.GetDecorateBoxIndex());
    return it == boxes.end() ? nullptr : &it->second;
}

// Only the first entry of a reward list is paid; an empty list pays 0.
int First(const std::vector<int>& v) {
    return v.empty() ? 0 : v.front();
}

// The restaurant's record, the number of its boxes claimed, and its box to claim next.
struct RestaurantBox {
    const ShopData* shop = nullptr;
    int taken = 0;
    const ShopBoxData* box = nullptr;
};

// Leaves shop null for a number outside the table, and box null when all are claimed or the next
// one has no record. A claimed list too short for this restaurant counts as 0 claimed.
RestaurantBox BoxOf(const tbl_user& u, int restaurant) {
    RestaurantBox r;
    // The restaurants in table order, whatever the table's first key (the restaurant list
    // counts them so too).
    const auto& shops = DataManager::Instance().shopDic;
    if (restaurant < 0 || restaurant >= static_cast<int>(shops.size())) return r;
    // Counts by position, so restaurant 1 is the second entry whatever its key is.
    r.shop = &std::next(shops.begin(), restaurant)->second;
    const auto& taken = u.restRawardPro();
    r.taken = restaurant < static_cast<int>(taken.size()) ? taken[restaurant] : 0;
    if (r.taken < static_cast<int>(r.shop->boxId.size())) {
        const auto& boxes = DataManager::Instance().shopBoxDic;
        // From the third box on, the same third id is used: with five ids and four boxes claimed,
        // this reads boxId[2]. The size check above keeps the smaller index in range too.
        auto b = boxes.find(r.shop->boxId[std::min(r.taken, 2)]);
        if (b != boxes.end()) r.box = &b->second;
    }
    return r;
}

tbl_user* User() {
    DB* db = DB::inst();
    return db ? db->user.get() : nullptr;
}

}  // namespace

Verdict OpenDecorateBox::Query(eng::World& world) const {
    auto* economy = NumericalValueManager::Existing(world);
    if (!economy) return Verdict::No(Refusal::NotNow, "the game has not started");
    const BoxData* box = CurrentBox(*economy);
    if (!box) return Verdict::No(Refusal::AtMax, "every decoration box is open");
    // Exactly the price is enough: a box for 3 keys opens with 3 and not with 2.
    if (economy->GetDecorateBoxKey() < box->consumeNum)
        return Verdict::No(Refusal::NotEnoughKeys, "not enough decoration keys");
    return Verdict::Yes();
}

Verdict OpenDecorateBox::Execute(eng::World& world, BoxReward* paid) const {
    Verdict v = Query(world);
    if (!v) return v;
    auto* economy = NumericalValueManager::Existing(world);
    // The box and its reward are read before the index moves on; afterwards CurrentBox would give
    // the next box.
    const BoxData& box = *CurrentBox(*economy);
    const BoxReward reward{First(box.rewardGold), First(box.rewardDiamond)};
    auto* analytics = MyAnalytics::Existing(world);
    if (analytics) analytics->BoxOpen_Show(1);
    economy->RefreshDecorateKey(-box.consumeNum);
    economy->RefreshDecorateBoxIndex(economy->GetDecorateBoxIndex() + 1);
    // Paid as the box opens (its show follows): a game closed during the show keeps it.
    economy->AddGold(reward.gold, false);
    economy->RefreshDiamond(reward.diamonds);
    if (analytics) {
        // Both amounts are reported even when they are 0; the level box reports only what it paid.
        analytics->GetCurrency_Task(0, 2, reward.gold);
        analytics->GetCurrency_Task(1, 2, reward.diamonds);
    }
    if (paid) *paid = reward;
    return v;
}

Verdict OpenLevelBox::Query(eng::World& world) const {
    auto* economy = NumericalValueManager::Existing(world);
    if (!economy) return Verdict::No(Refusal::NotNow, "the game has not started");
    const auto& boxes = DataManager::Instance().levelBoxDic;
    auto it = boxes.find(NumericalValueManager::LevelBoxId(level));
    if (it == boxes.end()) return Verdict::No(Refusal::Unknown, "no box for this level");
    if (economy->GetLevelBoxKey() < it->second.consumeNum)
        return Verdict::No(Refusal::NotEnoughKeys, "not enough level keys");
    return Verdict::Yes();
}

Verdict OpenLevelBox::Execute(eng::World& world, BoxReward* paid) const {
    Verdict v = Query(world);
    if (!v) return v;
    auto* economy = NumericalValueManager::Existing(world);
    // at() finds its entry because Query has just looked up the same id.
    const BoxData& box =
        DataManager::Instance().levelBoxDic.at(NumericalValueManager::LevelBoxId(level));
    const BoxReward reward{First(box.rewardGold), First(box.rewardDiamond)};
    auto* analytics = MyAnalytics::Existing(world);
    if (analytics) analytics->BoxOpen_Show(0);
    // Paid as the box opens (its show follows): a game closed during the show keeps it.
    if (reward.gold > 0) {
        economy->AddGold(reward.gold);
        if (analytics) analytics->GetCurrency_Task(0, 1, reward.gold);
    }
    if (reward.diamonds > 0) {
        economy->RefreshDiamond(reward.diamonds);
        if (analytics) analytics->GetCurrency_Task(1, 1, reward.diamonds);
    }
    // The box is a reference into the table, so its price can still be read after the payment.
    economy->RefreshLevelKey(-box.consumeNum);
    if (paid) *paid = reward;
    return v;
}

Verdict ClaimRestaurantBox::Query(eng::World& world) const {
    tbl_user* u = User();
    if (!u || !NumericalValueManager::Existing(world))
        return Verdict::No(Refusal::NotNow, "the game has not started");
    const RestaurantBox r = BoxOf(*u, restaurant);
    if (!r.shop)
        return Verdict::No(Refusal::Unknown, "no restaurant " + std::to_string(restaurant));
    auto progress = u->restaurantPro().find(restaurant);
    // No progress entry means the restaurant is not open; an entry of 0 is open but may not have
    // earned a box yet.
    if (progress == u->restaurantPro().end())
        return Verdict::No(Refusal::Locked, "the restaurant is locked");
    // This must come before the next check, which uses the claimed count as an index. With
    // conditions 5 and 10 and one box claimed, a progress of 9 is refused and 10 passes; with two
    // claimed, nothing is left.
    if (r.taken >= static_cast<int>(r.shop->rewardCon.size()))
        return Verdict::No(Refusal::AlreadyOwned, "every box of the restaurant is claimed");
    if (progress->second < r.shop->rewardCon[r.taken])
        return Verdict::No(Refusal::Locked, "the restaurant's progress has not reached the box");
    // Execute reads the box without a test of its own and relies on this one.
    if (!r.box) return Verdict::No(Refusal::Unknown, "the box has no record");
    return Verdict::Yes();
}

Verdict ClaimRestaurantBox::Execute(eng::World& world, BoxReward* paid) const {
    Verdict v = Query(world);
    if (!v) return v;
    tbl_user& u = *User();
    const RestaurantBox r = BoxOf(u, restaurant);
    const BoxReward reward{r.box->glod, r.box->gem};
    std::vector<int> taken = u.restRawardPro();
    // The list grows with zeros up to this restaurant: one entry becomes three for restaurant 2,
    // and restaurant 1 in between counts as nothing claimed.
    if (static_cast<int>(taken.size()) <= restaurant) taken.resize(restaurant + 1, 0);
    taken[restaurant] = r.taken + 1;
    // The new count is stored before the payment, so the next query already looks at the following
    // box.
    u.set_restRawardPro(std::move(taken));
    auto* economy = NumericalValueManager::Existing(world);
    if (reward.gold > 0) economy->AddGold(reward.gold, false);
    if (reward.diamonds > 0) economy->RefreshDiamond(reward.diamonds, false);
    if (paid) *paid = reward;
    return v;
}

}  // namespace ct::act
