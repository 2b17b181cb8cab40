#include "frontend/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "engine/core/Log.h"

namespace fe {

// Does nothing more if Close was already called.
MixerAudioDevice::~MixerAudioDevice() {
    Close();
}

bool AlsaHasDevice() {
    // A card the kernel knows (its lines start with the card number; "--- no soundcards ---"
    // otherwise), or an ALSA configuration that may route elsewhere, to a sound server say.
    std::ifstream cards("/proc/asound/cards");
    // If the file cannot be opened, the loop ends at once and the configuration files decide.
    std::string line;
    while (std::getline(cards, line)) {
        size_t at = line.find_first_not_of(' ');
        if (at != std::string::npos && std::isdigit(static_cast<unsigned char>(line[at])))
            return true;
    }
    // Being able to open the file is enough; its content is not looked at.
    if (std::ifstream("/etc/asound.conf")) return true;
    const char* home = std::getenv("HOME");
    return home && std::ifstream(std::string(home) + "/.asoundrc");
}

// A requested driver is returned alone, even if it is not in the available list. Otherwise SDL's
// order is kept: from pulseaudio, alsa, disk and dummy without an ALSA device, pulseaudio remains.
std::vector<std::string> AudioDriversToTry(const std::vector<std::string>& available,
                                           const std::string& requested, bool alsaHasDevice) {
    if (!requested.empty()) return {requested};
    std::vector<std::string> out;
    for (const std::string& d : available) {
        // No sound and no use: the null device stands in for silence.
        if (d == "disk" || d == "dummy") continue;
        // Both ride on ALSA here; without a device they only print the library's probing.
        if ((d == "alsa" || d == "sndio") && !alsaHasDevice) continue;
        out.push_back(d);
    }
    return out;
}

namespace {
// The game's sounds are synthesised in mono and none is panned: a mono mix holds each sound
// in half the memory of stereo and mixes it at half the cost, and the driver copies it to both
// speakers as a stereo mix would. (A stereo sound file would be mixed down.)
constexpr int kOutputChannels = 1;
}  // namespace

bool MixerAudioDevice::Open(int channels) {
    if (open_) return true;
    if (SDL_WasInit(SDL_INIT_AUDIO)) {  // someone else chose the driver
        if (Mix_OpenAudio(44100, AUDIO_S16SYS, kOutputChannels, 1024) != 0) {
            eng::Log::Info(std::string("no sound output (") + Mix_GetError() +
                           "): the game plays silent");
            return false;
        }
        return Opened(channels);
    }
    const char* hint = SDL_GetHint(SDL_HINT_AUDIODRIVER);  // SDL_AUDIODRIVER too
    std::string requested = hint ? hint : "";
    std::vector<std::string> available;
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i)
        available.emplace_back(SDL_GetAudioDriver(i));
    bool alsa = AlsaHasDevice();
    std::string tried;
    for (const std::string& driver : AudioDriversToTry(available, requested, alsa)) {
        if (requested.empty()) SDL_SetHint(SDL_HINT_AUDIODRIVER, driver.c_str());
        std::string why;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            why = SDL_GetError();
        } else if (Mix_OpenAudio(44100, AUDIO_S16SYS, kOutputChannels, 1024) != 0) {
            why = Mix_GetError();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        } else {
            if (requested.empty()) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
            ownsAudio_ = true;
            eng::Log::Info("sound through SDL's " + driver + " driver");
            return Opened(channels);
        }
        tried += (tried.empty() ? "" : "; ") + driver + ": " + why;
    }
    if (requested.empty()) {
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        if (!alsa) tried += std::string(tried.empty() ? "" : "; ") + "no sound card";
    }
    eng::Log::Info("no sound output (" + tried + "): the game plays silent");
    return false;
}

// The device may run at another rate or channel count than asked for, so the actual values are
// queried. In channelVoice_ 0 means that no voice was given the channel.
bool MixerAudioDevice::Opened(int channels) {
    Mix_QuerySpec(&freq_, &format_, &channels_);
    Mix_AllocateChannels(channels);
    channelVoice_.assign(static_cast<size_t>(channels), 0);
    open_ = true;
    return true;
}

// Channels are halted first, so nothing reads the samples while the chunks and their buffers are
// released, and the chunks go before the mixer closes. next_ is not reset, so ids from before a
// reopening do not come back.
void MixerAudioDevice::Close() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    // Mix_FreeChunk frees the samples only of chunks it allocated; ours stay in Chunk::pcm.
    for (auto& [k, c] : chunks_) Mix_FreeChunk(c.chunk);
    chunks_.clear();
    voiceChannel_.clear();
    Mix_CloseAudio();
    if (ownsAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = ownsAudio_ = false;
}

