// Conversions between the saved records' value types and their JSON form, shared by the
// records of this folder. Reading a value of the wrong kind throws SaveFormatError, which the
// record's parser turns into a failed parse; nothing here escapes the save code.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/time/DateTime.h"

namespace ct::savejson {

struct SaveFormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using json = nlohmann::json;

json ToJson(int v);
json ToJson(int64_t v);
json ToJson(float v);  // the float's shortest text, so 0.1f is written as 0.1
json ToJson(bool v);
json ToJson(const std::string& v);
json ToJson(const std::optional<std::string>& v);  // none is null
json ToJson(const eng::DateTime& v);               // "yyyy-MM-dd HH:mm:ss"
json ToJson(const std::vector<int>& v);
json ToJson(const std::map<int, int>& v);  // keys as decimal text
json ToJson(const std::map<int, bool>& v);
json ToJson(const std::map<int, std::vector<int>>& v);
json ToJson(const std::vector<std::map<int, int>>& v);
json ToJson(const std::map<std::string, int>& v);

// The same values' compact JSON text appended straight to `out`, byte for byte what Dump of
// the ToJson above gives, without building a tree first (a save writes every property).
void Append(std::string& out, int v);
void Append(std::string& out, int64_t v);
void Append(std::string& out, float v);
void Append(std::string& out, bool v);
void Append(std::string& out, const std::string& v);
void Append(std::string& out, const std::optional<std::string>& v);
void Append(std::string& out, const eng::DateTime& v);
void Append(std::string& out, const std::vector<int>& v);
void Append(std::string& out, const std::map<int, int>& v);
void Append(std::string& out, const std::map<int, bool>& v);
void Append(std::string& out, const std::map<int, std::vector<int>>& v);
void Append(std::string& out, const std::vector<std::map<int, int>>& v);
void Append(std::string& out, const std::map<std::string, int>& v);

// `key` names the value in the error message. Collections read null as empty.
void FromJson(const json& j, int& out, std::string_view key);
void FromJson(const json& j, int64_t& out, std::string_view key);
void FromJson(const json& j, float& out, std::string_view key);
void FromJson(const json& j, bool& out, std::string_view key);
void FromJson(const json& j, std::string& out, std::string_view key);  // null reads as empty
void FromJson(const json& j, std::optional<std::string>& out, std::string_view key);
void FromJson(const json& j, eng::DateTime& out, std::string_view key);
void FromJson(const json& j, std::vector<int>& out, std::string_view key);
void FromJson(const json& j, std::map<int, int>& out, std::string_view key);
void FromJson(const json& j, std::map<int, bool>& out, std::string_view key);
void FromJson(const json& j, std::map<int, std::vector<int>>& out, std::string_view key);
void FromJson(const json& j, std::vector<std::map<int, int>>& out, std::string_view key);
void FromJson(const json& j, std::map<std::string, int>& out, std::string_view key);

// A map key's decimal text as an integer.
int ReadIntKey(const std::string& text, std::string_view key);

// Keys of a saved record match its property names without regard to (ASCII) letter case.
bool EqualsNoCase(std::string_view a, std::string_view b);

// One saved property of record R: its JSON key, how a JSON value is set on the record (through
// its setter) and how the JSON value is taken from it.
template <class R>
struct Property {
    const char* name;
    void (*read)(R&, const json&);
    json (*write)(const R&);
    void (*append)(const R&, std::string&) = nullptr;  // the text directly, when it can
};

// Sets every key of `obj` that names a property; other keys are ignored. J is the JSON type
// (a template parameter so that this header needs only the forward declaration).
template <class R, size_t N, class J>
void ReadProperties(R& r, const Property<R> (&props)[N], const J& obj) {
    if (!obj.is_object())
        throw SaveFormatError(std::string("expected an object, got ") + obj.type_name());
    for (auto it = obj.begin(); it != obj.end(); ++it)
        for (const auto& p : props)
            if (EqualsNoCase(p.name, it.key())) {
                p.read(r, it.value());
                break;
            }
}

template <class R, size_t N, class J>
void WriteProperties(const R& r, const Property<R> (&props)[N], J& obj) {
    for (const auto& p : props) obj[p.name] = p.write(r);
}

// The compact one-line text of a JSON value; texts stay UTF-8 (invalid bytes replaced).
std::string Dump(const json& j);
// Appends the text of a value through its tree (the properties without a direct writer).
void AppendDump(std::string& out, const json& j);
// A key's quoted text.
void AppendKey(std::string& out, std::string_view key);

// The record's JSON form as Dump(WriteProperties(...)) gives it (keys in the tree's order),
// written directly into one string.
template <class R, size_t N>
std::string WriteObject(const R& r, const Property<R> (&props)[N]) {
    // The tree keeps its keys sorted by their bytes; so does this, once per record type.
    // Each key is kept written out with its quotes and colon.
    static const std::vector<std::pair<const Property<R>*, std::string>> sorted = [&] {
        std::vector<std::pair<const Property<R>*, std::string>> v;
        for (const auto& p : props) {
            std::string key;
            AppendKey(key, p.name);
            v.emplace_back(&p, key + ':');
        }
        std::sort(v.begin(), v.end(), [](const auto& a, const auto& b) {
            return std::string_view(a.first->name) < std::string_view(b.first->name);
        });
        return v;
    }();
    std::string out;
    out.reserve(4096);
    out += '{';
    for (const auto& [p, key] : sorted) {
        if (out.size() > 1) out += ',';
        out += key;
        if (p->append)
            p->append(r, out);
        else
            AppendDump(out, p->write(r));
    }
    out += '}';
    return out;
}

}  // namespace ct::savejson

// The Property entry of a record's property `name`, read through `set_name` and written from
// `name()` with the conversions above. For the .cpp files that define the records' tables.
#define CT_SAVE_PROPERTY(R, name)                               \
    ::ct::savejson::Property<R> {                               \
#name,                                                        \
            [](R& r, const ::ct::savejson::json& j) {                 \
                std::decay_t<decltype(r.name())> v{};                 \
                ::ct::savejson::FromJson(j, v, #name);                \
                r.set_##name(std::move(v));                           \
            },                                                        \
            [](const R& r) { return ::ct::savejson::ToJson(r.name()); }, \
            [](const R& r, std::string& out) { ::ct::savejson::Append(out, r.name()); } \
    }
