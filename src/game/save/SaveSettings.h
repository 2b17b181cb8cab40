// Settings of the save store, fixed when the save database is created: where the files live,
// how they are scrambled, and the few outside services the records read.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Slot.h"
#include "engine/time/DateTime.h"
#include "game/save/CChangeStr.h"

namespace ct {

class UserData;

struct SaveSettings {
    // The persistent-data folder; the saves live in its "gamedb" folder.
    std::string persistentDataPath;
    // Scramble the files (off only to read them while debugging).
    bool needjiami = true;
    ScrambleSettings scramble;
    // The game date that every saved date and the day change use. Unset: the World's device clock.
    eng::Slot<eng::DateTime()> serverDate{"SaveSettings.serverDate", eng::SlotKind::Optional};
    // Local time to UTC at that moment (the device record's copy of the registration time).
    // Unset: the system's time zone.
    eng::Slot<eng::DateTime(eng::DateTime)> localToUtc{"SaveSettings.localToUtc",
                                                       eng::SlotKind::Optional};
    // Player GUIDs from the World's seeded generator (a run with a fixed seed) instead of the
    // system's entropy.
    bool seededGuid = false;
    // Sets the engine's quality level at once (a low-memory device gets 0).
    eng::Slot<void(int)> setQualityLevel{"SaveSettings.setQualityLevel"};
    // The experiment assignment over the remote configuration, run at every start after the
    // login counters (it logs and sets `ABTestData` itself).
    eng::Slot<void(UserData&)> assignExperiments{"SaveSettings.assignExperiments"};
};

}  // namespace ct
