// A sound the game can play: synthesised PCM (mono float samples) or a file the device decodes.
// The length is known either way, so game rules that wait for a sound's end run headless.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace eng {

struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<float> samples;  // mono, -1..1; empty for a file clip
    std::string path;            // a file clip's path, decoded by the device
    double length = 0;           // seconds
    bool loopHint = false;       // the recipe says it is made to loop (music)

    static std::shared_ptr<AudioClip> FromSamples(std::string name, int sampleRate,
                                                  std::vector<float> samples);
};

}  // namespace eng
