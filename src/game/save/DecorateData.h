// The decoration state of the restaurants inside the player record: per restaurant the chosen
// decoration per point, the points' unlock states, the red dots and the decoration group.
#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace ct {

class DecorateData {
  public:
    // Saved fields (their JSON keys are these names).
    std::vector<int> SceneDecorateData;
    std::map<int, std::vector<int>> SceneUnlockData;
    std::vector<int> RedPointStateList;
    std::map<int, int> m_DecorateGroup;  // restaurant index -> decoration group

    void AddTypeData(int v) { SceneDecorateData.push_back(v); }
    void AddRedState(int v) { RedPointStateList.push_back(v); }
    // Indexing out of range is the caller's error: it is logged and reads as 0 / changes nothing.
    void SetRedState(int i, int v);
    int GetTypeByIndex(int i) const;
    int GetRedStateByIndex(int i) const;
    // The unlock list of point t; empty (and logged) when t has none.
    const std::vector<int>& GetUnlockByType(int t) const;
    // Adds a new point; an existing one keeps its list.
    void AddUnlockData(int point, std::vector<int> states);
    bool HasLockByPosId(int p) const;      // the point's unlock list contains 1
    bool HasLockByTypeId(int t) const;     // the same test
    bool HasMissionByPosId(int p) const;   // the point's unlock list contains 0
    bool CheckRedPointState(int t) const;  // entry t - 1 of RedPointStateList is 0
    bool TypeEmpty() const { return SceneDecorateData.empty(); }
    bool UnlockEmpty() const { return SceneUnlockData.empty(); }
    bool RedStateEmpty() const { return RedPointStateList.empty(); }
    // Restaurant 0 starts at group 1 and restaurant 1 at group 15; others have no default (logged,
    // reads as 0).
    int GetDecorateGroup(int rest);
    // One group further, at most 14 for restaurant 0, 29 for restaurant 1, 0 for any other.
    void AddDecorateGroup(int rest);

    nlohmann::json ToJson() const;
    void AppendJson(std::string& out) const;  // the text of ToJson().dump(), written directly
    void ReadJson(const nlohmann::json& j);   // throws savejson::SaveFormatError on a bad value

    bool operator==(const DecorateData&) const = default;
};

// Every restaurant's DecorateData, keyed by restaurant index. JSON form: {"Data": {...}}.
class DecorateDataSet {
  public:
    const std::map<int, DecorateData>& Data() const { return data_; }
    std::map<int, DecorateData>& Data() { return data_; }
    // The entry of that restaurant, created empty when missing.
    DecorateData& GetDataByIndex(int index) { return data_[index]; }

    nlohmann::json ToJson() const;
    void AppendJson(std::string& out) const;  // the text of ToJson().dump(), written directly
    // Fills the existing map (entries present in the text replace those of the same index).
    void ReadJson(const nlohmann::json& j);

    bool operator==(const DecorateDataSet&) const = default;

  private:
    std::map<int, DecorateData> data_;
};

}  // namespace ct
