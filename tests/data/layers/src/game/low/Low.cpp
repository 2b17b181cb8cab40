// clang-format off
#include "game/low/Low.h"

// The forbidden edges between subsystems: low is below high and below the module of mid.
#include "game/high/High.h"
#include <SDL2/SDL.h>
#include "game/mid/Mid.h"
