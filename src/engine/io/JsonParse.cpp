// The fast path of Json::ParseOrDiscarded: simdjson reads the text (several times faster than
// nlohmann's reader), then its document is copied into a nlohmann value. Whatever simdjson
// refuses (a byte-order mark, a whole number past 64 bits, a number out of a double's range,
// malformed text) or reads otherwise goes to nlohmann's reader, so every text gets nlohmann's
// own answer, down to the kind of each number.
#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/io/Json.h"

#ifdef CT_HAVE_SIMDJSON
#include "engine/io/JsonSimd.h"
#endif

namespace eng::Json {

#ifdef CT_HAVE_SIMDJSON
void InKeyOrder(simdjson::dom::element obj, Members& members) {
    members.clear();
    bool sorted = true;
    for (auto [key, v] : simdjson::dom::object(obj)) {
        if (!members.empty() && !(members.back().first < key)) sorted = false;
        members.emplace_back(key, v);
    }
    if (sorted) return;
    std::stable_sort(members.begin(), members.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    size_t kept = 0;
    for (size_t i = 0; i < members.size(); ++i)
        if (i + 1 == members.size() || members[i + 1].first != members[i].first)
            members[kept++] = members[i];
    members.resize(kept);
}

Value Copy(simdjson::dom::element e) {
    using T = simdjson::dom::element_type;
    switch (e.type()) {
        case T::OBJECT: {
            Value o = Value::object();
            auto& members = o.get_ref<Value::object_t&>();
            // A repeated key keeps its last value, as nlohmann's reader does.
            for (auto [key, v] : simdjson::dom::object(e))
                members.insert_or_assign(std::string(key), Copy(v));
            return o;
        }
        case T::ARRAY: {
            Value a = Value::array();
            auto& items = a.get_ref<Value::array_t&>();
            simdjson::dom::array arr(e);
            items.reserve(arr.size());
            for (simdjson::dom::element v : arr) items.push_back(Copy(v));
            return a;
        }
        case T::STRING:
            return Value(std::string(std::string_view(e)));
        case T::INT64: {
            // nlohmann keeps a whole number that is not negative as unsigned.
            const int64_t i = int64_t(e);
            return i >= 0 ? Value(static_cast<uint64_t>(i)) : Value(i);
        }
        case T::UINT64:
            return Value(uint64_t(e));
        case T::DOUBLE:
            return Value(double(e));
        case T::BOOL:
            return Value(bool(e));
        case T::NULL_VALUE:
            break;
    }
    return Value(nullptr);
}

namespace {

// "-0" is a signed whole number to nlohmann and a plain 0 to simdjson: such a text is left to
// nlohmann (a "-0" inside a string sends it there too, which costs only time).
bool HasNegativeZero(std::string_view text) {
    for (size_t i = text.find("-0"); i != std::string_view::npos; i = text.find("-0", i + 1)) {
        const char next = i + 2 < text.size() ? text[i + 2] : ' ';
        if (!(next >= '0' && next <= '9') && next != '.' && next != 'e' && next != 'E') return true;
    }
    return false;
}

}  // namespace

bool ReadSimd(simdjson::dom::parser& parser, std::string_view text, simdjson::dom::element& doc) {
    return !HasNegativeZero(text) && !parser.parse(text.data(), text.size()).get(doc);
}
#endif

Value ParseOrDiscarded(std::string_view text) {
#ifdef CT_HAVE_SIMDJSON
    // A parser per document: its buffers go with it, so a large prefab read once does not
    // keep megabytes for the rest of the run.
    simdjson::dom::parser parser;
    simdjson::dom::element doc;
    if (ReadSimd(parser, text, doc)) return Copy(doc);
#endif
    return Value::parse(text.data(), text.data() + text.size(), nullptr, false);
}

}  // namespace eng::Json
