/*
 * Turns loosely typed JSON values into C++ numbers, bools and texts without failing on odd input.
 * The whole-number reads go through WholeOf and the fractional ones through RealOf; both give none
 * for what they cannot convert, and the public reads then put the caller's default in its place.
 * Texts reach them by way of ParseInt and ParseDouble, which accept a number only when it fills
 * the whole trimmed text.
 */
#include "engine/io/Json.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Text.h"

namespace eng::Json {

namespace {

// from_chars refuses a leading '+', which people do write ("+5").
std::string_view DropPlus(std::string_view s) {
    // A second sign keeps the plus in place, so "+-5" is refused by from_chars instead of being
    // read as -5.
    if (s.size() > 1 && s[0] == '+' && s[1] != '-' && s[1] != '+') s.remove_prefix(1);
    return s;
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

std::optional<int64_t> WholeFromDouble(double d) {
    // 2^63 is exact in a double; anything from there up does not fit.
    constexpr double kLimit = 9223372036854775808.0;
    // The range must be checked before the cast, as casting an out-of-range double is undefined
    // behaviour. The lower bound is let through because -2^63 itself fits.
    if (!std::isfinite(d) || d >= kLimit || d < -kLimit) return std::nullopt;
    return static_cast<int64_t>(std::trunc(d));
}

std::optional<int64_t> WholeOf(const Value* v) {
    if (!v) return std::nullopt;
    switch (v->type()) {
        case Value::value_t::number_integer:
            return v->get<int64_t>();
        case Value::value_t::number_unsigned: {
            uint64_t u = v->get<uint64_t>();
            // Larger values would turn negative in the cast, so they count as unreadable.
            if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return std::nullopt;
            return static_cast<int64_t>(u);
        }
        case Value::value_t::number_float:
            return WholeFromDouble(v->get<double>());
        case Value::value_t::boolean:
            return v->get<bool>() ? 1 : 0;
        case Value::value_t::string: {
            const auto& s = v->get_ref<const std::string&>();
            // The whole-number read comes first because a double would round long texts:
            // "9007199254740993" stays exact here. "1e3" fails it, since parsing stops at the "e",
            // and becomes 1000 through ParseDouble.
            if (auto i = ParseInt(s)) return i;
            if (auto d = ParseDouble(s)) return WholeFromDouble(*d);
            return std::nullopt;
        }
        default:
            return std::nullopt;
    }
}

std::optional<double> RealOf(const Value* v) {
    if (!v) return std::nullopt;
    switch (v->type()) {
        case Value::value_t::number_integer:
            return static_cast<double>(v->get<int64_t>());
        case Value::value_t::number_unsigned:
            // Unlike WholeOf, this takes the full unsigned range; above 2^53 the result may be
            // rounded.
            return static_cast<double>(v->get<uint64_t>());
        case Value::value_t::number_float: {
            double d = v->get<double>();
            if (!std::isfinite(d)) return std::nullopt;
            return d;
        }
        case Value::value_t::boolean:
            return v->get<bool>() ? 1.0 : 0.0;
        case Value::value_t::string:
            return ParseDouble(v->get_ref<const std::string&>());
        default:
            return std::nullopt;
    }
}

}  // namespace

// The pointer leads into obj itself, so it must not be used after obj is destroyed or that member
// is removed.
const Value* Find(const Value& obj, std::string_view key) {
    if (!obj.is_object()) return nullptr;
    auto it = obj.find(key);
    return it == obj.end() ? nullptr : &*it;
}

const Value* FindIgnoreCase(const Value& obj, std::string_view key) {
    if (const Value* exact = Find(obj, key)) return exact;
    if (!obj.is_object()) return nullptr;
    for (auto it = obj.begin(); it != obj.end(); ++it)
        if (EqualsIgnoreCase(it.key(), key)) return &it.value();
    return nullptr;
}

int ToInt(const Value* v, int def) {
    auto w = WholeOf(v);
    // Out-of-range values are not clamped: 3000000000 gives def, not the largest int.
    if (!w || *w < std::numeric_limits<int>::min() || *w > std::numeric_limits<int>::max())
        return def;
    return static_cast<int>(*w);
}

int64_t ToLong(const Value* v, int64_t def) {
    return WholeOf(v).value_or(def);
}

float ToFloat(const Value* v, float def) {
    auto d = RealOf(v);
    // Checked while still a double, before narrowing: 1e39 is finite there but too large for a
    // float, so it gives def.
    if (!d || std::fabs(*d) > std::numeric_limits<float>::max()) return def;
    return static_cast<float>(*d);
}

double ToDouble(const Value* v, double def) {
    return RealOf(v).value_or(def);
}

bool ToBool(const Value* v, bool def) {
    if (!v) return def;
    if (v->is_boolean()) return v->get<bool>();
    if (v->is_string()) {
        std::string_view s = TrimBlank(v->get_ref<const std::string&>());
        if (EqualsIgnoreCase(s, "true")) return true;
        if (EqualsIgnoreCase(s, "false")) return false;
    }
    // Other texts are tried as numbers: "0" gives false, "2" gives true and "yes" gives def. Null,
    // arrays and objects also end at def.
    auto d = RealOf(v);
    return d ? *d != 0.0 : def;
}

bool ReadStringList(const Value& obj, std::string_view key, std::vector<std::string>& out) {
    const Value* v = Find(obj, key);
    if (!v || !v->is_array()) return false;
    // Cleared only once the member is known to be an array, so a failed read keeps the caller's
    // list. An array without texts still empties it and returns true.
    out.clear();
    for (const auto& e : *v)
        if (e.is_string()) out.push_back(e.get<std::string>());
    return true;
}

std::string ToString(const Value* v, std::string_view def) {
    if (!v) return std::string(def);
    if (v->is_string()) return v->get<std::string>();
    if (v->is_number() || v->is_boolean()) return Dump(*v);
    return std::string(def);
}

std::optional<int64_t> ParseInt(std::string_view text) {
    std::string_view s = DropPlus(TrimBlank(text));
    int64_t out = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The end check refuses leftovers: "12abc" stops after "12" and "3.5" at the dot, so both give
    // none. Overflow shows up in ec.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return out;
}

std::optional<double> ParseDouble(std::string_view text) {
    std::string_view s = DropPlus(TrimBlank(text));
    double out = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // from_chars also reads "inf" and "nan" as numbers, hence the finite test.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(out))
        return std::nullopt;
    return out;
}

std::optional<Value> Parse(std::string_view text, std::string* error) {
    try {
        return Value::parse(text.data(), text.data() + text.size());
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

std::string Dump(const Value& v) {
    return v.dump(-1, ' ', false, Value::error_handler_t::replace);
}

std::string DumpPretty(const Value& v, int indent) {
    // A negative indent would make dump write everything on one line; 0 keeps the line breaks.
    return v.dump(indent < 0 ? 0 : indent, ' ', false, Value::error_handler_t::replace);
}

}  // namespace eng::Json
