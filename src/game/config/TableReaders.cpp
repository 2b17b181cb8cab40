// The package table readers of DataManager: one JSON array of records per table (the guest
// tables are an object of level key -> array). A reader stops at the first bad record.
#include <algorithm>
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

template <class R, size_t N>
using Fields = std::array<Field<R>, N>;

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

// A value of simdjson's document seen the way the field readers see a nlohmann value.
struct SimdValue {
    sj::element e;
    using Type = sj::element_type;

    bool is_object() const { return e.type() == Type::OBJECT; }
    bool is_array() const { return e.type() == Type::ARRAY; }
    bool is_null() const { return e.type() == Type::NULL_VALUE; }
    bool is_boolean() const { return e.type() == Type::BOOL; }
    bool is_string() const { return e.type() == Type::STRING; }
    bool is_number_float() const { return e.type() == Type::DOUBLE; }
    bool is_number_integer() const { return e.type() == Type::INT64 || e.type() == Type::UINT64; }
    // nlohmann keeps a whole number that is not negative as unsigned.
    bool is_number_unsigned() const {
        return e.type() == Type::UINT64 || (e.type() == Type::INT64 && int64_t(e) >= 0);
    }
    bool is_number() const { return is_number_integer() || is_number_float(); }
    size_t size() const { return sj::array(e).size(); }
    std::string dump() const { return eng::Json::Copy(e).dump(); }

    template <class T>
    T get() const {
        if constexpr (std::is_same_v<T, std::string>) {
            return std::string(std::string_view(e));
        } else if constexpr (std::is_same_v<T, bool>) {
            return bool(e);
        } else {
            // A number as another kind of number, cast as nlohmann casts it.
            switch (e.type()) {
                case Type::INT64:
                    return static_cast<T>(int64_t(e));
                case Type::UINT64:
                    return static_cast<T>(uint64_t(e));
                default:
                    return static_cast<T>(double(e));
            }
        }
    }

    struct Iterator {
        sj::array::iterator it;
        SimdValue operator*() const { return {*it}; }
        Iterator& operator++() {
            ++it;
            return *this;
        }
        bool operator!=(const Iterator& o) const { return it != o.it; }
    };
    Iterator begin() const { return {sj::array(e).begin()}; }
    Iterator end() const { return {sj::array(e).end()}; }
};

// An object's members in nlohmann's order: by key, the last of a repeated key only. Written
// into members, which a table's records share.
using Members = std::vector<std::pair<std::string_view, sj::element>>;
void InKeyOrder(sj::element obj, Members& members) {
    members.clear();
    bool sorted = true;
    for (auto [key, v] : sj::object(obj)) {
        if (!members.empty() && !(members.back().first < key)) sorted = false;
        members.emplace_back(key, v);
    }
    if (sorted) return;
    std::stable_sort(members.begin(), members.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    size_t kept = 0;
    for (size_t i = 0; i < members.size(); ++i)
        if (i + 1 == members.size() || members[i + 1].first != members[i].first)
            members[kept++] = members[i];
    members.resize(kept);
}

// fields::ReadFields over simdjson's document; false when any value does not fit.
template <class R, size_t N>
bool ReadRecord(sj::element obj, R& rec, const Fields<R, N>& fields, Members& members) {
    if (obj.type() != sj::element_type::OBJECT) return false;
    InKeyOrder(obj, members);
    for (const auto& [key, v] : members) {
        const Field<R>* f = fields::FindField(fields, key);
        if (f && !fields::SetField(SimdValue{v}, rec, *f)) return false;
    }
    return true;
}

template <class R, size_t N>
std::optional<std::vector<R>> ReadRecords(sj::element arr, const Fields<R, N>& fields) {
    if (arr.type() != sj::element_type::ARRAY) return std::nullopt;
    std::vector<R> out;
    out.reserve(sj::array(arr).size());
    Members members;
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
        sj::parser parser;
        sj::element root;
        std::optional<std::vector<R>> records;
        if (eng::Json::ReadSimd(parser, text, root)) records = ReadRecords(root, fields);
        if (records) {
            size_t index = 0;
            for (R& rec : *records) {
                std::string detail;
                if (!add(rec, detail))
                    return Fail(message, "record " + std::to_string(index) + ": " + detail);
                ++index;
            }
            return true;
        }
    }
#endif
    json doc = eng::Json::ParseOrDiscarded(text);
    if (doc.is_discarded()) return Fail(message, "text is not JSON");
    if (!doc.is_array()) return Fail(message, "text is not a JSON array");
    size_t index = 0;
    for (const auto& item : doc) {
        R rec;
        std::string detail;
        if (!fields::ReadFields(item, rec, fields, &detail) || !add(rec, detail))
            return Fail(message, "record " + std::to_string(index) + ": " + detail);
        ++index;
    }
    return true;
}

// Adds under the record's id; a repeated id is refused.
template <class R>
auto Into(std::map<int, R>& table) {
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
    std::map<int, LevelData> ignored;
    auto& table = rtIndex == 1 ? _levelDic : rtIndex == 2 ? _levelDic2 : ignored;
    return ReadArray(text, kLevelFields, "解析level.json出现错误", Into(table));
}

bool DataManager::ReadFoodJson(const std::string& text) {
    return ReadArray(text, kFoodFields, "解析food.json出现错误",
                     [this](FoodData& food, std::string& detail) {
                         food.CompositeIdSort();
                         if (!Into(foodDic)(food, detail)) return false;
                         // An empty part list is no recipe: nothing is assembled from nothing.
                         if (food.compositeId != "-1" && !food.compositeId.empty())
                             synthesisFoodsDic.emplace(food.compositeId, food.id);  // first wins
                         return true;
                     });
}

bool DataManager::ReadCraftingTableJson(const std::string& text) {
    return ReadArray(text, kCraftingFields, "解析crafting.json出现错误", Into(craftingTableDic));
}

bool DataManager::ReadGuestJson(const std::string& text, int rtIndex) {
    const char* message = "解析guest.json出现错误";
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
        if (eng::Json::ReadSimd(parser, text, root) && root.type() == sj::element_type::OBJECT) {
            std::map<std::string, std::vector<GuestBehaviorData>> table;
            bool clean = true;
            Members levels;
            InKeyOrder(root, levels);
            for (const auto& [key, guests] : levels) {
                auto records = ReadRecords(guests, kGuestFields);
                if (!records) {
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
        if (!it.value().is_array()) return Fail(message, it.key() + ": not an array");
        std::vector<GuestBehaviorData> guests;
        size_t index = 0;
        for (const auto& item : it.value()) {
            GuestBehaviorData g;
            std::string detail;
            if (!fields::ReadFields(item, g, kGuestFields, &detail))
                return Fail(message, it.key() + " guest " + std::to_string(index) + ": " + detail);
            guests.push_back(std::move(g));
            ++index;
        }
        table[it.key()] = std::move(guests);
    }
    return keep(std::move(table));
}

bool DataManager::ReadLevelBoxJson(const std::string& text) {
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
    return ReadArray(text, kSpriteNameFields, "foodSpriteName出现错误",
                     [this](FoodsSpriteName& e, std::string&) {
                         foodSpriteNameDic.emplace(e.name, e.id);  // the first of a name wins
                         return true;
                     });
}

}  // namespace ct
