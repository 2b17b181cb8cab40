/*
 * Saves the player's data at intervals and on loss of focus, and keeps a clock anchored to the
 * server's time. SetServerTime stores a date together with the tick count at that moment, and
 * GetServerDateTime adds the ticks passed since then. Until a server time arrives, the date comes
 * from Fun::Now.
 */
#include "game/boot/FunManager.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "game/config/configJson.h"
#include "game/core/Fun.h"
#include "game/save/DB.h"
#include "game/save/UserData.h"

namespace ct {

void FunManager::OnApplicationFocus(bool focused) {
    if (!focused) saveData(true);
}

void FunManager::AutoSaveDB() {
    // The first save waits kFirstSaveSeconds, later ones the configured interval, which is read
    // afresh on each call. With the last save at 100 and an interval of 60, the next comes once
    // the clock is past 160.
    AutoTime =
        firstUpdateTime ? static_cast<float>(configJson::gAutoSaveTime()) : kFirstSaveSeconds;
    const float now = static_cast<float>(world().clock().time());
    if (now > saveTimeout + AutoTime) {
        firstUpdateTime = true;
        saveTimeout = now;
        saveData(false);
    }
}

void FunManager::saveData(bool isQuit) {
    UserData* device = UserData::inst();
    // Without device data nothing is written, not even the player record.
    if (!device) return;
    // Must come before saveuserData, so that the flag is already set when the device data is
    // saved.
    if (isQuit) device->set_needsave(true);
    if (DB* db = DB::inst()) db->saveUser("update", true);
    device->saveuserData("update");
}

void FunManager::SetServerTime(int type, eng::DateTime time) {
    _timeType = type;
    servertimegeted = true;
    _serverBeginDatetime = time;
    _serverBeginTickCount = SystemTickCount();
}

eng::DateTime FunManager::GetServerDateTime() const {
    if (!servertimegeted) return Fun::Now();
    const int32_t now = SystemTickCount();
    // The difference as a 32-bit counter sees it.
    const auto elapsed = static_cast<int32_t>(static_cast<uint32_t>(now) -
                                              static_cast<uint32_t>(_serverBeginTickCount));
    // Unsigned subtraction survives the counter's wrap: from 2147483000 to -2147483000 gives 1296
    // ms. A negative result means a gap of 2^31 ms or more, about 24.8 days, or a clock that ran
    // back, and falls through to the error.
    if (elapsed >= 0) return _serverBeginDatetime.AddMillis(elapsed);
    eng::Log::Error("时间出现错误:" + std::to_string(now) + "," +
                    std::to_string(_serverBeginTickCount));
    return Fun::Now();
}

int32_t FunManager::SystemTickCount() const {
    // Unscaled time keeps the count running while the game is paused. Only the low 32 bits are
    // kept, so 1.5 s gives 1500 and 2147483648 ms turns into -2147483648.
    const double ms = std::floor(world().clock().unscaledTime() * 1000.0);
    const auto wide = static_cast<uint64_t>(static_cast<int64_t>(ms));
    return static_cast<int32_t>(static_cast<uint32_t>(wide));
}

}  // namespace ct
