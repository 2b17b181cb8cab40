// The sound output the audio sources talk to. The window installs a real one; headless runs
// get the null device, which plays nothing but keeps every voice, its clip, volume and state
// so game rules around sound can be tested.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace eng {

class World;

using VoiceId = uint32_t;  // 0 is "no voice"

class AudioDevice {
  public:
    virtual ~AudioDevice() = default;
    // Starts the clip from its beginning. Returns 0 when it cannot play.
    virtual VoiceId Play(const std::shared_ptr<const AudioClip>& clip, float volume, float pitch,
                         bool loop) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void SetPitch(VoiceId voice, float pitch) = 0;
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;
    // Ends the voice; an unknown or ended voice is ignored.
    virtual void Stop(VoiceId voice) = 0;
};

class NullAudioDevice : public AudioDevice {
  public:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        float volume = 1, pitch = 1;
        bool loop = false, paused = false;
    };

    VoiceId Play(const std::shared_ptr<const AudioClip>& clip, float volume, float pitch,
                 bool loop) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPitch(VoiceId voice, float pitch) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void Stop(VoiceId voice) override;

    const std::map<VoiceId, Voice>& voices() const { return voices_; }
    const Voice* Find(VoiceId voice) const;
    int startedCount() const { return started_; }

  private:
    std::map<VoiceId, Voice> voices_;
    VoiceId next_ = 1;
    int started_ = 0;
};

// The World's device: the installed one, else a null device made on first use.
AudioDevice& GetAudioDevice(World& world);
// The null device when that is what the World uses, else nullptr (tests read voices from it).
NullAudioDevice* GetNullAudioDevice(World& world);
void SetAudioDevice(World& world, std::shared_ptr<AudioDevice> device);

}  // namespace eng
