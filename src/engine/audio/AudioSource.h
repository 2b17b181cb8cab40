// Plays one clip on its node: volume, pitch, loop and the play / pause / stop controls.
// Its own clock is the truth for isPlaying and time (unscaled: a paused game does not pause
// sound), so headless and windowed runs agree; the device only renders.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/scene/Component.h"
#include "engine/scene/WorldSystem.h"

namespace eng {

class AudioSource : public Behaviour {
  public:
    std::shared_ptr<const AudioClip> clip;
    float volume = 1;  // 0..1; changes reach the device within the frame
    float pitch = 1;   // playback rate
    bool loop = false;
    bool playOnAwake = false;

    // Prefab fields: "clip" (a name in the World's AudioClips), "volume", "pitch", "loop",
    // "playOnAwake".
    void Load(const nlohmann::json& fields) override;
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    // From the beginning (a playing source restarts). Nothing without a clip.
    void Play();
    void Pause();
    void UnPause();
    void Stop();
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return playing_ && paused_; }
    // Seconds into the clip (wraps when looping).
    double time() const;
    VoiceId voice() const { return voice_; }

  private:
    friend class AudioSystem;
    // Advances the play position; false once a one-shot has ended.
    bool Advance(double dt);
    void SyncDevice();

    bool playing_ = false, paused_ = false;
    double position_ = 0;  // unwrapped seconds of clip played
    int64_t startFrame_ = -1;
    VoiceId voice_ = 0;
    float sentVolume_ = -1, sentPitch_ = -1;
};

// Steps every playing source once per frame: play positions, ends of one-shots, volume and
// pitch changes.
class AudioSystem : public WorldSystem {
  public:
    explicit AudioSystem(World&) {}
    static constexpr int kPhase = 700;  // after the frame's behaviours, tweens and layout
    int phase() const override { return kPhase; }
    void Step(World& world) override;
    void Track(AudioSource* source);
    size_t playingCount() const;

  private:
    std::vector<std::weak_ptr<Component>> sources_;
};

}  // namespace eng