Mix_Chunk* MixerAudioDevice::ChunkFor(const std::shared_ptr<const eng::AudioClip>& clip) {
    auto it = chunks_.find(clip.get());
    if (it != chunks_.end() && !it->second.clip.expired()) return it->second.chunk;
    Chunk c;
    c.clip = clip;
    if (!clip->path.empty()) {
        c.chunk = Mix_LoadWAV(clip->path.c_str());
        if (!c.chunk) eng::Log::Error("sound " + clip->name + ": " + Mix_GetError());
    } else if (std::vector<float> samples = clip->MakeSamples(); !samples.empty()) {
        SDL_AudioStream* s = SDL_NewAudioStream(AUDIO_F32SYS, 1, clip->sampleRate, format_,
                                                static_cast<Uint8>(channels_), freq_);
        if (s) {
            SDL_AudioStreamPut(s, samples.data(), static_cast<int>(samples.size() * sizeof(float)));
            std::vector<float>().swap(samples);  // the stream holds its own copy
            SDL_AudioStreamFlush(s);
            c.pcm.resize(static_cast<size_t>(SDL_AudioStreamAvailable(s)));
            int got = SDL_AudioStreamGet(s, c.pcm.data(), static_cast<int>(c.pcm.size()));
            c.pcm.resize(static_cast<size_t>(std::max(got, 0)));
            SDL_FreeAudioStream(s);
        }
        if (!c.pcm.empty())
            c.chunk = Mix_QuickLoad_RAW(c.pcm.data(), static_cast<Uint32>(c.pcm.size()));
    }
    if (!c.chunk) return nullptr;
    if (it != chunks_.end()) {
        // The old clip is gone: no voice can be playing its chunk any more than this one.
        Mix_FreeChunk(it->second.chunk);
        chunks_.erase(it);
    }
    Mix_Chunk* out = c.chunk;
    chunks_.emplace(clip.get(), std::move(c));  // moving the vector keeps its buffer
    return out;
}

// Returns 0 when nothing was started. The unnamed parameter has no effect here.
eng::VoiceId MixerAudioDevice::Play(const std::shared_ptr<const eng::AudioClip>& clip, float volume,
                                    float, bool loop) {
    if (!open_ || !clip) return 0;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return 0;
    int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (ch < 0 || ch >= static_cast<int>(channelVoice_.size())) return 0;  // every channel busy
    // The previous sound on this channel has ended, but its id may still be mapped. If voice 5 had
    // channel 2 and voice 9 now gets it, 5 is dropped so that its owner cannot control 9.
    if (eng::VoiceId old = channelVoice_[static_cast<size_t>(ch)]) voiceChannel_.erase(old);
    eng::VoiceId id = next_++;
    channelVoice_[static_cast<size_t>(ch)] = id;
    voiceChannel_[id] = ch;
    // Adding 0.5 rounds to the nearest mixer step: with a maximum of 128, a volume of 0.3 gives
    // 38.9 and is cut to 38.
    Mix_Volume(ch, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f));
    return id;
}

// Returns -1 for an unknown or finished voice, which turns SetVolume, Pause and Resume into
// no-ops. A finished voice's map entry remains until Stop or until Play reuses the channel.
int MixerAudioDevice::ChannelOf(eng::VoiceId voice) const {
    auto it = voiceChannel_.find(voice);
    if (it == voiceChannel_.end()) return -1;
    // A one-shot that ended left its channel free for someone else.
    if (!Mix_Playing(it->second) && !Mix_Paused(it->second)) return -1;
    return it->second;
}

void MixerAudioDevice::SetVolume(eng::VoiceId v, float volume) {
    int ch = ChannelOf(v);
    if (ch >= 0)
        Mix_Volume(ch, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f));
}

void MixerAudioDevice::Pause(eng::VoiceId v) {
    if (int ch = ChannelOf(v); ch >= 0) Mix_Pause(ch);
}

void MixerAudioDevice::Resume(eng::VoiceId v) {
    if (int ch = ChannelOf(v); ch >= 0) Mix_Resume(ch);
}

// Looks in the map directly and not through ChannelOf, so the entry of a voice that already ended
// is removed too.
void MixerAudioDevice::Stop(eng::VoiceId v) {
    auto it = voiceChannel_.find(v);
    if (it == voiceChannel_.end()) return;
    int ch = it->second;
    // Halts the channel only while it still belongs to this voice, so another sound is not cut
    // off.
    if (channelVoice_[static_cast<size_t>(ch)] == v) {
        Mix_HaltChannel(ch);
        channelVoice_[static_cast<size_t>(ch)] = 0;
    }
    voiceChannel_.erase(it);
}

}  // namespace fe
