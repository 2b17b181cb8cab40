/*
 * Gives the game its clock and preference store, both taken from the current World. Without a
 * World, dates come from a fresh device clock and preferences read as empty.
 */
#include "game/core/Fun.h"

#include "engine/io/Preferences.h"
#include "engine/scene/World.h"

namespace ct::Fun {

namespace {
// Seconds from 0001-01-01 to 1970-01-01 of the proleptic Gregorian calendar.
constexpr int64_t kSecondsTo1970 = 62135596800LL;

// C++ division rounds toward zero; this rounds down, so -1 / 1000 gives -1 and times before 1970
// land in the right second.
int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}
}  // namespace

void PPSetString(std::string_view key, std::string_view value) {
    if (eng::World* w = eng::World::Current()) w->Service<eng::Preferences>().SetString(key, value);
}

std::string PPGetString(std::string_view key) {
    eng::World* w = eng::World::Current();
    return w ? w->Service<eng::Preferences>().GetString(key) : std::string();
}

eng::DateTime Now() {
    if (eng::World* w = eng::World::Current()) return w->deviceClock().Now();
    return eng::DeviceClock().Now();
}

eng::DateTime GetServerDate() {
    return Now();
}

int64_t TimeCycle(eng::DateTime t, int64_t size) {
    if (size <= 0) return 0;
    // 1970-01-01 with size 86400 gives 62135596800 / 86400 = 719162.
    return FloorDiv(FloorDiv(t.millis(), 1000) + kSecondsTo1970, size);
}

}  // namespace ct::Fun
