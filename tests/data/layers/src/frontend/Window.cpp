// clang-format off
#include <SDL.h>
