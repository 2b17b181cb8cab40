/*
 * Plays the game's music and effects through the audio manager and checks the result on a null
 * device, which keeps a record of voices without making a sound. Music runs on numbered channels
 * that each keep one source, while every effect gets a node of its own that goes away after its
 * time. The tests look at three places that have to agree: the manager's own lists, the child
 * nodes under it, and the voices on the device. Changes to nodes and voices are often checked only
 * after a step of the world. The last test leaves the manager out and examines the sound clips
 * themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioDevice.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "game/presentation/AudioManager.h"
#include "game/save/UserData.h"

namespace {

struct AudioManagerTest : ::testing::Test {
    eng::World w{{.echoLog = false}};
    ct::AudioManager* audio = nullptr;
    ct::UserData* device = nullptr;

    void SetUp() override {
        // The device record is installed first, because the manager keeps its volumes there.
        device = ct::UserData::set_inst(std::make_unique<ct::UserData>());
        audio = ct::AudioManager::Instance(w);
        audio->audioDir = std::string(CT_SOURCE_DIR) + "/content/audio";
        audio->Init();
    }
    eng::NullAudioDevice& dev() { return *eng::GetNullAudioDevice(w); }
    // Each live source, music or effect, is a child of the manager's node, so this number shows
    // leftovers that the lists no longer mention.
    size_t children() const { return audio->node().childCount(); }
    // Throws if the channel does not exist, so a missing channel fails the test at once instead of
    // passing on a null.
    eng::AudioSource* channel(int i) { return audio->bgmAduioDic.at(i).get(); }
};

TEST_F(AudioManagerTest, SameMusicKeepsPlayingAndASwitchRestartsTheSameSource) {
    audio->PlayBgm(1, "bgm_level");
    w.RunSeconds(0.5);
    eng::AudioSource* level = channel(1);
    ASSERT_TRUE(level);
    double before = level->time();
    EXPECT_GT(before, 0.4);
    // Asking for the music already playing must do nothing: no new start, and the time runs on
    // past the earlier reading.
    audio->PlayBgm(1, "bgm_level");
    w.Step();
    EXPECT_EQ(dev().startedCount(), 1);
    EXPECT_GT(level->time(), before);
    EXPECT_EQ(children(), 1u);

    audio->PlayBgm(1, "bgm_win");
    w.RunSeconds(0.3);
    eng::AudioSource* s = channel(1);
    EXPECT_EQ(s, level);  // the channel's source is reused
    EXPECT_EQ(s->node().name, "bgm_win");
    audio->PlayBgm(1, "bgm_level");
    // The source and its node stay the same through the switch; the node is renamed, and the clip
    // and position are set anew.
    EXPECT_EQ(channel(1), level);
    EXPECT_EQ(s->node().name, "bgm_level");
    EXPECT_EQ(s->clip->name, "bgm_level");
    EXPECT_EQ(s->time(), 0);  // from the beginning
    EXPECT_TRUE(s->loop);
    // Three starts: level, win and level again. The repeated request at the top added none.
    EXPECT_EQ(dev().startedCount(), 3);
    EXPECT_EQ(dev().voices().size(), 1u);  // the previous music's voice ended
    EXPECT_EQ(children(), 1u);

    // Channel 2 is separate: the ambience under the music.
    audio->PlayBgm(2, "bgm_noise");
    EXPECT_EQ(audio->bgmAduioDic.size(), 2u);
    EXPECT_EQ(children(), 2u);
}

TEST_F(AudioManagerTest, EffectsLiveForTheirLengthPlusASecondOfGameTime) {
    audio->PlayAudio("ui_click1");
    ASSERT_EQ(audio->effectAudioList.size(), 1u);
    eng::Node* n = audio->node().Find("ui_click1");
    ASSERT_TRUE(n);
    EXPECT_EQ(audio->lastAudioSource.get(), audio->effectAudioList[0].get());
    // The effect is due to go at about 1.06 s, so it is looked for at 0.9 s and again at 1.2 s, on
    // either side of that.
    w.RunSeconds(0.9);
    EXPECT_TRUE(audio->node().Find("ui_click1"));
    w.RunSeconds(0.3);  // 0.06 s clip + 1 s
    EXPECT_FALSE(audio->node().Find("ui_click1"));
    EXPECT_TRUE(audio->effectAudioList.empty());

    // A paused game keeps them until time moves again.
    w.clock().SetTimeScale(0);
    audio->PlayAudio("ui_click2");
    audio->PlayAudio("guest_goldget");
    // Five seconds would be more than enough to remove both effects if their time were not tied to
    // the game clock.
    w.RunSeconds(5);
    EXPECT_EQ(children(), 2u);
    EXPECT_EQ(audio->effectAudioList.size(), 2u);
    w.clock().SetTimeScale(1);
    w.RunSeconds(1.5);
    EXPECT_EQ(children(), 0u);
    EXPECT_TRUE(audio->effectAudioList.empty());

    // A stopped effect's removal does not take a later one of the same name with it.
    audio->PlayAudio("ui_click1");
    // The first effect would have gone at about 1.06 s and the second, begun at 0.5 s, at about
    // 1.56 s. At 1.2 s the old removal is past its time, and one that went by name would take the
    // new effect.
    audio->StopAudio("ui_click1");
    w.RunSeconds(0.5);
    audio->PlayAudio("ui_click1");
    w.RunSeconds(0.7);  // the first one's time is up, the second's is not
    EXPECT_TRUE(audio->node().Find("ui_click1"));
    EXPECT_EQ(audio->effectAudioList.size(), 1u);
}

TEST_F(AudioManagerTest, VolumesReachLiveAndLaterSourcesAndTheDeviceRecord) {
    audio->PlayAudio("ui_click1");
    audio->PlayBgm(1, "bgm_level");
    eng::AudioSource* fx = audio->effectAudioList[0].get();
    audio->SetEffectsVolume(0);
    // A changed volume shows on the device's voice after a step, so the record and the voice are
    // read once this has run.
    w.Step();
    EXPECT_EQ(device->EffectsVolume(), 0);
    EXPECT_EQ(dev().Find(fx->voice())->volume, 0);
    EXPECT_EQ(dev().Find(channel(1)->voice())->volume, 1);  // music is apart
    // A new effect must take the stored volume when it starts. No step comes before the checks, so
    // it never sounds at full volume first.
    audio->PlayAudio("ui_click2");
    EXPECT_EQ(audio->lastAudioSource->volume, 0);
    EXPECT_EQ(dev().Find(audio->lastAudioSource->voice())->volume, 0);

    audio->SetBgmVolume(0.25f);
    w.Step();
    EXPECT_FLOAT_EQ(device->BgmVolume(), 0.25f);
    EXPECT_FLOAT_EQ(dev().Find(channel(1)->voice())->volume, 0.25f);
    audio->PlayBgm(2, "bgm_noise");
    EXPECT_FLOAT_EQ(channel(2)->volume, 0.25f);
}

TEST_F(AudioManagerTest, StopsAndPauses) {
    // Stopping a channel that was never started only logs. The text is compared as it stands, so
    // changing the message in the manager means changing it here.
    audio->StopBgm(3);
    EXPECT_TRUE(w.Logs().Contains("未找到索引的BGM音乐"));

    audio->PlayBgm(1, "bgm_level");
    audio->PlayBgm(2, "bgm_noise");
    audio->PlayAudio("ui_click1");
    audio->PlayAudio("box_open");
    audio->PauseAllAduio();
    EXPECT_TRUE(channel(1)->isPaused());
    EXPECT_TRUE(audio->effectAudioList[0]->isPaused());
    audio->PlayAllEffect();
    EXPECT_TRUE(audio->effectAudioList[1]->isPlaying());
    EXPECT_TRUE(channel(2)->isPaused());  // resuming effects leaves the music paused
    audio->PauseAudio("anything");        // the last effect, whatever the name
    EXPECT_TRUE(audio->effectAudioList[1]->isPaused());
    EXPECT_TRUE(audio->effectAudioList[0]->isPlaying());

    // Found by the name of its node, so the other effect stays although it is earlier in the list.
    audio->StopAudio("box_open");
    ASSERT_EQ(audio->effectAudioList.size(), 1u);
    EXPECT_EQ(audio->effectAudioList[0]->node().name, "ui_click1");
    audio->StopAllAduio();
    EXPECT_TRUE(audio->effectAudioList.empty());
    audio->StopBgm(1);
    EXPECT_EQ(audio->bgmAduioDic.count(1), 0u);
    // The lists are empty as soon as a stop returns, but the nodes and voices are counted after a
    // step.
    w.Step();
    EXPECT_EQ(children(), 1u);  // only the ambience
    EXPECT_EQ(dev().voices().size(), 1u);
    audio->StopAllBgm();
    w.Step();
    EXPECT_EQ(children(), 0u);
    EXPECT_TRUE(dev().voices().empty());

    // A channel stopped then played again starts afresh.
    audio->PlayBgm(1, "bgm_lose");
    EXPECT_EQ(channel(1)->node().name, "bgm_lose");
}

TEST_F(AudioManagerTest, NamesWithoutASoundPlayNothing) {
    // Unknown and empty names, then shop numbers on both sides of the valid 0 and 1.
    audio->PlayAudio("no_such_sound");
    audio->PlayAudio("");
    audio->PlayBgm(1, "no_such_music");
    audio->PlayBgm(1, "");
    audio->PlayShopBgm(2);
    audio->PlayShopBgm(-1);
    EXPECT_EQ(children(), 0u);
    // A failed request must not leave an empty channel behind, as later code would take it for
    // music.
    EXPECT_TRUE(audio->bgmAduioDic.empty());
    EXPECT_EQ(dev().startedCount(), 0);
    // Only the CLIP kind finds a clip; the same name with another kind gives null.
    EXPECT_EQ(audio->GetAudioClip("ui_click1", static_cast<ct::eResType>(2)), nullptr);
    EXPECT_TRUE(audio->GetAudioClip("ui_click1", ct::eResType::CLIP));
}

TEST_F(AudioManagerTest, ShopThemesAndTheHookEntryPoints) {
    // The shop number counts from 0 and the clip names from 1. Both themes share channel 1 with
    // the level music, so one replaces the other.
    audio->PlayShopBgm(0);
    EXPECT_EQ(channel(1)->node().name, "bgm_shop1");
    audio->PlayShopBgm(1);
    EXPECT_EQ(channel(1)->node().name, "bgm_shop2");

    // These free functions take a world and must reach the same manager the fixture holds, which
    // is why its own lists are checked.
    ct::PlaySoundByName(w, "level_win");
    EXPECT_EQ(audio->lastAudioSource->node().name, "level_win");
    ct::PlayBgmByName(w, 2, "bgm_noise");
    EXPECT_EQ(channel(2)->node().name, "bgm_noise");
    ct::StopBgmByIndex(w, 2);
    EXPECT_EQ(audio->bgmAduioDic.count(2), 0u);

    eng::ComponentRegistry r;
    ct::RegisterAudioComponents(r);
    EXPECT_TRUE(r.Has("AudioManager"));
}

TEST(AudioRecipes, EveryGameSoundHasAClip) {
    // The names are the ones the game asks for. An unknown name plays nothing, so a missing clip
    // could easily go unnoticed in play; add new sounds here too.
    const char* effects[] = {"ui_click1",         "ui_click2",        "ui_click3",
                             "ui_upgrade",        "ui_decorate",      "box_appear",
                             "box_open",          "box_gold",         "box_gem",
                             "level_start",       "level_win",        "level_lose",
                             "level_star",        "level_key1",       "level_key2",
                             "guest_order",       "guest_idle",       "guest_goldget",
                             "guest_goldgive",    "guest_mansatisfy", "guest_womansatisfy",
                             "guest_manangry",    "guest_womanangry", "player_click",
                             "player_take",       "player_put",       "player_give",
                             "player_throw",      "tool_luzaofire",   "tool_luzaomake",
                             "tool_luzaoding",    "tool_luzaoover",   "tool_peiliaomake",
                             "tool_peiliaoding",  "tool_peiliaonian", "tool_yinliaojimake",
                             "tool_yinliaojiding"};
    const char* music[] = {"bgm_level", "bgm_win",   "bgm_lose",
                           "bgm_shop1", "bgm_shop2", "bgm_noise"};
    eng::World w{{.echoLog = false}};
    auto& clips = eng::AudioClips::Of(w);
    clips.LoadFolder(std::string(CT_SOURCE_DIR) + "/content/audio");
    // Loading reports a bad recipe in the log under these words, so this catches one even if its
    // name is not in the lists above.
    EXPECT_FALSE(w.Logs().Contains("sound recipe"));
    for (const char* name : effects) {
        auto c = clips.Find(name);
        ASSERT_TRUE(c) << name;
        EXPECT_GT(c->length, 0.02) << name;
        EXPECT_LT(c->length, 3.0) << name;
        // The hint separates the two groups: an effect must end by itself, while music must repeat
        // and be at least two seconds long.
        EXPECT_FALSE(c->loopHint) << name;
    }
    for (const char* name : music) {
        auto c = clips.Find(name);
        ASSERT_TRUE(c) << name;
        EXPECT_GE(c->length, 2.0) << name;
        EXPECT_TRUE(c->loopHint) << name;
    }
    // Audible, and never at the synthesiser's clamp (that would be clipping).
    for (auto& name : clips.Names()) {
        auto c = clips.Find(name);
        float peak = 0;
        // Takes the absolute value, as the largest swing of a wave may be a negative one.
        for (float s : c->Samples()) peak = std::max(peak, std::abs(s));
        EXPECT_GT(peak, 0.1f) << name;
        EXPECT_LT(peak, 0.95f) << name;
    }
}

}  // namespace
