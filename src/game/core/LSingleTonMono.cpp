/*
 * Turns a compiler's mangled type name into readable text for naming nodes, returning the input
 * unchanged if demangling fails.
 */
#include "game/core/LSingleTonMono.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace ct {

std::string DemangledTypeName(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> d(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && d ? std::string(d.get()) : std::string(mangled);
}

}  // namespace ct
