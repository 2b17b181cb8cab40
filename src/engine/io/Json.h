// Helpers for reading JSON records written by hand, by other tools or by older versions:
// tolerant typed reads (a bad or missing value gives the default), key lookup that forgives
// letter case, parsing that never throws, and dumping that never throws.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng::Json {

using Value = nlohmann::json;

// The member of an object, or null when it is absent or obj is no object.
const Value* Find(const Value& obj, std::string_view key);
// The same, but when no key matches exactly, the first key equal to it ignoring ASCII case.
const Value* FindIgnoreCase(const Value& obj, std::string_view key);

// Tolerant reads. A value may be a number, a numeric text ("12", " 3.5 ", "+7", "1e3"), a bool
// or null / missing (nullptr). Anything that does not make a finite number in range gives def.
// Fractions are cut toward zero for the whole-number reads.
int ToInt(const Value* v, int def = 0);
int64_t ToLong(const Value* v, int64_t def = 0);
float ToFloat(const Value* v, float def = 0);
double ToDouble(const Value* v, double def = 0);
// true / false, numbers (non-zero is true), texts "true" / "false" in any case or numeric.
bool ToBool(const Value* v, bool def = false);
// Texts as they are; numbers and bools as JSON writes them; null, missing, objects and
// arrays give def.
std::string ToString(const Value* v, std::string_view def = {});

inline int ToInt(const Value& v, int def = 0) {
    return ToInt(&v, def);
}
inline int64_t ToLong(const Value& v, int64_t def = 0) {
    return ToLong(&v, def);
}
inline float ToFloat(const Value& v, float def = 0) {
    return ToFloat(&v, def);
}
inline double ToDouble(const Value& v, double def = 0) {
    return ToDouble(&v, def);
}
inline bool ToBool(const Value& v, bool def = false) {
    return ToBool(&v, def);
}
inline std::string ToString(const Value& v, std::string_view def = {}) {
    return ToString(&v, def);
}

// Tolerant reads of an object's member (exact key).
inline int GetInt(const Value& obj, std::string_view key, int def = 0) {
    return ToInt(Find(obj, key), def);
}
inline int64_t GetLong(const Value& obj, std::string_view key, int64_t def = 0) {
    return ToLong(Find(obj, key), def);
}
inline float GetFloat(const Value& obj, std::string_view key, float def = 0) {
    return ToFloat(Find(obj, key), def);
}
inline double GetDouble(const Value& obj, std::string_view key, double def = 0) {
    return ToDouble(Find(obj, key), def);
}
inline bool GetBool(const Value& obj, std::string_view key, bool def = false) {
    return ToBool(Find(obj, key), def);
}
inline std::string GetString(const Value& obj, std::string_view key, std::string_view def = {}) {
    return ToString(Find(obj, key), def);
}

// Numbers from text, with surrounding white space allowed and nothing else after.
// When obj[key] is an array, replaces out with its text elements (others skipped) and returns
// true; otherwise leaves out as it is.
bool ReadStringList(const Value& obj, std::string_view key, std::vector<std::string>& out);

std::optional<int64_t> ParseInt(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);  // finite only

// Parses a whole document (a leading UTF-8 byte-order mark is fine). On failure returns none
// and, when error is given, a text saying where and why.
std::optional<Value> Parse(std::string_view text, std::string* error = nullptr);

// The whole document, or a discarded value (is_discarded()) when the text is not JSON: the
// answer of nlohmann::json::parse(text, nullptr, false), read about twice as fast. For the
// content a start reads (prefabs, tables), where the parse is most of the cost.
Value ParseOrDiscarded(std::string_view text);

// UTF-8 out as UTF-8 (Chinese stays readable); invalid byte sequences in texts become U+FFFD
// instead of throwing.
std::string Dump(const Value& v);
std::string DumpPretty(const Value& v, int indent = 2);

}  // namespace eng::Json
