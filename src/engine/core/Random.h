// The World's seeded random generator. Every random draw of the game comes from here, so the
// same seed gives the same game on every machine (the ranges are computed by hand, not by the
// standard library's distributions, whose results differ between implementations).
#pragma once

#include <cstdint>

namespace eng {

class Random {
  public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);
    uint64_t NextU64();
    // [min, maxExclusive); returns min when the range is empty.
    int Range(int min, int maxExclusive);
    // [min, max]
    float Range(float min, float max);
    // [0, 1)
    double Value();

    // Seed from the system's entropy, for identities that must differ per install.
    static uint64_t EntropySeed();

  private:
    uint64_t s_[4] = {};
};

}  // namespace eng
