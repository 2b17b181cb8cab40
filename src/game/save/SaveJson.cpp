/*
 * Converts the save records' field types to and from JSON. ToJson builds tree nodes, FromJson
 * checks a node and fills a field, and Append writes text without building a tree for the
 * containers. Append has to give the same text as dumping the ToJson tree, which is why integer
 * keys are sorted as text and floats and strings still pass through Dump. A value of the wrong
 * kind throws SaveFormatError with the field's key; null empties texts and containers but is
 * refused for numbers, booleans and dates.
 */
#include "game/save/SaveJson.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace ct::savejson {

namespace {

[[noreturn]] void Fail(std::string_view key, std::string_view what, const json& j) {
    throw SaveFormatError(std::string(key) + ": expected " + std::string(what) + ", got " +
                          j.type_name());
}

// Accepts a number only if its value fits Int exactly. Other kinds of node fail with the type in
// the message, while numbers that don't fit, such as 5.5 or 2147483648 for an int, drop through to
// the throw at the end.
template <class Int>
Int ReadInteger(const json& j, std::string_view key) {
    using L = std::numeric_limits<Int>;
    // is_number_integer() is also true for unsigned nodes. They are kept out here because a value
    // above the int64_t maximum would turn negative in get<int64_t>().
    if (j.is_number_integer() && !j.is_number_unsigned()) {
        int64_t v = j.get<int64_t>();
        if (v >= static_cast<int64_t>(L::min()) && v <= static_cast<int64_t>(L::max()))
            return static_cast<Int>(v);
    } else if (j.is_number_unsigned()) {
        uint64_t v = j.get<uint64_t>();
        if (v <= static_cast<uint64_t>(L::max())) return static_cast<Int>(v);
    } else if (j.is_number_float()) {
        // 5.0 is a whole number; 5.5 is not an integer value.
        double d = j.get<double>();
        // The upper bound is written as -min because that is a power of two and exact as a double.
        // The int64_t maximum is not: it rounds up to 2^63, and a <= test against it would let
        // 2^63 through to an overflowing cast.
        if (std::isfinite(d) && d == std::trunc(d) && d >= static_cast<double>(L::min()) &&
            d < -static_cast<double>(L::min()))
            return static_cast<Int>(d);
    } else {
        Fail(key, "an integer", j);
    }
    throw SaveFormatError(std::string(key) + ": integer out of range: " + j.dump());
}

}  // namespace

int ReadIntKey(const std::string& text, std::string_view key) {
    int v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars stops at the first character it can't use, so the end pointer has to be checked
    // too: "12a" yields 12 but is refused. Leading zeros pass, so "7" and "007" name the same key.
    if (ec != std::errc() || p != text.data() + text.size() || text.empty())
        throw SaveFormatError(std::string(key) + ": key is not an integer: " + text);
    return v;
}

namespace {

void ExpectArray(const json& j, std::string_view key) {
    if (!j.is_array()) Fail(key, "an array", j);
}
void ExpectObject(const json& j, std::string_view key) {
    if (!j.is_object()) Fail(key, "an object", j);
}

}  // namespace

json ToJson(int v) {
    return v;
}
json ToJson(int64_t v) {
    return v;
}
json ToJson(float v) {
    if (!std::isfinite(v)) return 0;  // JSON has no infinity or NaN
    char buf[32];
    // Goes through the shortest text that identifies the float, so that 0.1f is saved as 0.1.
    // Widened directly it would be written as 0.10000000149011612.
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    double d = 0;
    std::from_chars(buf, r.ptr, d);
    return d;
}
// Without this overload a bool would promote to int and be saved as 1 or 0, which the bool reader
// refuses.
json ToJson(bool v) {
    return v;
}
json ToJson(const std::string& v) {
    return v;
}
// Null stands for no value and "" for an empty text, so the two remain distinct after a load.
json ToJson(const std::optional<std::string>& v) {
    return v ? json(*v) : json(nullptr);
}
json ToJson(const eng::DateTime& v) {
    return v.ToString();
}
json ToJson(const std::vector<int>& v) {
    return json(v);
}
// JSON object keys must be texts, so the numbers are written in decimal and ReadIntKey turns them
// back.
json ToJson(const std::map<int, int>& v) {
    json o = json::object();
    for (auto& [k, x] : v) o[std::to_string(k)] = x;
    return o;
}
json ToJson(const std::map<int, bool>& v) {
    json o = json::object();
    for (auto& [k, x] : v) o[std::to_string(k)] = x;
    return o;
}
json ToJson(const std::map<int, std::vector<int>>& v) {
    json o = json::object();
    for (auto& [k, x] : v) o[std::to_string(k)] = x;
    return o;
}
json ToJson(const std::vector<std::map<int, int>>& v) {
    json a = json::array();
    for (auto& m : v) a.push_back(ToJson(m));
    return a;
}
json ToJson(const std::map<std::string, int>& v) {
    json o = json::object();
    for (auto& [k, x] : v) o[k] = x;
    return o;
}

