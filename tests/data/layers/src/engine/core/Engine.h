// clang-format off
#pragma once
#include <vector>
#include "game/low/Low.h"
