/*
 * Keeps the decoration state per restaurant and converts it to and from JSON. Lookups go through
 * InRange or Contains, so a bad index or a missing point gives a plain default instead of an
 * access outside the data. Saving and loading both run over the kProps table, either through a
 * json tree or straight to text, and DecorateDataSet wraps the restaurants' entries in a "Data"
 * object.
 */
#include "game/save/DecorateData.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Log.h"
#include "game/save/SaveJson.h"

namespace ct {

using savejson::json;

namespace {

bool InRange(const std::vector<int>& v, int i, const char* what) {
    if (i >= 0 && static_cast<size_t>(i) < v.size()) return true;
    eng::Log::Error(std::string("DecorateData: ") + what +
                    " index out of range: " + std::to_string(i));
    return false;
}

// A missing key gives the same answer as a list without the value, and nothing is logged.
bool Contains(const std::map<int, std::vector<int>>& m, int key, int value) {
    auto it = m.find(key);
    if (it == m.end()) return false;
    return std::find(it->second.begin(), it->second.end(), value) != it->second.end();
}

// Each row gives a field's JSON key, its reader, its tree writer and its text writer. A new saved
// field needs a row here, or it is neither written nor read; the two writers of a row must agree
// on the output.
const savejson::Property<DecorateData> kProps[] = {
    {"SceneDecorateData",
     [](DecorateData& d, const json& j) {
         savejson::FromJson(j, d.SceneDecorateData, "SceneDecorateData");
     },
     [](const DecorateData& d) { return savejson::ToJson(d.SceneDecorateData); },
     [](const DecorateData& d, std::string& out) { savejson::Append(out, d.SceneDecorateData); }},
    {"SceneUnlockData",
     [](DecorateData& d, const json& j) {
         savejson::FromJson(j, d.SceneUnlockData, "SceneUnlockData");
     },
     [](const DecorateData& d) { return savejson::ToJson(d.SceneUnlockData); },
     [](const DecorateData& d, std::string& out) { savejson::Append(out, d.SceneUnlockData); }},
    {"RedPointStateList",
     [](DecorateData& d, const json& j) {
         savejson::FromJson(j, d.RedPointStateList, "RedPointStateList");
     },
     [](const DecorateData& d) { return savejson::ToJson(d.RedPointStateList); },
     [](const DecorateData& d, std::string& out) { savejson::Append(out, d.RedPointStateList); }},
    {"m_DecorateGroup",
     [](DecorateData& d, const json& j) {
         savejson::FromJson(j, d.m_DecorateGroup, "m_DecorateGroup");
     },
     [](const DecorateData& d) { return savejson::ToJson(d.m_DecorateGroup); },
     [](const DecorateData& d, std::string& out) { savejson::Append(out, d.m_DecorateGroup); }},
};

}  // namespace

void DecorateData::SetRedState(int i, int v) {
    if (InRange(RedPointStateList, i, "RedPointStateList")) RedPointStateList[i] = v;
}

int DecorateData::GetTypeByIndex(int i) const {
    return InRange(SceneDecorateData, i, "SceneDecorateData") ? SceneDecorateData[i] : 0;
}

int DecorateData::GetRedStateByIndex(int i) const {
    return InRange(RedPointStateList, i, "RedPointStateList") ? RedPointStateList[i] : 0;
}

const std::vector<int>& DecorateData::GetUnlockByType(int t) const {
    // The result is a reference, so the empty list has to outlive the call. A reference to a
    // stored list ends when SceneUnlockData drops that entry, as reading the field again does.
    static const std::vector<int> kNone;
    auto it = SceneUnlockData.find(t);
    if (it != SceneUnlockData.end()) return it->second;
    eng::Log::Error("DecorateData: no unlock data for " + std::to_string(t));
    return kNone;
}

void DecorateData::AddUnlockData(int point, std::vector<int> states) {
    SceneUnlockData.emplace(point, std::move(states));
}

// Locks and missions are not exclusive: a point with the list {1, 0} passes both this test and
// HasMissionByPosId, and a point without a list passes neither.
bool DecorateData::HasLockByPosId(int p) const {
    return Contains(SceneUnlockData, p, 1);
}
bool DecorateData::HasLockByTypeId(int t) const {
    return Contains(SceneUnlockData, t, 1);
}
bool DecorateData::HasMissionByPosId(int p) const {
    return Contains(SceneUnlockData, p, 0);
}

// t counts from 1: t = 1 looks at entry 0, and t = 0 gives index -1, which is logged and returns
// false. An index out of range is thus not taken for a state of 0, as it would be through
// GetRedStateByIndex.
bool DecorateData::CheckRedPointState(int t) const {
    return InRange(RedPointStateList, t - 1, "RedPointStateList") && RedPointStateList[t - 1] == 0;
}

// Not const, because the defaults for restaurants 0 and 1 are stored on first use and so become
// part of the save. The 0 returned for other restaurants is not stored.
int DecorateData::GetDecorateGroup(int rest) {
    auto it = m_DecorateGroup.find(rest);
    if (it != m_DecorateGroup.end()) return it->second;
    if (rest == 0) return m_DecorateGroup[rest] = 1;
    if (rest == 1) return m_DecorateGroup[rest] = 15;
    eng::Log::Error("DecorateData: no decoration group for restaurant " + std::to_string(rest));
    return 0;
}

// Counts on from the stored group, and a missing entry counts from 0, so GetDecorateGroup has to
// run first for the default to be the base: 15 then becomes 16. At the cap the group stays put, as
// min(14 + 1, 14) is 14.
void DecorateData::AddDecorateGroup(int rest) {
    int cap = rest == 0 ? 14 : rest == 1 ? 29 : 0;
    int& g = m_DecorateGroup[rest];
    g = std::min(g + 1, cap);
}

json DecorateData::ToJson() const {
    json o = json::object();
    savejson::WriteProperties(*this, kProps, o);
    return o;
}

void DecorateData::AppendJson(std::string& out) const {
    out += savejson::WriteObject(*this, kProps);
}

void DecorateData::ReadJson(const json& j) {
    savejson::ReadProperties(*this, kProps, j);
}

json DecorateDataSet::ToJson() const {
    json data = json::object();
    for (auto& [k, d] : data_) data[std::to_string(k)] = d.ToJson();
    return json{{"Data", std::move(data)}};
}

void DecorateDataSet::AppendJson(std::string& out) const {
    // Keys in the tree's order, by their text.
    std::vector<std::pair<std::string, const DecorateData*>> keyed;
    for (auto& [k, d] : data_) keyed.emplace_back(std::to_string(k), &d);
    // data_ is ordered by number and the json tree by text: restaurants 2 and 10 come out as "10",
    // "2". Without the sort this text would differ from ToJson().dump().
    std::sort(keyed.begin(), keyed.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    out += R"({"Data":{)";
    for (size_t i = 0; i < keyed.size(); ++i) {
        if (i) out += ',';
        out += '"';
        out += keyed[i].first;
        out += "\":";
        keyed[i].second->AppendJson(out);
    }
    out += "}}";
}

// Names other than "Data", in whatever letter case, are skipped, and a null "Data" leaves the map
// as it is.
void DecorateDataSet::ReadJson(const json& j) {
    if (!j.is_object()) throw savejson::SaveFormatError("Decorate: expected an object");
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (!savejson::EqualsNoCase(it.key(), "Data") || it.value().is_null()) continue;
        const json& data = it.value();
        if (!data.is_object()) throw savejson::SaveFormatError("Decorate.Data: expected an object");
        for (auto e = data.begin(); e != data.end(); ++e) {
            int index = savejson::ReadIntKey(e.key(), "Decorate.Data");
            // Read into a fresh object and moved in only when complete, so nothing of the old
            // entry is mixed in. If a value throws, that index keeps its old entry, but the
            // entries read before it have already been replaced.
            DecorateData d;
            d.ReadJson(e.value());
            data_[index] = std::move(d);
        }
    }
}

}  // namespace ct
