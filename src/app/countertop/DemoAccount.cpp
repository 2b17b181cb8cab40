/*
 * Turns successive JSON snapshots of the game into a short plain-text account of a headless run.
 * Observe keeps one entry for each level it saw being played and then ended; Text joins those
 * entries with figures read from the snapshot passed to it. A level is noted only if one look
 * falls in its play and a later one on its open result screen. Missing or odd fields read as zero,
 * false or empty text, so a sparse snapshot still gives an account.
 */
#include "DemoAccount.h"

#include <algorithm>
#include <string>
#include <utility>

namespace app {

namespace {

// Returns a reference into `state`, or to a shared empty object when the name is missing or not an
// object, so calls can be nested without checks. The result must not outlive the snapshot it came
// from.
const nlohmann::json& Section(const nlohmann::json& state, const char* name) {
    static const nlohmann::json kEmpty = nlohmann::json::object();
    auto it = state.find(name);
    return it != state.end() && it->is_object() ? *it : kEmpty;
}

std::string RestaurantName(int index) {
    return index == 0   ? "the burger bar"
           : index == 1 ? "the dessert café"
                        : "restaurant " + std::to_string(index);
}

// Readers that take a missing or odd value as none: the account never fails a run.
int Whole(const nlohmann::json& o, const char* key) {
    auto it = o.find(key);
    // Integers and fractions are both accepted; the cast drops the fraction, so 59.9 seconds left
    // reads as 59.
    return it != o.end() && it->is_number() ? static_cast<int>(it->get<double>()) : 0;
}

bool Flag(const nlohmann::json& o, const char* key) {
    auto it = o.find(key);
    return it != o.end() && it->is_boolean() && it->get<bool>();
}

std::string String(const nlohmann::json& o, const char* key) {
    auto it = o.find(key);
    return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// "74 gold of the 30 asked" or "9 of the 12 guests asked".
std::string Progress(const nlohmann::json& level) {
    // Only type 2 is counted in guests; any other value, and a missing one, which reads as 0,
    // falls through to gold.
    if (Whole(level, "targetType") == 2)
        return std::to_string(Whole(level, "guestsServed")) + " of the " +
               std::to_string(Whole(level, "targetGuests")) + " guests asked";
    return std::to_string(Whole(level, "gold")) + " gold of the " +
           std::to_string(Whole(level, "targetGold")) + " asked";
}

std::string Counted(int n, const std::string& what) {
    return std::to_string(n) + " " + what + (n == 1 ? "" : "s");
}

std::string Outcome(const nlohmann::json& level, const nlohmann::json& finish, bool won) {
    std::string detail = Progress(level);
    // Keys are told only for a won level, and only once the result screen has text for them; until
    // then the detail stops at the progress.
    if (const std::string keys = String(finish, "keyText"); won && !keys.empty())
        detail += ", keys " + keys;
    return detail;
}

}  // namespace

void DemoAccount::Observe(const nlohmann::json& state) {
    const std::string game = String(state, "gameState");
    const nlohmann::json& level = Section(state, "level");
    const nlohmann::json& finish = Section(state, "finish");
    if (game == "Playing" || game == "Start" || game == "Pause") inLevel_ = true;
    // The Finish state alone records nothing: until the result screen is open, inLevel_ stays set
    // for the next look.
    if (game != "Finish" || !Flag(finish, "open")) return;
    const bool won = Flag(Section(finish, "panels"), "SuccessPanel");
    // The first look that records a level clears inLevel_, so later looks at the same screen land
    // here and refresh the last entry instead of adding another. The index must match, or the
    // entry of a different level would be overwritten.
    if (!inLevel_) {
        // Still on the result screen: its keys count up after it opens.
        if (!played_.empty() && played_.back().level == Whole(level, "index"))
            played_.back().detail = Outcome(level, finish, won);
        return;
    }
    inLevel_ = false;
    Played p;
    p.restaurant = Whole(Section(state, "player"), "Restaurant");
    p.level = Whole(level, "index");
    p.result = won ? "won" : "lost";
    p.detail = Outcome(level, finish, won);
    played_.push_back(std::move(p));
}

std::string DemoAccount::Text(const nlohmann::json& state, const std::string& dataDir,
                              const std::string& logPath) const {
    const nlohmann::json& level = Section(state, "level");
    const nlohmann::json& bot = Section(state, "bot");
    std::string out;
    // Pads labels to a column of ten: "played:" has 7 characters and gets 3 spaces, while a label
    // of ten or more still gets one.
    auto line = [&out](const std::string& label, const std::string& text) {
        out += "  " + label + std::string(label.size() < 10 ? 10 - label.size() : 1, ' ') + text +
               "\n";
    };

    if (played_.empty() && !inLevel_) line("played:", "no level yet (the game is on its screens)");
    for (const Played& p : played_)
        line("played:", "level " + std::to_string(p.level) + " of " + RestaurantName(p.restaurant) +
                            ": " + p.result + ", " + p.detail);
    if (inLevel_)
        line("playing:", "level " + std::to_string(Whole(level, "index")) + ", " +
                             std::to_string(Whole(level, "timeLeft")) + " s left, " +
                             Progress(level));

    const nlohmann::json& purse = Section(level, "currencies");
    line("purse:", std::to_string(Whole(purse, "gold")) + " gold, " +
                       Counted(Whole(purse, "diamond"), "diamond") + ", " +
                       Counted(Whole(level, "hearts"), "heart"));

    if (Flag(bot, "on") || Whole(bot, "taps") > 0) {
        std::string did = std::to_string(Whole(bot, "taps")) + " taps";
        const nlohmann::json& reasons = Section(bot, "byReason");
        std::vector<std::pair<int, std::string>> counts;
        for (const auto& [why, n] : reasons.items())
            if (n.is_number_integer()) counts.emplace_back(n.get<int>(), why);
        // Largest count first; the stable sort leaves equal counts in the order they were read, so
        // cook 3, serve 5, tap 3 becomes serve 5, cook 3, tap 3.
        std::stable_sort(counts.begin(), counts.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        std::string parts;
        for (const auto& [n, why] : counts)
            parts += (parts.empty() ? "" : ", ") + why + " " + std::to_string(n);
        if (!parts.empty()) did += " (" + parts + ")";
        line("the bot:", did);
    }
    line("saved in:", dataDir + "/gamedb");
    if (!logPath.empty()) line("log:", logPath);

    out +=
        "To go on:\n"
        "  countertop                   the game in a window (with a display)\n"
        "  countertop --autoplay        the bot plays each level you start\n"
        "  countertop --headless --control -\n"
        "                               drive the game with JSON lines: {\"cmd\":\"state\"},\n"
        "                               {\"cmd\":\"tap\",\"object\":\"...\"}, ... (see --help)\n"
        "  countertop --headless --print-state\n"
        "                               this run again, ending with the full game state\n";
    return out;
}

}  // namespace app
