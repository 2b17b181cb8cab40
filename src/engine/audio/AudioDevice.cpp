/*
 * Builds the two kinds of in-memory clip, implements the silent device as a table of voices, and
 * keeps the device chosen for each World. Playing on the silent device only records a voice; no
 * time passes there, so a voice stays in the table until it is stopped.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/scene/World.h"

namespace eng {

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, int sampleRate,
                                                  std::vector<float> samples) {
    auto c = std::make_shared<AudioClip>();
    c->name = std::move(name);
    c->sampleRate = sampleRate > 0 ? sampleRate : 44100;
    // Divides by the stored rate, which is above 0 even when the argument was not: 22050 samples
    // at 44100 Hz last 0.5 s.
    c->length = static_cast<double>(samples.size()) / c->sampleRate;
    c->samples_ = std::move(samples);
    return c;
}

std::shared_ptr<AudioClip> AudioClip::Deferred(std::string name, int sampleRate, double length,
                                               std::function<std::vector<float>()> render) {
    auto c = std::make_shared<AudioClip>();
    c->name = std::move(name);
    c->sampleRate = sampleRate > 0 ? sampleRate : 44100;
    // Taken on trust from the caller; the samples are not made here to check it.
    c->length = length;
    c->render_ = std::move(render);
    return c;
}

VoiceId NullAudioDevice::Play(const std::shared_ptr<const AudioClip>& clip, float volume,
                              float pitch, bool loop) {
    if (!clip) return 0;
    // Ids count up from 1, so 0 stays free to mean "no voice".
    VoiceId id = next_++;
    voices_[id] = Voice{clip, volume, pitch, loop, false};
    ++started_;
    return id;
}

void NullAudioDevice::SetVolume(VoiceId v, float volume) {
    // Uses find rather than operator[], so a stale id is ignored instead of creating an empty
    // voice. The other controls do the same.
    if (auto it = voices_.find(v); it != voices_.end()) it->second.volume = volume;
}
void NullAudioDevice::SetPitch(VoiceId v, float pitch) {
    if (auto it = voices_.find(v); it != voices_.end()) it->second.pitch = pitch;
}
void NullAudioDevice::Pause(VoiceId v) {
    if (auto it = voices_.find(v); it != voices_.end()) it->second.paused = true;
}
void NullAudioDevice::Resume(VoiceId v) {
    if (auto it = voices_.find(v); it != voices_.end()) it->second.paused = false;
}
void NullAudioDevice::Stop(VoiceId v) {
    voices_.erase(v);
}

const NullAudioDevice::Voice* NullAudioDevice::Find(VoiceId v) const {
    auto it = voices_.find(v);
    return it == voices_.end() ? nullptr : &it->second;
}

namespace {
struct AudioOutput {
    std::shared_ptr<AudioDevice> device;
};
}  // namespace

AudioDevice& GetAudioDevice(World& world) {
    auto& out = world.Service<AudioOutput>();
    if (!out.device) out.device = std::make_shared<NullAudioDevice>();
    return *out.device;
}

// Installs the null device as a side effect when the World has none yet.
NullAudioDevice* GetNullAudioDevice(World& world) {
    return dynamic_cast<NullAudioDevice*>(&GetAudioDevice(world));
}

// Voice ids of the previous device mean nothing to the new one. Passing null brings back a fresh
// null device at the next GetAudioDevice.
void SetAudioDevice(World& world, std::shared_ptr<AudioDevice> device) {
    world.Service<AudioOutput>().device = std::move(device);
}

}  // namespace eng
