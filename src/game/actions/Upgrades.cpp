/*
 * Decides whether one step of an upgrade card may be bought and, if so, takes the payment, raises
 * the grade and opens any station that comes with it. Prices come from the card's row in
 * DataManager, balances from NumericalValueManager, and grades and open stations from the player
 * record. The card helpers feed BuyUpgrade::Query, and Execute relies on Query having passed
 * before it dereferences the card and the record.
 */
#include "game/actions/Upgrades.h"

#include <string>

#include "engine/scene/World.h"
#include "game/config/DataManager.h"
#include "game/economy/NumericalValueManager.h"
#include "game/level/SceneController.h"
#include "game/save/DB.h"
#include "game/save/tbl_user.h"
#include "game/services/MyAnalytics.h"
#include "game/stations/CraftingName.h"

namespace ct::act {

namespace {

tbl_user* User() {
    DB* db = DB::inst();
    return db ? db->user.get() : nullptr;
}

const CraftingTableData* Card(int card) {
    const auto& cards = DataManager::Instance().craftingTableDic;
    auto it = cards.find(card);
    return it == cards.end() ? nullptr : &it->second;
}

// A step outside the list costs 0, so a card with no prices in one currency is simply free in it.
// With prices {100, 200}, step 1 costs 200 and step 2 costs 0.
int Cost(const std::vector<int>& prices, int step) {
    return step >= 0 && step < static_cast<int>(prices.size()) ? prices[step] : 0;
}

}  // namespace

bool IsSecondRestaurantCard(int card) {
    return card >= 12 && card <= 26;
}

// The link runs one way: 3 gives 11, but 11 gives 0.
int CompanionCard(int card) {
    switch (card) {
        case 3:
            return 11;
        case 4:
            return 5;
        case 14:
            return 18;
        case 15:
            return 19;
        case 25:
            return 16;
        default:
            return 0;
    }
}

// Walks the open stations rather than the cards, since a card has no flag of its own. Card 11
// counts as unlocked when the station whose id is 3 is open, because CompanionCard(3) is 11. A
// station with id 0 has no card and is skipped.
bool CardUnlocked(int card) {
    tbl_user* u = User();
    if (!u) return false;
    for (const auto& [station, open] : u->CarftingUnlock()) {
        if (!open) continue;
        const int id = ReturnCraftingId(static_cast<CraftingName>(station));
        if (id != 0 && (id == card || CompanionCard(id) == card)) return true;
    }
    return false;
}

// A card the record does not hold counts as stored grade 1, which is step 0; a stored 3 is step 2.
int CardStep(int card) {
    tbl_user* u = User();
    int stored = 1;
    if (u)
        if (auto it = u->CraftingLv().find(card); it != u->CraftingLv().end()) stored = it->second;
    return stored - 1;
}

Verdict BuyUpgrade::Query(eng::World& world) const {
    const CraftingTableData* data = Card(card);
    tbl_user* u = User();
    auto* economy = NumericalValueManager::Instance(world);
    if (!data || !u || !economy)
        return Verdict::No(Refusal::Unknown, "no upgrade card " + std::to_string(card));
    if (auto* level = SceneController::Existing(world);
        level && level->GameState() == EGameState::Playing)
        return Verdict::No(Refusal::NotNow, "upgrades are bought between levels");
    // The card's side and the player's restaurant must agree. Card 14 with restaurant 0 compares
    // true with false and is refused; with restaurant 1 both are true and it passes.
    if (IsSecondRestaurantCard(card) != (u->Restaurant() == 1))
        return Verdict::No(Refusal::Locked, "the card belongs to the other restaurant");
    if (!CardUnlocked(card))
        return Verdict::No(Refusal::Locked, "the card's station has not opened yet");
    const int step = CardStep(card);
    if (data->AtTop(step)) return Verdict::No(Refusal::AtMax, "the card is at its top step");
    // A video replaces the price only: the restaurant, unlock and top-step rules above still hold
    // for it.
    if (byVideo) return Verdict::Yes();
    if (economy->GetGoldNum() < Cost(data->upGoldAry, step))
        return Verdict::No(Refusal::NotEnoughGold, "not enough gold");
    if (economy->GetDiamondNum() < Cost(data->upDiamondsAry, step))
        return Verdict::No(Refusal::NotEnoughDiamonds, "not enough diamonds");
    return Verdict::Yes();
}

Verdict BuyUpgrade::Execute(eng::World& world) const {
    Verdict v = Query(world);
    if (!v) return v;
    const CraftingTableData& data = *Card(card);
    tbl_user& u = *User();
    auto* an = MyAnalytics::Instance(world);
    an->Upgrade_Click(card, 1);
    if (!byVideo) {
        // The price is indexed by the current step, so it has to be read before UpgradeGrade below
        // moves the card on.
        const int step = CardStep(card);
        const int gold = Cost(data.upGoldAry, step), diamonds = Cost(data.upDiamondsAry, step);
        an->ConsumeCurrency_Task(0, 0, gold);
        an->Upgrade_User();
        auto* economy = NumericalValueManager::Instance(world);
        economy->AddGold(-gold, true);
        economy->RefreshDiamond(-diamonds);
        an->ConsumeCurrency_Task(1, 0, diamonds);
    } else {
        an->Upgrade_User();
    }
    UserTables::Station st{data.id, data.maxLevel, data.foodIdAry};
    u.UpgradeGrade(card, u.Restaurant(), &st);
    // These upgrades bring a station of their own: the second drink and the second trays.
    const CraftingName extra = card == 3    ? CraftingName::YinLiao_ChengZhi
                               : card == 6  ? CraftingName::TuoPan2
                               : card == 17 ? CraftingName::TuoPan2_2
                                            : CraftingName{};
    // Tests the cards again because for any other card `extra` is just the enum's zero value and
    // must not be written to the map.
    if (card == 3 || card == 6 || card == 17) u.CarftingUnlock()[static_cast<int>(extra)] = true;
    // The level maps change in place; the whole record is written at the next save.
    u.set_CraftingLv(u.CraftingLv());
    u.set_CarftingUnlock(u.CarftingUnlock());
    return v;
}

}  // namespace ct::act
