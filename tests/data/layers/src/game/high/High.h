// clang-format off
#pragma once
#include "game/mid/Mid.h"
#include "game/low/Low.h"
