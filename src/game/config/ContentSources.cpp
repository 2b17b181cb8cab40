// What the content check reads beside the package: the art's sprite names and the foods set on
// station objects in the restaurant prefabs.
#include "game/config/ContentSources.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/io/File.h"

namespace ct {

// Gathers sprite names from the art folder, and station foods and decoration points from prefab
// JSON. Both prefab readers parse without exceptions and return an empty map for malformed text,
// then walk the object tree depth first, filling one map passed down by reference. When two
// components name the same station or point, the one visited later wins.
std::set<std::string> ArtSpriteNames(const std::string& artDir) {
    std::set<std::string> names;
    const std::string ext = ".svg";
    std::error_code ec;
    // With the error code, a folder that can't be opened yields an empty set instead of an
    // exception. Files lying directly in the folder are passed over; only its subfolders are
    // listed.
    for (const auto& atlas : std::filesystem::directory_iterator(artDir, ec)) {
        if (!atlas.is_directory(ec)) continue;
        for (const std::string& f : eng::File::List(atlas.path().string()))
            if (f.size() > ext.size() && f.compare(f.size() - ext.size(), ext.size(), ext) == 0)
                names.insert(f.substr(0, f.size() - ext.size()));
    }
    return names;
}

namespace {

void Walk(const nlohmann::json& node, std::map<int, int>& out) {
    if (!node.is_object()) return;
    if (auto comps = node.find("components"); comps != node.end() && comps->is_array()) {
        for (const auto& c : *comps) {
            if (!c.is_object() || !c.contains("craftingName") ||
                !c["craftingName"].is_number_integer())
                continue;
            int station = c["craftingName"].get<int>();
            // When a component has both fields, foodsTemplate wins because it is read second. Zero
            // and negative values are not stored, so such a station still falls back to its food
            // card.
            for (const char* field : {"foodId", "foodsTemplate"})
                if (auto f = c.find(field);
                    f != c.end() && f->is_number_integer() && f->get<int>() > 0)
                    out[station] = f->get<int>();
        }
    }
    if (auto kids = node.find("children"); kids != node.end() && kids->is_array())
        for (const auto& k : *kids) Walk(k, out);
}

void WalkPoints(const nlohmann::json& node, std::map<int, int>& out) {
    if (!node.is_object()) return;
    if (auto comps = node.find("components"); comps != node.end() && comps->is_array())
        for (const auto& c : *comps) {
            if (!c.is_object() || c.value("type", "") != "DecorateScenePoint") continue;
            auto index = c.find("index");
            auto styles = c.find("styles");
            if (index == c.end() || !index->is_number_integer()) continue;
            // A point without a styles array is recorded with 0 rather than left out, which keeps
            // it distinct from a point that isn't in the prefab.
            out[index->get<int>()] =
                styles != c.end() && styles->is_array() ? static_cast<int>(styles->size()) : 0;
        }
    if (auto kids = node.find("children"); kids != node.end() && kids->is_array())
        for (const auto& k : *kids) WalkPoints(k, out);
}

}  // namespace

std::map<int, std::map<int, int>> DecorationPointsFromPrefab(const std::string& prefabText) {
    std::map<int, std::map<int, int>> out;
    auto json = nlohmann::json::parse(prefabText, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return out;
    auto comps = json.find("components");
    if (comps == json.end() || !comps->is_array()) return out;
    for (const auto& c : *comps)
        if (c.is_object() && c.value("type", "") == "Restaurant" && c.contains("rtIndex") &&
            c["rtIndex"].is_number_integer())
            WalkPoints(json, out[c["rtIndex"].get<int>()]);
    return out;
}

std::map<int, int> StationFoodsFromPrefab(const std::string& prefabText) {
    std::map<int, int> out;
    auto json = nlohmann::json::parse(prefabText, nullptr, false);
    if (!json.is_discarded()) Walk(json, out);
    return out;
}

}  // namespace ct
