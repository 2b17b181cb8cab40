// Plays the game's one-shot sound effects and its numbered looping music channels, with the
// volumes of the device record. Clips are the built-in sounds by name (synthesised recipes).
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"
#include "game/core/LSingleTonMono.h"

namespace eng {
class ComponentRegistry;
}

namespace ct {

enum class eResType { CLIP = 1 };

class AudioManager : public LSingleTonMono<AudioManager> {
  public:
    using Clip = std::shared_ptr<const eng::AudioClip>;

    // Channel index -> its music source; each source sits on its own child named after its clip.
    std::map<int, eng::Ref<eng::AudioSource>> bgmAduioDic;
    // Live effect sources in start order.
    std::vector<eng::Ref<eng::AudioSource>> effectAudioList;
    eng::Ref<eng::AudioSource> lastAudioSource;
    // Where sounds missing from the World's clips are synthesised from (<name>.json).
    std::string audioDir;

    void Init() override;

    Clip GetResAudioClip(const std::string& name);
    Clip GetAudioClip(const std::string& name, eResType type);

    void PlayAudio(const std::string& name);
    void PlayClip(const Clip& clip, const std::string& name);

    void PlayBgm(int index, const std::string& name);
    void PlayBgmAudioClip(int index, const Clip& clip, bool isLoop);
    void PlayLoopBgmAudioClip(int index, const Clip& clip);
    // Restaurant 0 and 1 have their own theme on channel 1.
    void PlayShopBgm(int rt);
    void StopBgm(int index);
    void StopAllBgm();

    void StopAudio(const std::string& name);
    void StopAllAduio();
    void PauseAudio(const std::string& name);
    void PauseAllBgm();
    void PauseAllEffect();
    void PlayAllEffect();
    void PauseAllAduio();

    void SetEffectsVolume(float v);
    void SetBgmVolume(float v);
    float EffectsVolume() const;
    float BgmVolume() const;

  private:
    eng::Routine RemoveAfter(eng::Ref<eng::Node> node, double seconds);
    void DropEffect(const eng::Node* node);
    void PruneEffects();

    std::set<std::string> missing_;  // names already looked for on disk and not found
    // Volumes when there is no device record (early start-up, bare tests).
    float effectsVolume_ = 1, bgmVolume_ = 1;
};

// For the other areas' sound hooks: plays the effect `name` through the World's audio manager.
void PlaySoundByName(eng::World& world, const std::string& name);
// Music hooks: channel `channel` plays `name`, or stops.
void PlayBgmByName(eng::World& world, int channel, const std::string& name);
void StopBgmByIndex(eng::World& world, int channel);

void RegisterAudioComponents(eng::ComponentRegistry& registry);

}  // namespace ct
