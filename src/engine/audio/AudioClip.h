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
        if (render_ && !made_) {
            samples_ = render_();
            made_ = true;
        }
        return samples_;
    }
    bool SamplesMade() const { return !render_ || made_; }
    // The samples for a device that keeps its own copy in its own format: a synthesised clip
    // makes them for the caller and keeps none, so the sound is held once, by the device.
    std::vector<float> MakeSamples() const { return render_ && !made_ ? render_() : samples_; }

    static std::shared_ptr<AudioClip> FromSamples(std::string name, int sampleRate,
                                                  std::vector<float> samples);
    // A clip of a known length whose samples `render` makes when they are first asked for.
    static std::shared_ptr<AudioClip> Deferred(std::string name, int sampleRate, double length,
                                               std::function<std::vector<float>()> render);

  private:
    mutable std::vector<float> samples_;
    std::function<std::vector<float>()> render_;
    mutable bool made_ = false;
};

}  // namespace eng
