// The window's sound output through SDL_mixer: each voice is a mixer channel, each clip a chunk
// converted once to the device's format. Pitch is not rendered (the game plays everything at
// pitch 1); the sources' clocks still honour it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

struct Mix_Chunk;

namespace fe {

// Whether ALSA has somewhere to play: a sound card, or a configuration of its own.
bool AlsaHasDevice();
// SDL's audio drivers worth trying, in SDL's order: the requested one alone when set; never the
// silent ones (disk, dummy); the ALSA-based ones only when ALSA has a device.
std::vector<std::string> AudioDriversToTry(const std::vector<std::string>& available,
                                           const std::string& requested, bool alsaHasDevice);

class MixerAudioDevice : public eng::AudioDevice {
  public:
    MixerAudioDevice() = default;
    ~MixerAudioDevice() override;
    MixerAudioDevice(const MixerAudioDevice&) = delete;
    MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

    // Opens the audio output through the first of SDL's drivers that works (an explicit
    // SDL_AUDIODRIVER alone). False and one log line when there is none: use the null device.
    bool Open(int channels = 32);
    void Close();
    bool isOpen() const { return open_; }

    eng::VoiceId Play(const std::shared_ptr<const eng::AudioClip>& clip, float volume, float pitch,
                      bool loop) override;
    void SetVolume(eng::VoiceId voice, float volume) override;
    void SetPitch(eng::VoiceId, float) override {}
    void Pause(eng::VoiceId voice) override;
    void Resume(eng::VoiceId voice) override;
    void Stop(eng::VoiceId voice) override;
    // The channel a voice plays on, or -1 when it has ended.
    int ChannelOf(eng::VoiceId voice) const;

  private:
    struct Chunk {
        std::weak_ptr<const eng::AudioClip> clip;  // a chunk outlives no reload of its clip
        std::vector<uint8_t> pcm;
        Mix_Chunk* chunk = nullptr;
    };
    bool Opened(int channels);
    Mix_Chunk* ChunkFor(const std::shared_ptr<const eng::AudioClip>& clip);

    bool open_ = false, ownsAudio_ = false;
    int freq_ = 0, channels_ = 0;
    uint16_t format_ = 0;
    std::map<const eng::AudioClip*, Chunk> chunks_;
    std::vector<eng::VoiceId> channelVoice_;  // which voice owns each mixer channel
    std::map<eng::VoiceId, int> voiceChannel_;
    eng::VoiceId next_ = 1;
};

}  // namespace fe
