// Reading engine value types from prefab fields: tolerant, a missing or malformed field keeps
// the value it had.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng::json_fields {

// Scalars and strings: a field of another type is ignored.
void Read(const nlohmann::json& f, std::string_view key, std::string& out);
void Read(const nlohmann::json& f, std::string_view key, float& out);
void Read(const nlohmann::json& f, std::string_view key, int& out);
void Read(const nlohmann::json& f, std::string_view key, bool& out);
// "#RRGGBB[AA]", [r, g, b(, a)] or {"r":..,"g":..,"b":..,"a":..}, components 0..1.
void ReadColor(const nlohmann::json& f, std::string_view key, Color& out);
// [x, y] or {"x":..,"y":..}.
bool ToVec2(const nlohmann::json& v, Vec2& out);
void ReadVec2(const nlohmann::json& f, std::string_view key, Vec2& out);
// A list of points, each as ToVec2 reads it; false (out untouched) if any point is malformed.
bool ReadPoints(const nlohmann::json& v, std::vector<Vec2>& out);
// The Behaviour's "enabled" field, when present.
bool ReadEnabled(const nlohmann::json& f, bool fallback);

}  // namespace eng::json_fields
