// A sound the game can play: synthesised PCM (mono float samples) or a file the device decodes.
// The length is known either way, so game rules that wait for a sound's end run headless.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::string path;       // a file clip's path, decoded by the device
    double length = 0;      // seconds
    bool loopHint = false;  // the recipe says it is made to loop (music)

    // Mono, -1..1; empty for a file clip. A synthesised clip makes them on the first call
    // (the first time it plays), so a run that plays nothing never makes any.
    const std::vector<float>& Samples() const {
        if (render_) {
            samples_ = render_();
            render_ = nullptr;
        }
        return samples_;
    }
    bool SamplesMade() const { return !render_; }

    static std::shared_ptr<AudioClip> FromSamples(std::string name, int sampleRate,
                                                  std::vector<float> samples);
    // A clip of a known length whose samples `render` makes when they are first asked for.
    static std::shared_ptr<AudioClip> Deferred(std::string name, int sampleRate, double length,
                                               std::function<std::vector<float>()> render);

  private:
    mutable std::vector<float> samples_;
    mutable std::function<std::vector<float>()> render_;
};

}  // namespace eng
