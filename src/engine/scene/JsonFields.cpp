/*
 * Copies prefab fields into engine values, checking the JSON type before each conversion so that
 * bad data does not throw. The keyed readers look a field up through Field and write to out only
 * when its shape fits. ToVec2 is the shared point parser behind ReadVec2 and ReadPoints.
 */
#include "engine/scene/JsonFields.h"

#include <nlohmann/json.hpp>
#include <string>

namespace eng::json_fields {

namespace {
// The result points into f, so it must not outlive it.
const nlohmann::json* Field(const nlohmann::json& f, std::string_view key) {
    if (!f.is_object()) return nullptr;
    auto it = f.find(key);
    return it == f.end() ? nullptr : &*it;
}
}  // namespace

void Read(const nlohmann::json& f, std::string_view key, std::string& out) {
    if (const nlohmann::json* v = Field(f, key); v && v->is_string()) out = v->get<std::string>();
}
void Read(const nlohmann::json& f, std::string_view key, float& out) {
    if (const nlohmann::json* v = Field(f, key); v && v->is_number()) out = v->get<float>();
}
void Read(const nlohmann::json& f, std::string_view key, int& out) {
    // A fractional number is accepted and truncated: 2.7 reads as 2.
    if (const nlohmann::json* v = Field(f, key); v && v->is_number()) out = v->get<int>();
}
void Read(const nlohmann::json& f, std::string_view key, bool& out) {
    if (const nlohmann::json* v = Field(f, key); v && v->is_boolean()) out = v->get<bool>();
}

void ReadColor(const nlohmann::json& f, std::string_view key, Color& out) {
    const nlohmann::json* v = Field(f, key);
    if (!v) return;
    if (v->is_string()) {
        out = Color::FromHex(v->get<std::string>().c_str());
    } else if (v->is_array() && (v->size() == 3 || v->size() == 4)) {
        // The elements are checked before the assignment, so one bad component leaves the whole
        // colour as it was.
        for (auto& e : *v)
            if (!e.is_number()) return;
        out = {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>(),
               v->size() == 4 ? (*v)[3].get<float>() : 1.0f};
    } else if (v->is_object()) {
        // Channels absent from the object keep their current value: {"a": 0.5} changes only the
        // alpha.
        auto num = [&](const char* k, float d) {
            auto it = v->find(k);
            return it != v->end() && it->is_number() ? it->get<float>() : d;
        };
        out = {num("r", out.r), num("g", out.g), num("b", out.b), num("a", out.a)};
    }
}

bool ToVec2(const nlohmann::json& v, Vec2& out) {
    // Elements past the second are ignored, so [1, 2, 3] reads as (1, 2).
    if (v.is_array() && v.size() >= 2 && v[0].is_number() && v[1].is_number()) {
        out = {v[0].get<float>(), v[1].get<float>()};
        return true;
    }
    if (v.is_object()) {
        auto x = v.find("x"), y = v.find("y");
        if (x != v.end() && y != v.end() && x->is_number() && y->is_number()) {
            out = {x->get<float>(), y->get<float>()};
            return true;
        }
    }
    return false;
}

void ReadVec2(const nlohmann::json& f, std::string_view key, Vec2& out) {
    if (const nlohmann::json* v = Field(f, key)) ToVec2(*v, out);
}

bool ReadPoints(const nlohmann::json& v, std::vector<Vec2>& out) {
    if (!v.is_array()) return false;
    // Points gather in a local list, so a malformed one halfway leaves out unchanged. An empty
    // array is valid and clears out.
    std::vector<Vec2> pts;
    pts.reserve(v.size());
    for (auto& e : v) {
        Vec2 p;
        if (!ToVec2(e, p)) return false;
        pts.push_back(p);
    }
    out = std::move(pts);
    return true;
}

bool ReadEnabled(const nlohmann::json& f, bool fallback) {
    const nlohmann::json* v = Field(f, "enabled");
    return v && v->is_boolean() ? v->get<bool>() : fallback;
}

}  // namespace eng::json_fields
