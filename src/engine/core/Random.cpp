/*
 * Generates a repeatable number sequence from four words of state filled from one seed. Each draw
 * takes one NextU64, except an integer Range that is empty, so adding or reordering draws changes
 * all later results.
 */
#include "engine/core/Random.h"

#include <random>

namespace eng {

namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
inline uint64_t Rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}
}  // namespace

void Random::Seed(uint64_t seed) {
    // SplitMix advances seed through its reference, so each word differs; xoshiro would stay stuck
    // on an all-zero state.
    for (auto& s : s_) s = SplitMix(seed);
}

// xoshiro256**
uint64_t Random::NextU64() {
    const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened first because the difference of two ints can overflow an int.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    return static_cast<int>(min + static_cast<int64_t>(NextU64() % span));
}

float Random::Range(float min, float max) {
    return min + static_cast<float>(Value()) * (max - min);
}

double Random::Value() {
    // Keeps the top 53 bits, what a double holds exactly, and divides by 2^53, so 1 is never
    // reached.
    return static_cast<double>(NextU64() >> 11) * (1.0 / 9007199254740992.0);
}

uint64_t Random::EntropySeed() {
    std::random_device rd;
    return (static_cast<uint64_t>(rd()) << 32) ^ rd();
}

}  // namespace eng