void FromJson(const json& j, int& out, std::string_view key) {
    out = ReadInteger<int>(j, key);
}
void FromJson(const json& j, int64_t& out, std::string_view key) {
    out = ReadInteger<int64_t>(j, key);
}
// Whole numbers are accepted as well, which the writer needs: it stores a non-finite float as the
// integer 0.
void FromJson(const json& j, float& out, std::string_view key) {
    if (!j.is_number()) Fail(key, "a number", j);
    out = static_cast<float>(j.get<double>());
}
void FromJson(const json& j, bool& out, std::string_view key) {
    if (!j.is_boolean()) Fail(key, "true or false", j);
    out = j.get<bool>();
}
void FromJson(const json& j, std::string& out, std::string_view key) {
    if (j.is_null()) {
        out.clear();
        return;
    }
    if (!j.is_string()) Fail(key, "a text", j);
    out = j.get<std::string>();
}
void FromJson(const json& j, std::optional<std::string>& out, std::string_view key) {
    if (j.is_null()) {
        out.reset();
        return;
    }
    if (!j.is_string()) Fail(key, "a text", j);
    out = j.get<std::string>();
}
void FromJson(const json& j, eng::DateTime& out, std::string_view key) {
    if (!j.is_string()) Fail(key, "a date text", j);
    auto d = eng::DateTime::Parse(j.get_ref<const std::string&>());
    // out is assigned only after a successful parse, so a bad date leaves the old value in place.
    if (!d) throw SaveFormatError(std::string(key) + ": not a date: " + j.dump());
    out = *d;
}
// Like the other container readers, this clears out before checking anything. After a throw the
// field is empty or partly filled, so the caller must not go on using it as loaded data.
void FromJson(const json& j, std::vector<int>& out, std::string_view key) {
    out.clear();
    if (j.is_null()) return;
    ExpectArray(j, key);
    out.reserve(j.size());
    for (auto& e : j) out.push_back(ReadInteger<int>(e, key));
}
void FromJson(const json& j, std::map<int, int>& out, std::string_view key) {
    out.clear();
    if (j.is_null()) return;
    ExpectObject(j, key);
    for (auto it = j.begin(); it != j.end(); ++it)
        out[ReadIntKey(it.key(), key)] = ReadInteger<int>(it.value(), key);
}
void FromJson(const json& j, std::map<int, bool>& out, std::string_view key) {
    out.clear();
    if (j.is_null()) return;
    ExpectObject(j, key);
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool b = false;
        FromJson(it.value(), b, key);
        out[ReadIntKey(it.key(), key)] = b;
    }
}
// The entry is created before its list is read, so a key with a null value stays in the map with
// an empty list.
void FromJson(const json& j, std::map<int, std::vector<int>>& out, std::string_view key) {
    out.clear();
    if (j.is_null()) return;
    ExpectObject(j, key);
    for (auto it = j.begin(); it != j.end(); ++it)
        FromJson(it.value(), out[ReadIntKey(it.key(), key)], key);
}
void FromJson(const json& j, std::vector<std::map<int, int>>& out, std::string_view key) {
    out.clear();
    if (j.is_null()) return;
    ExpectArray(j, key);
    // A null element still adds an empty map, which keeps the later elements at their indexes.
    for (auto& e : j) FromJson(e, out.emplace_back(), key);
}
void FromJson(const json& j, std::map<std::string, int>& out, std::string_view key) {
    out.clear();
    if (j.is_null()) return;
    ExpectObject(j, key);
    for (auto it = j.begin(); it != j.end(); ++it)
        out[it.key()] = ReadInteger<int>(it.value(), key);
}

// Folds only the ASCII letters, independent of the locale; all other bytes must match exactly.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

std::string Dump(const json& j) {
    // Compact output with UTF-8 left unescaped. The replace handler puts U+FFFD in place of
    // invalid bytes; the default handler would throw and the record could not be written.
    return j.dump(-1, ' ', false, json::error_handler_t::replace);
}

void AppendDump(std::string& out, const json& j) {
    out += Dump(j);
}

