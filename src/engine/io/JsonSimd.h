// The simdjson side of Json::ParseOrDiscarded, for a reader that takes its values straight from
// simdjson's document (the prefab library, the package tables). Only for .cpp files of builds
// with simdjson.
#pragma once

#include <simdjson.h>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace eng::Json {

// Reads text into doc; false when simdjson refuses it or would read it otherwise than
// nlohmann's reader (then nlohmann's reader is the one to ask).
bool ReadSimd(simdjson::dom::parser& parser, std::string_view text, simdjson::dom::element& doc);
// The value as nlohmann's reader would have made it from the same text.
nlohmann::json Copy(simdjson::dom::element e);

// An object's members in nlohmann's order: by key, the last of a repeated key only. Written
// into members, so a reader of many objects reuses one list.
using Members = std::vector<std::pair<std::string_view, simdjson::dom::element>>;
void InKeyOrder(simdjson::dom::element obj, Members& members);

// A value of simdjson's document seen through the part of nlohmann's interface that generic
// readers use (type tests, get<T>, size, iteration over an array), with nlohmann's kinds of
// number, so a reader written for nlohmann values reads the document without a tree.
struct SimdValue {
    simdjson::dom::element e;
    using Type = simdjson::dom::element_type;

    bool is_object() const { return e.type() == Type::OBJECT; }
    bool is_array() const { return e.type() == Type::ARRAY; }
    bool is_null() const { return e.type() == Type::NULL_VALUE; }
    bool is_boolean() const { return e.type() == Type::BOOL; }
    bool is_string() const { return e.type() == Type::STRING; }
    bool is_number_float() const { return e.type() == Type::DOUBLE; }
    bool is_number_integer() const { return e.type() == Type::INT64 || e.type() == Type::UINT64; }
    // nlohmann keeps a whole number that is not negative as unsigned.
    bool is_number_unsigned() const {
        return e.type() == Type::UINT64 || (e.type() == Type::INT64 && int64_t(e) >= 0);
    }
    bool is_number() const { return is_number_integer() || is_number_float(); }
    size_t size() const { return simdjson::dom::array(e).size(); }
    std::string dump() const { return Copy(e).dump(); }

    template <class T>
    T get() const {
        if constexpr (std::is_same_v<T, std::string>) {
            return std::string(std::string_view(e));
        } else if constexpr (std::is_same_v<T, bool>) {
            return bool(e);
        } else {
            // A number as another kind of number, cast as nlohmann casts it.
            switch (e.type()) {
                case Type::INT64:
                    return static_cast<T>(int64_t(e));
                case Type::UINT64:
                    return static_cast<T>(uint64_t(e));
                default:
                    return static_cast<T>(double(e));
            }
        }
    }

    struct Iterator {
        simdjson::dom::array::iterator it;
        SimdValue operator*() const { return {*it}; }
        Iterator& operator++() {
            ++it;
            return *this;
        }
        bool operator!=(const Iterator& o) const { return it != o.it; }
    };
    Iterator begin() const { return {simdjson::dom::array(e).begin()}; }
    Iterator end() const { return {simdjson::dom::array(e).end()}; }
};

}  // namespace eng::Json
