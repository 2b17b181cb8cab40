// The package table readers of DataManager: one JSON array of records per table (the guest
// tables are an object of level key -> array). A reader stops at the first bad record.
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "game/config/DataManager.h"
#include "game/config/JsonFields.h"
#ifdef CT_HAVE_SIMDJSON
#include "engine/io/JsonSimd.h"
#endif

namespace ct {

namespace {

using fields::Field;
using nlohmann::json;

// N must equal the number of rows in the list. Too small a size does not compile, but too large a
// size does, and leaves rows with a null name that FindField would read.
template <class R, size_t N>
using Fields = std::array<Field<R>, N>;

// The strings are the keys as the content spells them, so a changed spelling makes the key unknown
// and its value is silently skipped. The member's type picks the conversion: an int member takes 3
// or 3.0, while the text "3" fails the record.
const Fields<LevelData, 14> kLevelFields{{
    {"id", &LevelData::id},
    {"clearanceTime", &LevelData::clearanceTime},
    {"barCounterNum", &LevelData::barCounterNum},
    {"targetNum", &LevelData::targetNum},
    {"targetAmount", &LevelData::targetAmount},
    {"targetType", &LevelData::targetType},
    {"specialFail", &LevelData::specialFail},
    {"rewardGlod", &LevelData::rewardGlod},
    {"rewardDiamonds", &LevelData::rewardDiamonds},
    {"rewardDecorate", &LevelData::rewardDecorate},
    {"unlockCrafting", &LevelData::unlockCrafting},
    {"targetNumKey", &LevelData::targetNumKey},
    {"targetAmountKey", &LevelData::targetAmountKey},
    {"hardType", &LevelData::hardType},
}};

// compositeId is text, and text members also accept bare numbers: an unquoted -1 in the JSON
// arrives as "-1", the mark ReadFoodJson tests for.
const Fields<FoodData, 3> kFoodFields{{
    {"id", &FoodData::id},
    {"priceAry", &FoodData::priceAry},
    {"compositeId", &FoodData::compositeId},
}};

const Fields<CraftingTableData, 9> kCraftingFields{{
    {"id", &CraftingTableData::id},
    {"name", &CraftingTableData::name},
    {"upGoldAry", &CraftingTableData::upGoldAry},
    {"upDiamondsAry", &CraftingTableData::upDiamondsAry},
    {"upTimeAry", &CraftingTableData::upTimeAry},
    {"makeTimeAry", &CraftingTableData::makeTimeAry},
    {"maxLevel", &CraftingTableData::maxLevel},
    {"foodIdAry", &CraftingTableData::foodIdAry},
    {"iconName", &CraftingTableData::iconName},
}};

const Fields<GuestBehaviorData, 6> kGuestFields{{
    {"id", &GuestBehaviorData::id},
    {"imageId", &GuestBehaviorData::imageId},
    {"demandId", &GuestBehaviorData::demandId},
    {"timeInterval", &GuestBehaviorData::timeInterval},
    {"waitTime", &GuestBehaviorData::waitTime},
    {"specialType", &GuestBehaviorData::specialType},
}};

// Shared by the level box and place box tables, so a row changed here changes both.
const Fields<BoxData, 9> kBoxFields{{
    {"id", &BoxData::id},
    {"consumeNum", &BoxData::consumeNum},
    {"levelCondition", &BoxData::levelCondition},
    {"rewardGold", &BoxData::rewardGold},
    {"rewardDiamond", &BoxData::rewardDiamond},
    {"rewardPower", &BoxData::rewardPower},
    {"propIdNum", &BoxData::propIdNum},
    {"propId", &BoxData::propId},
    {"propNum", &BoxData::propNum},
}};

const Fields<DecorationGroupData, 4> kDecorationGroupFields{{
    {"id", &DecorationGroupData::id},
    {"shopType", &DecorationGroupData::shopType},
    {"describe", &DecorationGroupData::describe},
    {"decorateItemId", &DecorationGroupData::decorateItemId},
}};

const Fields<DecorationItemData, 4> kDecorationItemFields{{
    {"id", &DecorationItemData::id},
    {"iconName", &DecorationItemData::iconName},
    {"goldCoins", &DecorationItemData::goldCoins},
    {"type", &DecorationItemData::type},
}};

const Fields<DecorateMissonData, 6> kDecorationMissonFields{{
    {"id", &DecorateMissonData::id},
    {"unlockStar", &DecorateMissonData::unlockStar},
    {"describe", &DecorateMissonData::describe},
    {"positionId", &DecorateMissonData::positionId},
    {"describeId", &DecorateMissonData::describeId},
    {"cameraSize", &DecorateMissonData::cameraSize},
}};

const Fields<PrizeWhellData, 4> kPrizeWhellFields{{
    {"id", &PrizeWhellData::id},
    {"type", &PrizeWhellData::type},
    {"num", &PrizeWhellData::num},
    {"proportion", &PrizeWhellData::proportion},
}};

const Fields<ShopData, 6> kShopFields{{
    {"id", &ShopData::id},
    {"name", &ShopData::name},
    {"unLockCon", &ShopData::unLockCon},
    {"hintCon", &ShopData::hintCon},
    {"rewardCon", &ShopData::rewardCon},
    {"boxId", &ShopData::boxId},
}};

const Fields<ShopBoxData, 6> kShopBoxFields{{
    {"id", &ShopBoxData::id},
    {"type", &ShopBoxData::type},
    {"glod", &ShopBoxData::glod},
    {"gem", &ShopBoxData::gem},
    {"propsType", &ShopBoxData::propsType},
    {"propsNum", &ShopBoxData::propsNum},
}};

const Fields<FoodsSpriteName, 2> kSpriteNameFields{{
    {"name", &FoodsSpriteName::name},
    {"id", &FoodsSpriteName::id},
}};

// Returns false so that a reader can log and leave in one statement. The fixed message goes out as
// an error, and the detail follows as an info line.
bool Fail(const char* message, const std::string& detail) {
    eng::Log::Error(message);
    eng::Log::Info("  " + detail);
    return false;
}

#ifdef CT_HAVE_SIMDJSON
// The fast way through a table: its records read straight from simdjson's document, with no
// JSON tree in between. Only for tables whose every record reads cleanly; anything else (a
// bad value, a text simdjson refuses) is read the plain way, which says what is wrong.
namespace sj = simdjson::dom;

// fields::ReadFields over simdjson's document; false when any value does not fit.
template <class R, size_t N>
bool ReadRecord(sj::element obj, R& rec, const Fields<R, N>& fields, eng::Json::Members& members) {
    if (obj.type() != sj::element_type::OBJECT) return false;
    // When two keys name the same field, as "ID" and "id" do, the one walked last wins, so the
    // order decides the value. nlohmann's objects iterate in sorted key order, and both ways
    // through a table have to agree. The members buffer belongs to the caller and is reused from
    // record to record.
    eng::Json::InKeyOrder(obj, members);
    for (const auto& [key, v] : members) {
        const Field<R>* f = fields::FindField(fields, key);
        // No reason is recorded here, since the plain way reads the text again and names the bad
        // key.
        if (f && !fields::SetField(eng::Json::SimdValue{v}, rec, *f)) return false;
    }
    return true;
}

template <class R, size_t N>
std::optional<std::vector<R>> ReadRecords(sj::element arr, const Fields<R, N>& fields) {
    // Gives all the records or none. Nothing reaches DataManager from here, so a caller that gets
    // nullopt can start over the plain way without meeting records it has already stored.
    if (arr.type() != sj::element_type::ARRAY) return std::nullopt;
    std::vector<R> out;
    out.reserve(sj::array(arr).size());
    eng::Json::Members members;
    // Each item fills a newly added element, so a missing key leaves that record's own default and
    // not the value of the record before.
    for (sj::element item : sj::array(arr))
        if (!ReadRecord(item, out.emplace_back(), fields, members)) return std::nullopt;
    return out;
}
#endif

// Parses an array of records and hands each to add(record, &detail), which stores it or
// refuses it (a repeated id). Records stored before a failure stay.
template <class R, size_t N, class Add>
bool ReadArray(const std::string& text, const Fields<R, N>& fields, const char* message, Add add) {
#ifdef CT_HAVE_SIMDJSON
    {
        // The parser owns the memory that root points into, so it has to stay alive while records
        // are read. The finished records hold their own values.
        sj::parser parser;
        sj::element root;
        std::optional<std::vector<R>> records;
        if (eng::Json::ReadSimd(parser, text, root)) records = ReadRecords(root, fields);
        if (records) {
            size_t index = 0;
            for (R& rec : *records) {
                std::string detail;
                // A refusal ends the read instead of falling through to the plain way. That would
                // begin again at record 0, find its id already stored, and report the wrong record
                // as the repeated one.
                if (!add(rec, detail))
                    return Fail(message, "record " + std::to_string(index) + ": " + detail);
                ++index;
            }
            return true;
        }
    }
#endif
    // Reached when simdjson is not built in, refused the text, or met a record that did not fit.
    // Bad text comes back as a discarded value, which has to be tested before the array check so
    // that the log gives the right reason.
    json doc = eng::Json::ParseOrDiscarded(text);
    if (doc.is_discarded()) return Fail(message, "text is not JSON");
    if (!doc.is_array()) return Fail(message, "text is not a JSON array");
    size_t index = 0;
    for (const auto& item : doc) {
        R rec;
        std::string detail;
        // The order matters: add runs only once every field has been read, so a half-filled record
        // is never stored. If record 3 is bad, records 0 to 2 are already in the table; ProcessPKG
        // relies on its trial copy to drop them.
        if (!fields::ReadFields(item, rec, fields, &detail) || !add(rec, detail))
            return Fail(message, "record " + std::to_string(index) + ": " + detail);
        ++index;
    }
    return true;
}

// Adds under the record's id; a repeated id is refused.
template <class R>
auto Into(std::map<int, R>& table) {
    // The table is captured by reference and must outlive the returned function. emplace does not
    // overwrite, so with ids 5, 7, 5 the third record is refused and the first 5 stays as it was.
    return [&table](R& rec, std::string& detail) {
        if (!table.emplace(rec.id, rec).second) {
            detail = "repeated id " + std::to_string(rec.id);
            return false;
        }
        return true;
    };
}

template <class R>
auto IntoBoxes(std::map<int, R>& table) {
    // SetProp must come before Into, because Into stores a copy and later changes to rec would not
    // reach the table. A record whose SetProp fails is not stored.
    return [&table](R& rec, std::string& detail) {
        if (!rec.SetProp()) {
            detail = "propIdNum \"" + rec.propIdNum + "\" is not id-count pairs";
            return false;
        }
        return Into(table)(rec, detail);
    };
}

}  // namespace

bool DataManager::ReadLevelJson(const std::string& text, int rtIndex) {
    // For an rtIndex other than 1 or 2 the records go into this throwaway table. The text is still
    // checked in full, repeated ids included, so a bad one fails the load even though nothing is
    // kept.
    std::map<int, LevelData> ignored;
    auto& table = rtIndex == 1 ? _levelDic : rtIndex == 2 ? _levelDic2 : ignored;
    return ReadArray(text, kLevelFields, "解析level.json出现错误", Into(table));
}

bool DataManager::ReadFoodJson(const std::string& text) {
    return ReadArray(text, kFoodFields, "解析food.json出现错误",
                     [this](FoodData& food, std::string& detail) {
                         // Runs before foodDic copies the record and before compositeId becomes a
                         // key, so the stored food and the recipe lookup hold the same text.
                         food.CompositeIdSort();
                         // A repeated id leaves before the recipe is registered, so a refused food
                         // cannot be found by its recipe. Two foods with different ids may share a
                         // recipe: if 40 and then 41 both have "23,9", both are in foodDic but
                         // FindSynthesisFood returns 40.
                         if (!Into(foodDic)(food, detail)) return false;
                         // An empty part list is no recipe: nothing is assembled from nothing.
                         if (food.compositeId != "-1" && !food.compositeId.empty())
                             synthesisFoodsDic.emplace(food.compositeId, food.id);  // first wins
                         return true;
                     });
}

bool DataManager::ReadCraftingTableJson(const std::string& text) {
    // Adds to the map without clearing it, as the other tables read through Into do. Reading the
    // same non-empty text twice into one DataManager therefore fails at its first record with a
    // repeated id.
    return ReadArray(text, kCraftingFields, "解析crafting.json出现错误", Into(craftingTableDic));
}

bool DataManager::ReadGuestJson(const std::string& text, int rtIndex) {
    const char* message = "解析guest.json出现错误";
    // Replaces the whole guest table in one move, and only after every level has been read, so a
    // failed read leaves the previous guests in place. Any other rtIndex drops the table and still
    // returns true.
    auto keep = [&](std::map<std::string, std::vector<GuestBehaviorData>>&& table) {
        if (rtIndex == 1)
            _guestLevelDic = std::move(table);
        else if (rtIndex == 2)
            _guestLevelDic2 = std::move(table);
        return true;
    };
#ifdef CT_HAVE_SIMDJSON
    {
        sj::parser parser;
        sj::element root;
        // A refused text or a root that is not an object falls through to the plain way, which
        // logs the reason.
        if (eng::Json::ReadSimd(parser, text, root) && root.type() == sj::element_type::OBJECT) {
            std::map<std::string, std::vector<GuestBehaviorData>> table;
            bool clean = true;
            // The keys and values in levels refer to the parser's document, so the parser must
            // outlive them; the key is copied into a string when it is stored.
            eng::Json::Members levels;
            eng::Json::InKeyOrder(root, levels);
            for (const auto& [key, guests] : levels) {
                auto records = ReadRecords(guests, kGuestFields);
                if (!records) {
                    // One bad level gives up the fast way altogether. The levels read so far are
                    // in a local table and vanish with it, so the plain way starts from nothing.
                    clean = false;
                    break;
                }
                table[std::string(key)] = std::move(*records);
            }
            if (clean) return keep(std::move(table));
        }
    }
#endif
    json doc = eng::Json::ParseOrDiscarded(text);
    if (doc.is_discarded()) return Fail(message, "text is not JSON");
    if (!doc.is_object()) return Fail(message, "text is not a JSON object");
    std::map<std::string, std::vector<GuestBehaviorData>> table;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        // Checked explicitly because nlohmann would also iterate an object's values or a single
        // number, and the error would then blame a guest instead of the level.
        if (!it.value().is_array()) return Fail(message, it.key() + ": not an array");
        std::vector<GuestBehaviorData> guests;
        size_t index = 0;
        for (const auto& item : it.value()) {
            GuestBehaviorData g;
            std::string detail;
            if (!fields::ReadFields(item, g, kGuestFields, &detail))
                return Fail(message, it.key() + " guest " + std::to_string(index) + ": " + detail);
            // Guests are kept in file order and their ids are not compared, so a level may list
            // one id several times. An empty array still gives the level an entry, with no guests.
            guests.push_back(std::move(g));
            ++index;
        }
        table[it.key()] = std::move(guests);
    }
    return keep(std::move(table));
}

