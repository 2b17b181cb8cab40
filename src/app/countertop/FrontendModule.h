// The front end, opened the first time the program wants a window or a picture.
#pragma once

#include <string>

#include "frontend/Module.h"

namespace app {

// The front end's entry points; nullptr with the reason when it cannot be had (not built, or
// its module or SDL's libraries are missing).
const fe::ModuleApi* FrontendModule(std::string& error);

}  // namespace app
