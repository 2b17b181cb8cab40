// The simdjson side of Json::ParseOrDiscarded, for a reader that takes its values straight from
// simdjson's document (the prefab library). Only for .cpp files of builds with simdjson.
#pragma once

#include <simdjson.h>
#include <nlohmann/json.hpp>
#include <string_view>

namespace eng::Json {

// Reads text into doc; false when simdjson refuses it or would read it otherwise than
// nlohmann's reader (then nlohmann's reader is the one to ask).
bool ReadSimd(simdjson::dom::parser& parser, std::string_view text, simdjson::dom::element& doc);
// The value as nlohmann's reader would have made it from the same text.
nlohmann::json Copy(simdjson::dom::element e);

}  // namespace eng::Json
