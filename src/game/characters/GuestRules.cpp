/*
 * Pure arithmetic for guest patience, hearts and payment: results depend on the arguments and the
 * ratios in the header, and no state is kept between calls.
 */
#include "game/characters/GuestRules.h"

#include <algorithm>
#include <cmath>

namespace ct {

// With a full patience of 20, 5 left becomes 11, while 18 left stops at 20.
float PatienceAfterServe(float left, float waitTime) {
    return std::min(waitTime, left + TimeBiasRatio * waitTime);
}

MoodBand BandOf(float left, float waitTime) {
    if (left >= kUnhappyRatio * waitTime) return MoodBand::Idle;
    if (left >= kAngryRatio * waitTime) return MoodBand::Unhappy;
    return MoodBand::Angry;
}

const char* MoodBandName(MoodBand band) {
    switch (band) {
        case MoodBand::Idle:
            return "idle";
        case MoodBand::Unhappy:
            return "unhappy";
        case MoodBand::Angry:
            return "angry";
    }
    return "idle";
}

HeartDrain HeartDrainOf(float waitTime, float left) {
    if (waitTime <= 0) return {};
    const float a = kAngryRatio * waitTime;
    const float gone = std::clamp(waitTime - left, 0.0f, waitTime);
    // Full patience 20 makes a heart worth 4: with 13 left, 7 are gone, so one heart is lost and
    // the next is a quarter full.
    const int lost = static_cast<int>(std::floor(gone / a));
    return {lost, std::clamp(1 - (gone - a * static_cast<float>(lost)) / a, 0.0f, 1.0f)};
}

// A `lost` of -1 matches no index, so hearts stay red and full.
HeartLook HeartDrain::At(int index) const {
    if (index < lost) return {false, 1};
    if (index == lost) return {true, fill};
    return {};
}

std::vector<HeartLook> HeartRow(float waitTime, float left, int count) {
    std::vector<HeartLook> row(static_cast<size_t>(std::max(count, 0)));
    const HeartDrain drain = HeartDrainOf(waitTime, left);
    for (int i = 0; i < count; ++i) row[static_cast<size_t>(i)] = drain.At(i);
    return row;
}

int PaymentOf(int money, bool hasTip) {
    // Whole numbers only: 35 tips 28, never 27 through a rounding of 0.8.
    return hasTip ? money + money * 8 / 10 : money;
}

}  // namespace ct
