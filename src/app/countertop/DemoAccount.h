// What a headless run did, told in a few lines to the person who started it: the levels
// played and how they ended, the purse, what the bot did, where the save went and how to go
// on. The full snapshot is `--print-state` or the control interface's {"cmd":"state"}.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace app {

class DemoAccount {
  public:
    // A look at the snapshot every so often: notes each level that ends.
    void Observe(const nlohmann::json& state);
    // The account after the last look. dataDir is where the saves went, logPath where the
    // game's log went ("" when it went to the terminal).
    std::string Text(const nlohmann::json& state, const std::string& dataDir,
                     const std::string& logPath) const;

  private:
    struct Played {
        int restaurant = 0, level = 0;
        std::string result;  // "won" / "lost"
        std::string detail;  // the gold and the target, the keys
    };
    std::vector<Played> played_;
    bool inLevel_ = false;
};

}  // namespace app