bool DataManager::ReadLevelBoxJson(const std::string& text) {
    // Level boxes and place boxes are separate maps, so the same id may appear once in each.
    return ReadArray(text, kBoxFields, "levelBoxDaba.json出现错误", IntoBoxes(levelBoxDic));
}

bool DataManager::ReadPlaceBoxJson(const std::string& text) {
    return ReadArray(text, kBoxFields, "placeBoxData.json出现错误", IntoBoxes(placeBoxDic));
}

bool DataManager::ReadDecorationGroupJson(const std::string& text) {
    return ReadArray(text, kDecorationGroupFields, "decorationGroup.json出现错误",
                     Into(decorationGroupDic));
}

bool DataManager::ReadDecorationItemJson(const std::string& text) {
    return ReadArray(text, kDecorationItemFields, "decorationItem.json出现错误",
                     Into(decorationItemDic));
}

bool DataManager::ReadDecorationMissonJson(const std::string& text) {
    return ReadArray(text, kDecorationMissonFields, "decorationMisson.json出现错误",
                     Into(decorationMissonDic));
}

bool DataManager::ReadPrizeWhellJson(const std::string& text) {
    return ReadArray(text, kPrizeWhellFields, "prizeWhell.json出现错误", Into(prizeWhellDataDic));
}

bool DataManager::ReadShopJson(const std::string& text) {
    return ReadArray(text, kShopFields, "shop.json出现错误", Into(shopDic));
}

bool DataManager::ReadShopBoxJson(const std::string& text) {
    return ReadArray(text, kShopBoxFields, "shopBox.json出现错误", Into(shopBoxDic));
}

bool DataManager::LoadFoodSpriteName(const std::string& text) {
    // Keyed by name, so several names may share one id. The add step accepts every record it gets,
    // so only unreadable text or a value that does not fit can fail this table.
    return ReadArray(text, kSpriteNameFields, "foodSpriteName出现错误",
                     [this](FoodsSpriteName& e, std::string&) {
                         foodSpriteNameDic.emplace(e.name, e.id);  // the first of a name wins
                         return true;
                     });
}

}  // namespace ct
