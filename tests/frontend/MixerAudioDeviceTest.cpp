#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/World.h"
#include "frontend/MixerAudioDevice.h"
#include "frontend/Xvfb.h"

namespace {

// SDL's dummy audio driver mixes without a sound card, so the channel bookkeeping is real.
TEST(MixerAudioDevice, SourcesPlayOnMixerChannels) {
    REQUIRE_XVFB();  // sets the dummy audio driver among the test environment
    auto dev = std::make_shared<fe::MixerAudioDevice>();
    ASSERT_TRUE(dev->Open(4)) << SDL_GetError();
    eng::World world{eng::WorldOptions{.echoLog = false}};
    eng::SetAudioDevice(world, dev);
    auto clip = eng::AudioClip::FromSamples("tone", 22050, std::vector<float>(22050, 0.25f));
    auto* a = world.CreateNode("a")->AddComponent<eng::AudioSource>();
    a->clip = clip;
    a->loop = true;
    a->Play();
    int ch = dev->ChannelOf(a->voice());
    ASSERT_GE(ch, 0);
    EXPECT_TRUE(a->isPlaying());
    a->Pause();
    EXPECT_TRUE(Mix_Paused(ch));
    a->UnPause();
    a->Stop();
    EXPECT_EQ(dev->ChannelOf(a->voice()), -1);
    // Five sources on four channels: the fifth has no voice, the others keep theirs.
    std::vector<eng::AudioSource*> many;
    for (int i = 0; i < 5; ++i) {
        auto* s = world.CreateNode("s")->AddComponent<eng::AudioSource>();
        s->clip = clip;
        s->loop = true;
        s->Play();
        many.push_back(s);
    }
    for (int i = 0; i < 4; ++i) EXPECT_GE(dev->ChannelOf(many[i]->voice()), 0) << i;
    EXPECT_EQ(many[4]->voice(), 0u);
    eng::SetAudioDevice(world, nullptr);
    dev->Close();
}

// A synthesised sound is held once, in the mixer's format: the clip keeps no samples of its
// own, and a second play reuses the mixer's copy rather than making the sound again.
TEST(MixerAudioDevice, ASynthesisedClipIsHeldOnceByTheMixer) {
    REQUIRE_XVFB();
    auto dev = std::make_shared<fe::MixerAudioDevice>();
    ASSERT_TRUE(dev->Open(4)) << SDL_GetError();
    eng::World world{eng::WorldOptions{.echoLog = false}};
    eng::SetAudioDevice(world, dev);
    int made = 0;
    auto clip = eng::AudioClip::Deferred("tone", 22050, 1.0, [&made] {
        ++made;
        return std::vector<float>(22050, 0.25f);
    });
    auto* a = world.CreateNode("a")->AddComponent<eng::AudioSource>();
    a->clip = clip;
    a->Play();
    EXPECT_GE(dev->ChannelOf(a->voice()), 0);
    a->Stop();
    a->Play();
    EXPECT_GE(dev->ChannelOf(a->voice()), 0);
    EXPECT_EQ(made, 1);
    EXPECT_FALSE(clip->SamplesMade());
    eng::SetAudioDevice(world, nullptr);
    dev->Close();
}

}  // namespace

namespace {

TEST(MixerAudioDevice, DriversTriedInSdlsOrderWithoutTheSilentOnes) {
    const std::vector<std::string> sdl{"pulseaudio", "alsa", "sndio", "pipewire",
                                       "dsp",        "disk", "dummy"};
    using V = std::vector<std::string>;
    EXPECT_EQ(fe::AudioDriversToTry(sdl, "", true),
              (V{"pulseaudio", "alsa", "sndio", "pipewire", "dsp"}));
    EXPECT_EQ(fe::AudioDriversToTry(sdl, "", false), (V{"pulseaudio", "pipewire", "dsp"}))
        << "no card: the ALSA-based drivers would only print the library's probing";
    EXPECT_EQ(fe::AudioDriversToTry(sdl, "dummy", false), V{"dummy"}) << "an explicit choice alone";
}

// With no sound card, opening falls back quietly: one log line, none of ALSA's probing noise.
TEST(MixerAudioDevice, NoSoundCardFallsBackWithoutAlsaNoise) {
    if (fe::AlsaHasDevice()) GTEST_SKIP() << "this machine has a sound card";
    const char* was = std::getenv("SDL_AUDIODRIVER");
    std::string saved = was ? was : "";
    unsetenv("SDL_AUDIODRIVER");
    fe::MixerAudioDevice dev;
    ::testing::internal::CaptureStderr();
    bool open = dev.Open(4);
    std::string err = ::testing::internal::GetCapturedStderr();
    if (was) setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    EXPECT_EQ(err.find("ALSA lib"), std::string::npos) << err;
    if (!open) {
        EXPECT_FALSE(dev.isOpen());
    }
    dev.Close();
}

}  // namespace
