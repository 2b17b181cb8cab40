// The game's shared date and preference helpers: the game date that every saved date and the
// day change use, day numbers, and the key-value preference store. Conversions as in CFunc.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/time/DateTime.h"
#include "game/core/CFunc.h"

namespace ct::Fun {

using CFunc::DateTime2Str;
using CFunc::ObjToDateTime;
using CFunc::ObjToInt32;
using CFunc::ObjToStr;

// The current World's preference store (eng::Preferences); no World: nothing is stored.
void PPSetString(std::string_view key, std::string_view value);
// The stored text, or empty text when missing.
std::string PPGetString(std::string_view key);

// The device's local date-time now (the World's device clock).
eng::DateTime Now();
// The game date: the device's local date-time now. (Adding the game time since start to it,
// as it once did, counted the time played twice: the device clock has already moved on by it.)
eng::DateTime GetServerDate();
// Whole seconds since 0001-01-01 of t, integer-divided by size; 0 when size is 0 or less.
// With size 86400 it is the day number of the day change.
int64_t TimeCycle(eng::DateTime t, int64_t size);

}  // namespace ct::Fun
