// Reading prefab fields of the interface components: each helper leaves the value as it is
// when the field is missing or of the wrong kind.
#pragma once

#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/Math.h"

namespace eng::uijson {

void Read(const nlohmann::json& j, const char* key, float& v);
void Read(const nlohmann::json& j, const char* key, int& v);
void Read(const nlohmann::json& j, const char* key, bool& v);
void Read(const nlohmann::json& j, const char* key, std::string& v);
// [x, y] or {"x": .., "y": ..}
void Read(const nlohmann::json& j, const char* key, Vec2& v);
// "#RRGGBB" or "#RRGGBBAA", or [r, g, b(, a)] in 0..1
void Read(const nlohmann::json& j, const char* key, Color& v);
// A name out of a list (its position is the value) or the number itself.
int ReadEnum(const nlohmann::json& j, const char* key, int current,
             std::initializer_list<const char*> names);

}  // namespace eng::uijson
