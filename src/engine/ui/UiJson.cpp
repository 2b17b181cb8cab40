/*
 * Reads optional fields out of a JSON object into values that already hold their defaults. Each
 * reader finds the field through Field and writes only after checking its kind, so a caller can
 * run a list of reads without testing for presence. Wrong kinds are passed over silently, while
 * malformed colour strings and unknown enum names are also logged.
 */
#include "engine/ui/UiJson.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace eng::uijson {

namespace {
const nlohmann::json* Field(const nlohmann::json& j, const char* key) {
    if (!j.is_object()) return nullptr;
    auto it = j.find(key);
    return it == j.end() ? nullptr : &*it;
}
}  // namespace

void Read(const nlohmann::json& j, const char* key, float& v) {
    if (auto* f = Field(j, key); f && f->is_number()) v = f->get<float>();
}
// Goes through double and truncates toward zero, so 2.9 reads as 2.
void Read(const nlohmann::json& j, const char* key, int& v) {
    if (auto* f = Field(j, key); f && f->is_number()) v = static_cast<int>(f->get<double>());
}
void Read(const nlohmann::json& j, const char* key, bool& v) {
    if (auto* f = Field(j, key)) {
        if (f->is_boolean())
            v = f->get<bool>();
        else if (f->is_number())
            v = f->get<double>() != 0;
    }
}
void Read(const nlohmann::json& j, const char* key, std::string& v) {
    if (auto* f = Field(j, key); f && f->is_string()) v = f->get<std::string>();
}
// An array needs two numbers or nothing changes. An object is read per component, so {"x": 3}
// keeps the old y.
void Read(const nlohmann::json& j, const char* key, Vec2& v) {
    auto* f = Field(j, key);
    if (!f) return;
    if (f->is_array() && f->size() >= 2 && (*f)[0].is_number() && (*f)[1].is_number()) {
        v = {(*f)[0].get<float>(), (*f)[1].get<float>()};
    } else if (f->is_object()) {
        Read(*f, "x", v.x);
        Read(*f, "y", v.y);
    }
}
void Read(const nlohmann::json& j, const char* key, Color& v) {
    auto* f = Field(j, key);
    if (!f) return;
    if (f->is_string()) {
        std::string s = f->get<std::string>();
        // The comparison counts as 0 or 1 and leaves the number of digits: "#FF8800" gives 7 - 1 =
        // 6.
        size_t n = s.size() - (!s.empty() && s[0] == '#');
        if (n != 6 && n != 8) {
            Log::Error("UI: bad colour \"" + s + "\" for " + key);
            return;
        }
        v = Color::FromHex(s.c_str());
    } else if (f->is_array() && f->size() >= 3) {
        // Alpha starts at 1, so three entries give an opaque colour; a non-number entry keeps its
        // channel's starting value.
        float c[4] = {v.r, v.g, v.b, 1};
        for (size_t i = 0; i < 4 && i < f->size(); ++i)
            if ((*f)[i].is_number()) c[i] = (*f)[i].get<float>();
        v = {c[0], c[1], c[2], c[3]};
    }
}
int ReadEnum(const nlohmann::json& j, const char* key, int current,
             std::initializer_list<const char*> names) {
    auto* f = Field(j, key);
    if (!f) return current;
    // An index outside the names keeps the current value without a log entry, and so does a
    // fraction such as 1.0.
    if (f->is_number_integer()) {
        int n = f->get<int>();
        return n >= 0 && n < static_cast<int>(names.size()) ? n : current;
    }
    if (f->is_string()) {
        std::string s = f->get<std::string>();
        int i = 0;
        for (const char* name : names) {
            if (s == name) return i;
            ++i;
        }
        Log::Error("UI: unknown value \"" + s + "\" for " + key);
    }
    return current;
}

}  // namespace eng::uijson
