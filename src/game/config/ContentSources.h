// The content check's inputs beside the package: sprite names of the art folder, the foods
// that station objects of a restaurant prefab carry and its decoration points.
#pragma once

#include <map>
#include <set>
#include <string>

namespace ct {

// Names of content/art/<atlas>/<name>.svg.
std::set<std::string> ArtSpriteNames(const std::string& artDir);
// Station name value -> the food id its object sets ("foodId" of topping tables, "foodsTemplate"
// of supplies); empty for text that is not a prefab.
std::map<int, int> StationFoodsFromPrefab(const std::string& prefabText);
// The decoration points of a restaurant prefab: restaurant index ("rtIndex" of its Restaurant)
// -> point index -> how many sprite lists ("styles") the point draws; empty for text that is
// no restaurant prefab.
std::map<int, std::map<int, int>> DecorationPointsFromPrefab(const std::string& prefabText);

}  // namespace ct
