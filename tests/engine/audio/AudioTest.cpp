/*
 * Checks sound without a sound card: sources play through a null device that only keeps track of
 * voices, and clips come from raw samples, synthesized recipes or WAV files. A source starts a
 * voice on the device, and the tests look that voice up by its handle to see volume, loop and
 * pause arrive. Time moves only when the world steps, so positions can be worked out from the
 * number of frames run. The recipe tests call the synthesizer directly, and the clip tests load
 * whole folders into a world's collection.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/io/File.h"
#include "engine/scene/World.h"

namespace {

using eng::AudioSource;

const std::string kRecipes = std::string(CT_SOURCE_DIR) + "/content/audio";

struct AudioFixture : ::testing::Test {
    eng::World world{eng::WorldOptions{.echoLog = false}};
    std::shared_ptr<eng::AudioClip> clip =
        eng::AudioClip::FromSamples("beep", 1000, std::vector<float>(500, 0.0f));  // 0.5 s

    // The clip is assigned after the component is added, so the source is silent until a test
    // calls Play. The pointer is good only as long as the node lives.
    AudioSource* MakeSource(const std::string& name) {
        auto* s = world.CreateNode(name)->AddComponent<AudioSource>();
        s->clip = clip;
        return s;
    }
    eng::NullAudioDevice& device() { return *eng::GetNullAudioDevice(world); }
};

TEST_F(AudioFixture, NullDeviceKeepsSourcesVolumesAndState) {
    auto* a = MakeSource("a");
    auto* b = MakeSource("b");
    a->volume = 0.25f;
    a->Play();
    b->loop = true;
    b->Play();
    ASSERT_EQ(device().voices().size(), 2u);
    EXPECT_FLOAT_EQ(device().Find(a->voice())->volume, 0.25f);
    EXPECT_TRUE(device().Find(b->voice())->loop);

    // A volume set on a playing source reaches its voice within the frame.
    a->volume = 0.0f;
    world.Step();
    EXPECT_FLOAT_EQ(device().Find(a->voice())->volume, 0.0f);

    a->Pause();
    EXPECT_FALSE(a->isPlaying());
    EXPECT_TRUE(device().Find(a->voice())->paused);
    // Taken after Pause, so any movement over the next ten frames would show as a difference.
    double at = a->time();
    world.RunFrames(10);
    EXPECT_DOUBLE_EQ(a->time(), at);  // paused: the position stands
    a->UnPause();
    EXPECT_TRUE(a->isPlaying());
    EXPECT_FALSE(device().Find(a->voice())->paused);

    // Stopping, disabling and destroying all end the voice.
    auto va = a->voice();
    // The handle is saved before the source stops, so that the device can still be asked about
    // that very voice afterwards.
    a->Stop();
    EXPECT_EQ(device().Find(va), nullptr);
    auto vb = b->voice();
    world.Destroy(&b->node());
    // Destroy is followed by a step before the voice is expected to be gone.
    world.Step();
    EXPECT_EQ(device().Find(vb), nullptr);
    EXPECT_TRUE(device().voices().empty());
    // One start for each source: pausing and resuming kept the same voice rather than starting a
    // third.
    EXPECT_EQ(device().startedCount(), 2);
}

TEST_F(AudioFixture, OneShotEndsAfterItsLengthInUnscaledTimeLoopWraps) {
    auto* once = MakeSource("once");
    auto* looped = MakeSource("loop");
    looped->loop = true;
    world.clock().SetTimeScale(0);  // a paused game does not hold sound back
    once->Play();
    looped->Play();
    world.RunFrames(29);  // 0.483 s
    EXPECT_TRUE(once->isPlaying());
    EXPECT_NEAR(once->time(), 29.0 / 60, 1e-5);
    // 31 frames are 0.517 s, just past the clip's 0.5 s, so the one-shot has ended and only the
    // loop keeps a voice.
    world.RunFrames(2);
    EXPECT_FALSE(once->isPlaying());
    EXPECT_EQ(device().voices().size(), 1u);
    world.RunFrames(30);
    EXPECT_TRUE(looped->isPlaying());
    // 61 frames in all are 1.0167 s. Two whole rounds of 0.5 s drop out and leave 0.0167 s.
    EXPECT_NEAR(looped->time(), std::fmod(61.0 / 60, 0.5), 1e-5);

    // Playing again restarts from the beginning on a fresh voice.
    auto v = looped->voice();
    looped->Play();
    EXPECT_NE(looped->voice(), v);
    EXPECT_EQ(looped->time(), 0);
    // Still one voice, so the restart replaced the old one instead of playing over it.
    EXPECT_EQ(device().voices().size(), 1u);
}

TEST_F(AudioFixture, PrefabFieldsNameTheClipAndPlayOnAwake) {
    eng::AudioClips::Of(world).Add(clip);
    // As a prefab builds it: fields first, then Awake.
    world.BeginDeferAwake();
    // While the deferral is open Awake is held back, so Load can set playOnAwake first.
    // EndDeferAwake then lets Awake run, and that starts the voice. The clip was added to the
    // world's collection beforehand because Load looks it up by name.
    auto* node = world.CreateNode("music");
    auto* s = node->AddComponent<AudioSource>();
    s->Load(
        nlohmann::json::parse(R"({"clip":"beep","volume":0.5,"loop":true,"playOnAwake":true})"));
    EXPECT_FALSE(s->isPlaying());
    world.EndDeferAwake(node);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->clip, clip);
    EXPECT_FLOAT_EQ(device().Find(s->voice())->volume, 0.5f);
    auto* bad = world.CreateNode("bad")->AddComponent<AudioSource>();
    bad->Load(nlohmann::json::parse(R"({"clip":"nope"})"));
    EXPECT_FALSE(bad->clip);
    EXPECT_TRUE(world.Logs().Contains("no clip nope"));
}

TEST_F(AudioFixture, WithoutClipNothingPlays) {
    auto* s = world.CreateNode("empty")->AddComponent<AudioSource>();
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(device().voices().empty());
}

// In the first case the voices end at 0.1 + 0.05 = 0.15 s and 0.2 + 0.1 + 0 = 0.3 s, and the later
// end wins. In the second, four steps of 0.25 s make 1 s, plus 0.1 s of release. In the third the
// notes fill only 1 s, but the stated length of 2 s holds.
TEST(SoundRecipe, LengthComesFromTheRecipe) {
    struct Case {
        const char* recipe;
        double length;
    } cases[] = {
        // the last voice's start + duration + release
        {R"({"voices":[{"duration":0.1,"release":0.05},{"start":0.2,"duration":0.1,"release":0}]})",
         0.3},
        // a pattern: one step per note, rests included, plus the release
        {R"({"voices":[{"notes":"C4 - E4 G4","step":0.25,"gate":1,"release":0.1}]})", 1.1},
        // a loop says its length
        {R"({"length":2,"loop":true,"voices":[{"notes":"C4 E4","step":0.5}]})", 2.0},
    };
    for (auto& c : cases) {
        std::string error;
        auto clip = eng::SynthesizeRecipe("t", nlohmann::json::parse(c.recipe), error);
        ASSERT_TRUE(clip) << c.recipe << ": " << error;
        EXPECT_NEAR(clip->length, c.length, 1.0 / eng::kRecipeSampleRate) << c.recipe;
        // Has to come before the call to Samples below, which makes them.
        EXPECT_FALSE(clip->SamplesMade());  // the length is known before any sample is made
        EXPECT_EQ(clip->Samples().size(),
                  static_cast<size_t>(std::llround(c.length * eng::kRecipeSampleRate)));
    }
}

TEST(SoundRecipe, SynthesisIsAudibleBoundedAndRepeatable) {
    // A volume of 3 drives the mix well past full scale, so the peak check at the end really
    // exercises the clipping.
    auto j = nlohmann::json::parse(
        R"({"volume":3,"voices":[{"wave":"square","freq":440,"duration":0.2},
                                  {"wave":"noise","duration":0.2}]})");
    std::string error;
    auto a = eng::SynthesizeRecipe("a", j, error);
    auto b = eng::SynthesizeRecipe("b", j, error);
    ASSERT_TRUE(a && b);
    // A device's own copy is the same sound, and leaves the clip holding nothing.
    const std::vector<float> made = b->MakeSamples();
    EXPECT_FALSE(b->SamplesMade());
    // The two clips were synthesized separately, so equal samples mean that even the noise voice
    // comes out the same each time.
    EXPECT_EQ(a->Samples(), b->Samples());
    EXPECT_EQ(made, b->Samples());
    float peak = 0;
    for (float s : a->Samples()) peak = std::max(peak, std::fabs(s));
    EXPECT_GT(peak, 0.5f);
    EXPECT_LE(peak, 1.0f);  // clipped, never beyond full scale
}

TEST(SoundRecipe, MalformedRecipesAreRefusedWithAReason) {
    // These are all valid JSON, so each refusal comes from the recipe's own checks and not from
    // the parser.
    const char* bad[] = {
        R"([1,2])",
        R"({"voices":[]})",
        R"({"voices":[{"wave":"kazoo"}]})",
        R"({"voices":[{"note":"H4"}]})",
        R"({"voices":[{"notes":"C4 X9"}]})",
        R"({"voices":[{"duration":"long"}]})",
        R"({"length":1000,"voices":[{"duration":0.1}]})",
    };
    for (const char* r : bad) {
        // Fresh for each recipe, so a reason left by the one before cannot pass for this one's.
        std::string error;
        EXPECT_FALSE(eng::SynthesizeRecipe("t", nlohmann::json::parse(r), error)) << r;
        EXPECT_FALSE(error.empty()) << r;
    }
}

TEST(SoundRecipe, NoteNames) {
    EXPECT_NEAR(eng::NoteFrequency("A4"), 440.0, 1e-9);
    EXPECT_NEAR(eng::NoteFrequency("C4"), 261.6256, 1e-3);
    EXPECT_NEAR(eng::NoteFrequency("C#5"), eng::NoteFrequency("Db5"), 1e-9);
    EXPECT_NEAR(eng::NoteFrequency("A5"), 880.0, 1e-9);
    // 0 stands for a name that cannot be read. "A" and "A#" lack the octave, and H is not a note
    // letter here.
    for (const char* s : {"", "A", "H4", "A#", "Cx4"}) EXPECT_EQ(eng::NoteFrequency(s), 0) << s;
}

TEST(AudioClips, GameRecipesLoadWithTheirLengths) {
    eng::World world{eng::WorldOptions{.echoLog = false}};
    auto& clips = eng::AudioClips::Of(world);
    int files = 0;
    // Each comparison adds 0 or 1, giving the number of recipe files. One recipe that fails to
    // load makes the counts below differ.
    for (auto& f : eng::File::List(kRecipes)) files += f.ends_with(".json");
    EXPECT_EQ(clips.LoadFolder(kRecipes), files);
    auto click = clips.Find("ui_click1");
    ASSERT_TRUE(click);
    EXPECT_NEAR(click->length, 0.06, 1e-3);  // 40 ms tone + 20 ms release
    auto bgm = clips.Find("bgm_level");
    ASSERT_TRUE(bgm);
    EXPECT_DOUBLE_EQ(bgm->length, 4.0);
    EXPECT_TRUE(bgm->loopHint);
    EXPECT_EQ(clips.Find("no_such_sound"), nullptr);

    EXPECT_FALSE(clips.LoadRecipeText("broken", "{not json"));
    EXPECT_TRUE(world.Logs().Contains("sound recipe broken"));
    EXPECT_FALSE(clips.Has("broken"));
}

TEST(AudioClips, WavFileLengthFromItsHeader) {
    eng::World world{eng::WorldOptions{.echoLog = false}};
    // Appends the lowest bytes of a number, low byte first, as WAV headers need: 8000 is 0x1F40,
    // so four bytes come out as 40 1F 00 00.
    auto le = [](std::string& out, uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    // 0.25 s of 16-bit stereo at 8000 Hz, with an extra chunk before the samples.
    std::string wav = "RIFF";
    // The overall size is left at 0, so the file loads only if the reader does not rely on it.
    le(wav, 0, 4);
    wav += "WAVEfmt ";
    // A format chunk of 16 bytes: PCM, 2 channels, 8000 frames a second, 32000 bytes a second, 4
    // bytes a frame, 16 bits a sample.
    le(wav, 16, 4);
    le(wav, 1, 2);
    le(wav, 2, 2);
    le(wav, 8000, 4);
    le(wav, 8000 * 4, 4);
    le(wav, 4, 2);
    le(wav, 16, 2);
    wav += "LIST";
    // The size says 3 and leaves out the padding byte. A reader that skipped just 3 bytes would
    // look for the next chunk one byte early and miss "data".
    le(wav, 3, 4);
    wav += "abc";
    wav += '\0';  // odd chunks are padded
    wav += "data";
    // 2000 frames of 4 bytes. At 8000 frames a second that gives the 0.25 s expected below.
    le(wav, 2000 * 4, 4);
    wav += std::string(2000 * 4, '\0');
    std::string dir = std::string(CT_BINARY_DIR) + "/test-audio-wav";
    ASSERT_TRUE(eng::File::WriteAtomic(dir + "/pop.wav", wav));
    // Has the RIFF and WAVE marks but no usable chunks. It is left out of the count and named in
    // the log, while pop.wav still loads.
    ASSERT_TRUE(eng::File::WriteAtomic(dir + "/junk.wav", "RIFF1234WAVEnothing"));
    auto& clips = eng::AudioClips::Of(world);
    EXPECT_EQ(clips.LoadFolder(dir), 1);
    auto pop = clips.Find("pop");
    ASSERT_TRUE(pop);
    EXPECT_DOUBLE_EQ(pop->length, 0.25);
    EXPECT_EQ(pop->path, dir + "/pop.wav");
    EXPECT_FALSE(clips.Has("junk"));
    EXPECT_TRUE(world.Logs().Contains("junk.wav"));
}

}  // namespace
