/*
 * Runs a clip on a position counted here and passes the controls on to the device. Play starts a
 * device voice and registers the source with AudioSystem, whose Step then calls Advance once a
 * frame until it returns false. Stop does not unregister the source, which drops out at the next
 * Step. A source whose device returned voice 0 still runs its clock to the end.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioClips.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace eng {

void AudioSource::Load(const nlohmann::json& f) {
    // Absent keys keep the current values.
    volume = f.value("volume", volume);
    pitch = f.value("pitch", pitch);
    loop = f.value("loop", loop);
    playOnAwake = f.value("playOnAwake", playOnAwake);
    if (auto it = f.find("clip"); it != f.end() && it->is_string()) {
        // The name is resolved once, here, so the clip must have been added before this runs.
        clip = AudioClips::Of(world()).Find(it->get<std::string>());
        if (!clip)
            Log::Error("audio source " + node().name + ": no clip " + it->get<std::string>());
    }
}

void AudioSource::Awake() {
    if (playOnAwake && isActiveAndEnabled()) Play();
}

void AudioSource::OnDisable() {
    Stop();
}
void AudioSource::OnDestroy() {
    Stop();
}

void AudioSource::Play() {
    if (!clip) return;
    auto& dev = GetAudioDevice(world());
    if (voice_) dev.Stop(voice_);
    voice_ = dev.Play(clip, volume, pitch, loop);
    // Play has just sent these values, so SyncDevice stays quiet until one changes.
    sentVolume_ = volume;
    sentPitch_ = pitch;
    playing_ = true;
    paused_ = false;
    position_ = 0;
    startFrame_ = world().clock().frameCount();
    world().System<AudioSystem>().Track(this);
}

void AudioSource::Pause() {
    if (!playing_ || paused_) return;
    paused_ = true;
    if (voice_) GetAudioDevice(world()).Pause(voice_);
}

void AudioSource::UnPause() {
    if (!playing_ || !paused_) return;
    paused_ = false;
    if (voice_) GetAudioDevice(world()).Resume(voice_);
}

void AudioSource::Stop() {
    if (voice_) GetAudioDevice(world()).Stop(voice_);
    voice_ = 0;
    playing_ = paused_ = false;
    position_ = 0;
}

double AudioSource::time() const {
    if (!playing_ || !clip || clip->length <= 0) return 0;
    // Position 2.5 in a looping 1 s clip reads as 0.5.
    if (loop) return std::fmod(position_, clip->length);
    return std::min(position_, clip->length);
}

bool AudioSource::Advance(double dt) {
    if (!playing_) return false;
    // The frame that started the sound already counts it as at 0.
    if (!paused_ && world().clock().frameCount() != startFrame_) position_ += dt * pitch;
    // Pitch scales the position, so a 1 s clip at pitch 2 ends after 0.5 s. A paused source keeps
    // returning true and so stays tracked.
    if (!loop && clip && position_ >= clip->length) {
        Stop();
        return false;
    }
    SyncDevice();
    return true;
}

void AudioSource::SyncDevice() {
    if (!voice_) return;
    auto& dev = GetAudioDevice(world());
    if (volume != sentVolume_) dev.SetVolume(voice_, sentVolume_ = volume);
    if (pitch != sentPitch_) dev.SetPitch(voice_, sentPitch_ = pitch);
}

void AudioSystem::Track(AudioSource* source) {
    auto self = source->SharedSelf();
    // A restarted source may still be listed, and a second entry would advance it twice a frame.
    for (auto& w : sources_)
        if (w.lock() == self) return;
    sources_.push_back(self);
}

void AudioSystem::Step(World& world) {
    double dt = world.clock().unscaledDeltaTime();
    for (size_t i = 0; i < sources_.size();) {
        auto c = sources_[i].lock();
        // The lock keeps the component alive during Advance. The cast holds because Track accepts
        // nothing but an AudioSource.
        auto* s = c && !c->IsDestroyed() ? static_cast<AudioSource*>(c.get()) : nullptr;
        if (!s || !s->Advance(dt)) {
            // The last entry fills the gap and i stays put, so the moved one gets its step in this
            // frame too.
            sources_[i] = sources_.back();
            sources_.pop_back();
            continue;
        }
        ++i;
    }
}

size_t AudioSystem::playingCount() const {
    size_t n = 0;
    for (auto& w : sources_)
        if (auto c = w.lock(); c && static_cast<AudioSource*>(c.get())->isPlaying()) ++n;
    return n;
}

}  // namespace eng
