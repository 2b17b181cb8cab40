/*
 * Plays effects and music by clip name, each on a child node with its own AudioSource. Effects are
 * short-lived: PlayClip lists them in effectAudioList and a routine destroys the node after the
 * clip's length. Music has one looping source per index in bgmAduioDic, which stays until it is
 * stopped. Volumes come from UserData when it exists and from local fields otherwise. The free
 * functions at the end let other code play sound without holding the manager, and do nothing when
 * the world has none.
 */
#include "game/presentation/AudioManager.h"

#include <algorithm>

#include "engine/audio/AudioClips.h"
#include "engine/core/Log.h"
#include "engine/io/File.h"
#include "engine/io/Paths.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/time/Routines.h"
#include "game/save/UserData.h"

namespace ct {

namespace {

// A node waiting to be destroyed already counts as dead, so a sound stopped moments ago is not
// reused or stopped twice.
bool Alive(const eng::Node* n) {
    return n && !n->IsDestroyed() && !n->IsDestroyPending();
}

eng::AudioSource* Live(const eng::Ref<eng::AudioSource>& s) {
    eng::AudioSource* p = s.get();
    return p && Alive(&p->node()) ? p : nullptr;
}

}  // namespace

void AudioManager::Init() {
    InitSingleTon();
    if (audioDir.empty()) audioDir = world().Service<eng::Paths>().StreamingAsset("audio");
}

AudioManager::Clip AudioManager::GetResAudioClip(const std::string& name) {
    if (name.empty()) return nullptr;
    auto& clips = eng::AudioClips::Of(world());
    if (auto c = clips.Find(name)) return c;
    // Headless runs start with no clips: synthesise the one asked for, once.
    if (audioDir.empty()) audioDir = world().Service<eng::Paths>().StreamingAsset("audio");
    // A name that failed once is remembered, so asking for it again does not touch the disk. The
    // clip lookup above runs first, so a clip added later by other means is still found.
    if (missing_.count(name)) return nullptr;
    std::string path = eng::File::Join(audioDir, name + ".json");
    auto text = eng::File::Exists(path) ? eng::File::ReadAll(path) : std::nullopt;
    if (!text || !clips.LoadRecipeText(name, *text)) {
        missing_.insert(name);
        return nullptr;
    }
    return clips.Find(name);
}

AudioManager::Clip AudioManager::GetAudioClip(const std::string& name, eResType type) {
    return type == eResType::CLIP ? GetResAudioClip(name) : nullptr;
}

float AudioManager::EffectsVolume() const {
    UserData* d = UserData::inst();
    return d ? d->EffectsVolume() : effectsVolume_;
}

float AudioManager::BgmVolume() const {
    UserData* d = UserData::inst();
    return d ? d->BgmVolume() : bgmVolume_;
}

void AudioManager::PlayAudio(const std::string& name) {
    if (auto clip = GetResAudioClip(name)) PlayClip(clip, name);
}

void AudioManager::PlayClip(const Clip& clip, const std::string& /*name*/) {
    if (!clip) return;
    // Clears out entries whose nodes have died, so the list does not grow with each effect played.
    PruneEffects();
    eng::Node* n = world().CreateNode(clip->name, &node());
    auto* s = n->AddComponent<eng::AudioSource>();
    s->pitch = 1;
    s->volume = EffectsVolume();
    s->loop = false;
    s->clip = clip;
    s->Play();
    lastAudioSource = s;
    effectAudioList.emplace_back(s);
    // The node outlives its clip by one second: a 2.5 second sound is removed after 3.5.
    eng::StartRoutine(*this, RemoveAfter(eng::Ref<eng::Node>(n), clip->length + 1.0));
}

// Game time on purpose: a paused level keeps its effects until time moves again.
eng::Routine AudioManager::RemoveAfter(eng::Ref<eng::Node> n, double seconds) {
    co_await eng::Wait(seconds);
    eng::Node* node = n.get();
    if (!Alive(node)) co_return;  // already stopped
    DropEffect(node);
    world().Destroy(node);
}

// Besides the given node's entry this drops entries whose source is already gone.
void AudioManager::DropEffect(const eng::Node* n) {
    std::erase_if(effectAudioList, [n](const eng::Ref<eng::AudioSource>& s) {
        eng::AudioSource* p = s.get();
        return !p || &p->node() == n;
    });
}

void AudioManager::PruneEffects() {
    std::erase_if(effectAudioList, [](const eng::Ref<eng::AudioSource>& s) { return !Live(s); });
}

void AudioManager::PlayBgm(int index, const std::string& name) {
    if (name.empty()) return;
    // Music is recognised by its node's name. Asking for the track already on this index leaves it
    // playing instead of starting it over.
    if (auto it = bgmAduioDic.find(index); it != bgmAduioDic.end()) {
        eng::AudioSource* s = Live(it->second);
        if (s && s->node().name == name) return;  // the same music keeps playing
    }
    if (auto clip = GetResAudioClip(name)) PlayBgmAudioClip(index, clip, true);
}

void AudioManager::PlayBgmAudioClip(int index, const Clip& clip, bool /*isLoop*/) {
    if (!clip) return;
    eng::AudioSource* s = nullptr;
    // A live source on the index is reused, so new music replaces the old instead of playing over
    // it. A dead one is replaced by a new node below.
    if (auto it = bgmAduioDic.find(index); it != bgmAduioDic.end()) s = Live(it->second);
    if (s) {
        // The name has to follow the clip, because PlayBgm compares it to decide whether the track
        // is already playing.
        s->node().name = clip->name;
    } else {
        s = world().CreateNode(clip->name, &node())->AddComponent<eng::AudioSource>();
        bgmAduioDic[index] = s;
    }
    s->clip = clip;
    s->volume = BgmVolume();
    s->loop = true;  // music always loops
    s->pitch = 1;
    s->Play();
}

void AudioManager::PlayLoopBgmAudioClip(int index, const Clip& clip) {
    PlayBgmAudioClip(index, clip, true);
}

// Both shops share index 1, so one shop's music replaces the other's. Other restaurant numbers
// leave the music unchanged.
void AudioManager::PlayShopBgm(int rt) {
    if (rt == 0)
        PlayBgm(1, "bgm_shop1");
    else if (rt == 1)
        PlayBgm(1, "bgm_shop2");
}

void AudioManager::StopBgm(int index) {
    auto it = bgmAduioDic.find(index);
    if (it == bgmAduioDic.end()) {
        eng::Log::Info("未找到索引的BGM音乐");
        return;
    }
    // The child exists only for its source: it goes with it.
    if (eng::AudioSource* s = Live(it->second)) world().Destroy(&s->node());
    // With the entry gone, the next PlayBgm on this index starts afresh even for the same track.
    bgmAduioDic.erase(it);
}

void AudioManager::StopAllBgm() {
    for (auto& [i, ref] : bgmAduioDic)
        if (eng::AudioSource* s = Live(ref)) world().Destroy(&s->node());
    bgmAduioDic.clear();
}

// Stops one child per call, the first live one with this name; if an effect plays twice, the
// second copy goes on. Returning right after Destroy also avoids walking the child list once it
// may have changed.
void AudioManager::StopAudio(const std::string& name) {
    for (auto& child : node().children()) {
        if (child->name != name || !Alive(child.get())) continue;
        DropEffect(child.get());
        world().Destroy(child.get());
        return;
    }
}

// Stops effects only; music is left to StopAllBgm. RemoveAfter routines still pending find their
// node dead and end quietly.
void AudioManager::StopAllAduio() {
    for (auto& ref : effectAudioList)
        if (eng::AudioSource* s = Live(ref)) world().Destroy(&s->node());
    effectAudioList.clear();
}

void AudioManager::PauseAudio(const std::string& /*name*/) {
    if (eng::AudioSource* s = Live(lastAudioSource)) s->Pause();
}

void AudioManager::PauseAllBgm() {
    for (auto& [i, ref] : bgmAduioDic)
        if (eng::AudioSource* s = Live(ref)) s->Pause();
}

void AudioManager::PauseAllEffect() {
    for (auto& ref : effectAudioList)
        if (eng::AudioSource* s = Live(ref)) s->Pause();
}

// Resumes what PauseAllEffect paused; effects that have died since are skipped.
void AudioManager::PlayAllEffect() {
    for (auto& ref : effectAudioList)
        if (eng::AudioSource* s = Live(ref)) s->UnPause();
}

void AudioManager::PauseAllAduio() {
    PauseAllEffect();
    PauseAllBgm();
}

// The local copy serves when there is no UserData. Sources take their volume only when they start,
// so those already playing are updated here as well.
void AudioManager::SetEffectsVolume(float v) {
    effectsVolume_ = v;
    if (UserData* d = UserData::inst()) d->set_EffectsVolume(v);
    for (auto& ref : effectAudioList)
        if (eng::AudioSource* s = Live(ref)) s->volume = v;
}

void AudioManager::SetBgmVolume(float v) {
    bgmVolume_ = v;
    if (UserData* d = UserData::inst()) d->set_BgmVolume(v);
    for (auto& [i, ref] : bgmAduioDic)
        if (eng::AudioSource* s = Live(ref)) s->volume = v;
}

void PlaySoundByName(eng::World& world, const std::string& name) {
    if (auto* m = AudioManager::Instance(world)) m->PlayAudio(name);
}

void PlayBgmByName(eng::World& world, int channel, const std::string& name) {
    if (auto* m = AudioManager::Instance(world)) m->PlayBgm(channel, name);
}

void StopBgmByIndex(eng::World& world, int channel) {
    if (auto* m = AudioManager::Instance(world)) m->StopBgm(channel);
}

void RegisterAudioComponents(eng::ComponentRegistry& r) {
    r.Register<AudioManager>("AudioManager");
}

}  // namespace ct
