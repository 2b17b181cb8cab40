// Reads and writes plain records as JSON objects through a list of named fields, the way the
// content tables and the remote configuration are stored: keys match fields without regard to
// letter case, unknown keys are ignored, missing keys leave the field as it was. The JSON type
// is a template parameter so this header needs only the forward declarations; the .cpp files
// that use it include the full library.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace ct::fields {

template <class R>
struct Field {
    const char* name;
    std::variant<int R::*, float R::*, bool R::*, std::string R::*, std::vector<int> R::*,
                 std::vector<float> R::*>
        member;
};

inline bool SameKey(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

template <class Json>
bool ToInt(const Json& v, int& out) {
    if (v.is_number_integer()) {
        if (v.is_number_unsigned()) {
            auto u = v.template get<uint64_t>();
            if (u > static_cast<uint64_t>(std::numeric_limits<int>::max())) return false;
            out = static_cast<int>(u);
            return true;
        }
        auto i = v.template get<int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max())
            return false;
        out = static_cast<int>(i);
        return true;
    }
    if (v.is_number_float()) {  // 3.0 is an integer written loosely; 3.5 is not
        double d = v.template get<double>();
        if (!std::isfinite(d) || d != std::floor(d) || d < std::numeric_limits<int>::min() ||
            d > std::numeric_limits<int>::max())
            return false;
        out = static_cast<int>(d);
        return true;
    }
    return false;
}

template <class Json>
bool ToFloat(const Json& v, float& out) {
    if (!v.is_number()) return false;
    const double d = v.template get<double>();
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(d);
    return true;
}

template <class Json>
bool ToText(const Json& v, std::string& out) {
    if (v.is_string())
        out = v.template get<std::string>();
    else if (v.is_null())
        out.clear();
    else if (v.is_number() || v.is_boolean())
        out = v.dump();
    else
        return false;
    return true;
}

template <class Json, class T, class Conv>
bool ToList(const Json& v, std::vector<T>& out, Conv conv) {
    if (v.is_null()) {
        out.clear();
        return true;
    }
    if (!v.is_array()) return false;
    std::vector<T> list;
    list.reserve(v.size());
    for (const auto& e : v) {
        T x{};
        if (!conv(e, x)) return false;
        list.push_back(x);
    }
    out = std::move(list);
    return true;
}

template <class Json, class R>
bool SetField(const Json& v, R& rec, const Field<R>& f) {
    return std::visit(
        [&](auto member) -> bool {
            auto& slot = rec.*member;
            using T = std::decay_t<decltype(slot)>;
            if constexpr (std::is_same_v<T, int>)
                return ToInt(v, slot);
            else if constexpr (std::is_same_v<T, float>)
                return ToFloat(v, slot);
            else if constexpr (std::is_same_v<T, bool>) {
                if (v.is_boolean())
                    slot = v.template get<bool>();
                else if (v.is_number_integer())
                    slot = v.template get<int64_t>() != 0;
                else
                    return false;
                return true;
            } else if constexpr (std::is_same_v<T, std::string>)
                return ToText(v, slot);
            else if constexpr (std::is_same_v<T, std::vector<int>>)
                return ToList(v, slot, [](const Json& e, int& x) { return ToInt(e, x); });
            else
                return ToList(v, slot, [](const Json& e, float& x) { return ToFloat(e, x); });
        },
        f.member);
}

// The field a key names: an exact match first, then one that differs only in letter case.
template <class R, size_t N>
const Field<R>* FindField(const std::array<Field<R>, N>& fields, std::string_view key) {
    for (const auto& f : fields)
        if (key == f.name) return &f;
    for (const auto& f : fields)
        if (SameKey(key, f.name)) return &f;
    return nullptr;
}

// False, with the offending key in *error, when obj is not an object or a value does not fit
// its field. Fields set before the bad key keep their new values.
template <class Json, class R, size_t N>
bool ReadFields(const Json& obj, R& rec, const std::array<Field<R>, N>& fields,
                std::string* error) {
    if (!obj.is_object()) {
        if (error) *error = "record is not an object";
        return false;
    }
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        const Field<R>* f = FindField(fields, it.key());
        if (!f) continue;
        if (!SetField(it.value(), rec, *f)) {
            if (error) *error = "bad value for \"" + it.key() + "\": " + it.value().dump();
            return false;
        }
    }
    return true;
}

template <class Json, class R, size_t N>
void WriteFields(Json& obj, const R& rec, const std::array<Field<R>, N>& fields) {
    for (const auto& f : fields)
        std::visit([&](auto member) { obj[f.name] = rec.*member; }, f.member);
}

}  // namespace ct::fields
