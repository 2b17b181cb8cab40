// clang-format off
#pragma once
#include "game/low/Low.h"
#include "game/kitchen/Kitchen.h"
