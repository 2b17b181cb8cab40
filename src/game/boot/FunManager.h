// The clock manager: the server-anchored clock set at start-up, and the auto-save that writes
// the player and device records a fixed interval of game time apart and whenever the
// application loses focus. A scene singleton.
#pragma once

#include <cstdint>

#include "engine/time/DateTime.h"
#include "game/core/LSingleTonMono.h"

namespace ct {

class FunManager : public LSingleTonMono<FunManager> {
  public:
    // Before the first auto-save the interval is this, so the first save comes early.
    static constexpr float kFirstSaveSeconds = 10;

    bool servertimegeted = false;
    eng::DateTime _serverBeginDatetime;
    int32_t _serverBeginTickCount = 0;
    int _timeType = 0;  // 1 = from the server's "Date" header, 0 = from the device clock
    float saveTimeout = 0;
    bool firstUpdateTime = false;
    float AutoTime = kFirstSaveSeconds;

    int TimeType() const { return _timeType; }

    void Update() override { AutoSaveDB(); }
    void OnApplicationFocus(bool focused) override;

    // Every frame: saves once the game time passed the last save by the interval in force.
    void AutoSaveDB();
    // Writes what changed of the two records; isQuit always writes the device record. Nothing
    // happens before the device record exists.
    void saveData(bool isQuit);

    void SetServerTime(int type, eng::DateTime time);
    // Anchor + the ticks since the anchor was set; the device's date-time without an anchor
    // or when the tick counter went backwards.
    eng::DateTime GetServerDateTime() const;

    // The 32-bit millisecond tick counter: the World's unscaled time, so it is reproducible
    // headless. It wraps as a 32-bit counter does.
    int32_t SystemTickCount() const;
};

}  // namespace ct
