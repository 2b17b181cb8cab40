// A number's bytes as an unsigned integer of the same size, for keys and exact comparisons
// (-0 and 0, or two NaNs, are told apart). std::bit_cast does this too, but the browser build's
// standard library does not have it yet.
#pragma once

#include <cstdint>
#include <cstring>

namespace eng {

inline uint32_t BitsOf(float v) {
    uint32_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

inline uint64_t BitsOf(double v) {
    uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

}  // namespace eng
