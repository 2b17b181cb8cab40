// What the game program adds to the engine's replays: the run's own settings in the header
// (so that playback starts the same game), and the fresh data folder both runs start from.
#pragma once

#include <optional>
#include <string>

#include "Options.h"
#include "engine/control/ReplayFile.h"

namespace app {

// The settings of a run that a replay must start the same way; the language as the run
// resolved it (the locale's, or --lang's).
struct RunSettings {
    std::string systemLanguage;
    std::string language;  // --lang's, ahead of the player's choice; "" without it
};

std::string ReplaySettingsJson(const Options& o, const RunSettings& run);
// Takes a recording's seed, date, screen and settings into the options of the playback.
// False (and why) when the header lacks them.
bool ApplyReplaySettings(const eng::ReplayHeader& header, Options& o, RunSettings& run,
                         std::string& error);
// The program that recorded it, when the header says.
std::string RecordedVersion(const eng::ReplayHeader& header);

// A recording and its playback start from a new player: in the --data-dir given, which must
// then be empty (or not exist yet), or else in a temporary folder removed at the end.
class FreshDataFolder {
  public:
    ~FreshDataFolder();
    // False (and why) when the folder given holds files or no temporary one can be made.
    bool Make(const std::string& given, std::string& error);
    const std::string& path() const { return path_; }

  private:
    std::string path_;
    bool temporary_ = false;
};

}  // namespace app
