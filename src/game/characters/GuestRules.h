// The numbers of an ordering guest's patience and payment: the bonus for a partial delivery,
// the mood bands, the heart row and the tip.
#pragma once

#include <vector>

namespace ct {

constexpr float TipRatio = 0.8f;
constexpr float TimeBiasRatio = 0.3f;
constexpr float kUnhappyRatio = 0.5f;
constexpr float kAngryRatio = 0.2f;

enum class MoodBand { Idle = 0, Unhappy = 1, Angry = 2 };

// Patience left after one of several demands was served: grows by 0.3 of the full patience,
// never past it.
float PatienceAfterServe(float left, float waitTime);
// At least half the patience: idle; from a fifth up to below half: unhappy; below: angry.
MoodBand BandOf(float left, float waitTime);
const char* MoodBandName(MoodBand band);

// One patience heart: grey (lost) or red, and how full the red one is drawn.
struct HeartLook {
    bool red = true;
    float fill = 1;
};
// Each heart stands for a fifth of the patience; lost ones are grey, the one draining is
// partly filled.
std::vector<HeartLook> HeartRow(float waitTime, float left, int count);
// The same row without building it (the hearts are redrawn every frame): how many are lost
// and how full the draining one is.
struct HeartDrain {
    int lost = -1;  // none, when the guest has no patience to lose
    float fill = 1;
    HeartLook At(int index) const;
};
HeartDrain HeartDrainOf(float waitTime, float left);

// What a leaving guest puts on the counter: with the tip, the price plus its whole 80 %.
int PaymentOf(int money, bool hasTip);

}  // namespace ct
