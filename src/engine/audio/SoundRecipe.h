// Tiny synthesiser descriptions of the game's sounds (content/audio/<name>.json), turned into
// PCM when a clip first plays, so no recorded audio is checked in and a run that plays nothing
// makes none. A recipe is a list of voices, each an
// oscillator or noise with an envelope, an optional pitch slide, arpeggio or note pattern.
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/audio/AudioClip.h"

namespace eng {

constexpr int kRecipeSampleRate = 44100;

// nullptr and a reason in error when the recipe is malformed.
std::shared_ptr<AudioClip> SynthesizeRecipe(const std::string& name, const nlohmann::json& recipe,
                                            std::string& error);
// The frequency of a note name such as "A4" (440 Hz), "C#5", "Eb3"; 0 when it is not one.
double NoteFrequency(const std::string& note);

}  // namespace eng
