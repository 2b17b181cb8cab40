// The headless demo's closing lines: what the bot did with the first level, in words.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace app {

void PrintDemoSummary(const nlohmann::json& state);

}  // namespace app
