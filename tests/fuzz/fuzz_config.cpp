// The remote configuration reader: any text parses or is refused; what parses writes back to a
// text that parses to the same configuration.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/scene/World.h"
#include "game/config/configJson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::World world({.echoLog = false});
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto c = ct::initCdnConfig(text, 1);
    if (!c) return 0;
    const std::string once = c->ToJson();
    auto again = ct::initCdnConfig(once, 0);
    if (!again || again->ToJson() != once) std::abort();
    return 0;
}
