// clang-format off
#pragma once
#include "game/mid/Mid.h"
