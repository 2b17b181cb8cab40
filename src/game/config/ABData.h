// Experiments of the remote configuration: each puts the player into a bucket ("a" to "g") by
// the last digit of the player id, remembers it in the device record, reports it to analytics,
// and may override configuration values and choose the content package.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Slot.h"
#include "engine/time/DateTime.h"

namespace ct {

struct configJson;
class UserData;

// Experiment names; an experiment is addressed by the name as text.
enum class ABKeys { ConfigAB = 0 };
// Bucket names.
enum class ABNums { noset = -1, a = 0, b = 1, c = 2, d = 3, e = 4, f = 5, g = 6 };

std::optional<ABKeys> ParseABKeys(std::string_view name);  // exact names only
std::string ABKeysName(ABKeys key);
// "a".."g" for 0..6, "noset" for -1, the number's text otherwise.
std::string ABNumsName(int bucket);

// What the assignment needs from the rest of the game, wired at start-up. Per World.
struct ABHooks {
    // The remote configuration in force (the one experiments override); none before it loads.
    eng::Slot<configJson*()> config{"ABHooks.config"};
    // The host's app version name and distribution channel ("CHANNEL_NAME").
    eng::Slot<std::string()> verName{"ABHooks.verName"};
    eng::Slot<std::string()> channelName{"ABHooks.channelName"};
    // The analytics user property (SetABTest_User), which logs the assignment. Unset, the
    // assignment logs that line itself.
    eng::Slot<void(const std::string& key, const std::string& value)> SetABTest_User{
        "ABHooks.SetABTest_User", eng::SlotKind::Optional};

    static ABHooks& inst();  // the current World's
};

class ABData {
  public:
    static constexpr int kBuckets = 10;  // the values a player id maps to

    bool open = false;
    std::string ver;      // comma-separated app version names; empty = all
    std::string channel;  // comma-separated channel names; empty = all
    std::string arg;      // comma-separated weights of buckets a, b, c, ... (out of 10)
    std::string stime;    // start date-time; empty = no start bound
    std::string etime;    // end date-time; empty = no end bound
    std::string ver_ab;   // version label, carried only
    // Per bucket name, the JSON object of configuration field overrides, in document order.
    std::map<std::string, std::string> ab;

    std::vector<std::string> gArrChannel, gArrVer;  // parsed channel and ver, on first use
    eng::DateTime gStartTime = eng::DateTime::FromParts(1, 1, 1);
    eng::DateTime gEndTime = eng::DateTime::FromParts(9999, 12, 31, 23, 59, 59, 999);
    std::vector<int> gArrArg;    // always empty
    bool UserABChanged = false;  // this start moved the player into another bucket
    std::string ab_StartWords = "ab_";
    int bindingFlags = 52;

    // The stored bucket of an experiment in the device record, or -1.
    static int getAB(ABKeys key);
    static int getAB(const std::string& key);
    static int getAB(const UserData& device, ABKeys key);
    // Stores the bucket and marks the device record for saving.
    static void setAB(ABKeys key, int value);
    static void setAB(UserData& device, ABKeys key, int value);
    // The experiment's `open` in the configuration in force (1 / 0), -1 when it has none.
    static int getOpenValue(ABKeys key);
    static bool CheckUserABChanged(ABKeys key);

    // Open, and for this version, channel and date.
    bool isOpen();
    // (iENd + the sum of the name's UTF-16 code units) mod 10.
    static int getNewEnd(ABKeys key, int iENd);
    static int dealSpecial(ABKeys) { return 1; }

    // Assigns one experiment of config by the player id. The experiment is looked up by name
    // (an override may replace the configuration's experiments while they are assigned).
    static void init(configJson& config, ABKeys key, UserData& device);
    // Applies the overrides of the player's stored bucket to config. An override that names
    // no field or does not fit it ends the loop; the ones before it stay.
    static void setNewConfig(configJson& config, ABKeys key, const UserData& device);

    // The JSON form inside the configuration. None, with a reason, on a value of the wrong
    // shape; unknown keys are ignored.
    static std::optional<ABData> FromJson(const std::string& text, std::string* why = nullptr);
    std::string ToJson() const;
};

// Buckets the player into every experiment of the configuration and applies the overrides
// of the chosen buckets to it: open ones assigned, closed ones reset to -1, unknown names
// logged. Reads the player id of the save record; writes the device record's buckets.
void assignExperiments(configJson& config, UserData& device);
// The save layer's hook: the assignment over the configuration in force (ABHooks).
void AssignExperiments(UserData& device);

}  // namespace ct