namespace {
template <class Int>
void AppendInt(std::string& out, Int v) {
    // The longest value, the int64_t minimum, takes 20 characters. to_chars adds no terminator, so
    // the end comes from r.ptr.
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}
// The tree sorts an object's keys by their text: "10" before "2". A key of up to eight characters
// packs into one number whose order is its text's (big-endian bytes, padded with zeros, which sort
// before every digit), so a record's maps sort without making or comparing strings.
template <class V, class F>
void AppendIntKeyed(std::string& out, const std::map<int, V>& m, F&& value) {
    std::vector<std::pair<uint64_t, const V*>> packed;
    packed.reserve(m.size());
    for (auto& [k, v] : m) {
        char text[12];
        auto length = std::to_chars(text, text + sizeof text, k).ptr - text;
        // Leaving the loop early makes packed shorter than m, and that difference selects the text
        // sort below. One key such as 123456789, with nine characters, is enough to send the whole
        // map there.
        if (length > 8) break;
        // "10" packs to 0x3130000000000000 and "2" to 0x3200000000000000, so 10 sorts first. "1"
        // comes before "10" because its padding byte 0 is less than '0', which is 0x30.
        uint64_t order = 0;
        for (int b = 0; b < 8; ++b)
            order = order << 8 | (b < length ? static_cast<uint8_t>(text[b]) : 0);
        packed.emplace_back(order, &v);
    }
    out += '{';
    if (packed.size() == m.size()) {
        std::sort(packed.begin(), packed.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        for (size_t i = 0; i < packed.size(); ++i) {
            out += i ? ",\"" : "\"";
            // Reads the key back from the top byte down and stops at the padding. No character of
            // a number is a zero byte, so the key is never cut short.
            for (int b = 56; b >= 0 && (packed[i].first >> b & 0xFF); b -= 8)
                out += static_cast<char>(packed[i].first >> b & 0xFF);
            out += "\":";
            value(*packed[i].second);
        }
    } else {  // a long key: sort the texts themselves
        std::vector<std::pair<std::string, const V*>> keyed;
        for (auto& [k, v] : m) keyed.emplace_back(std::to_string(k), &v);
        std::sort(keyed.begin(), keyed.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        for (size_t i = 0; i < keyed.size(); ++i) {
            out += i ? ",\"" : "\"";
            out += keyed[i].first;
            out += "\":";
            value(*keyed[i].second);
        }
    }
    out += '}';
}
void AppendInts(std::string& out, const std::vector<int>& v) {
    out += '[';
    for (size_t i = 0; i < v.size(); ++i) {
        if (i) out += ',';
        AppendInt(out, v[i]);
    }
    out += ']';
}
}  // namespace

void AppendKey(std::string& out, std::string_view key) {
    // Dumping the key as a JSON text supplies the quotes and the escaping.
    out += Dump(json(key));
}
void Append(std::string& out, int v) {
    AppendInt(out, v);
}
void Append(std::string& out, int64_t v) {
    AppendInt(out, v);
}
void Append(std::string& out, float v) {
    out += Dump(ToJson(v));  // the tree's own number format
}
// Kept apart from the int overload for the same reason as in ToJson: the text has to be true or
// false, not a number.
void Append(std::string& out, bool v) {
    out += v ? "true" : "false";
}
void Append(std::string& out, const std::string& v) {
    out += Dump(json(v));  // the tree's escaping and byte replacement
}
void Append(std::string& out, const std::optional<std::string>& v) {
    if (v)
        Append(out, *v);
    else
        out += "null";
}
void Append(std::string& out, const eng::DateTime& v) {
    Append(out, v.ToString());
}
void Append(std::string& out, const std::vector<int>& v) {
    AppendInts(out, v);
}
void Append(std::string& out, const std::map<int, int>& v) {
    AppendIntKeyed(out, v, [&](int x) { AppendInt(out, x); });
}
void Append(std::string& out, const std::map<int, bool>& v) {
    AppendIntKeyed(out, v, [&](bool x) { Append(out, x); });
}
void Append(std::string& out, const std::map<int, std::vector<int>>& v) {
    // The lambda only writes the value; AppendIntKeyed has already put out the comma, the quoted
    // key and the colon.
    AppendIntKeyed(out, v, [&](const std::vector<int>& x) { AppendInts(out, x); });
}
void Append(std::string& out, const std::vector<std::map<int, int>>& v) {
    out += '[';
    for (size_t i = 0; i < v.size(); ++i) {
        if (i) out += ',';
        Append(out, v[i]);
    }
    out += ']';
}
// These keys can hold any characters, so they go through AppendKey for escaping instead of being
// copied between quotes as the integer keys are.
void Append(std::string& out, const std::map<std::string, int>& v) {
    out += '{';
    bool first = true;
    for (auto& [k, x] : v) {  // std::map orders its texts as the tree does
        if (!first) out += ',';
        first = false;
        AppendKey(out, k);
        out += ':';
        AppendInt(out, x);
    }
    out += '}';
}

}  // namespace ct::savejson
