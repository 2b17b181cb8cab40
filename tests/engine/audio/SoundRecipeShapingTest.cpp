#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/audio/SoundRecipe.h"

namespace {

std::shared_ptr<eng::AudioClip> Make(const char* text, std::string* errorOut = nullptr) {
    std::string error;
    auto clip = eng::SynthesizeRecipe("t", nlohmann::json::parse(text), error);
    if (errorOut) *errorOut = error;
    return clip;
}

// Mean size of the sample-to-sample change: high for bright sounds, low for dull ones.
double Roughness(const eng::AudioClip& c) {
    double sum = 0;
    for (size_t i = 1; i < c.Samples().size(); ++i)
        sum += std::abs(c.Samples()[i] - c.Samples()[i - 1]);
    return sum / static_cast<double>(c.Samples().size());
}

TEST(SoundRecipeShaping, LowPassDullsNoiseAndTremoloDips) {
    auto bright = Make(R"({"voices":[{"wave":"noise","duration":0.5,"sustain":1}]})");
    auto dull = Make(R"({"voices":[{"wave":"noise","duration":0.5,"sustain":1,"lowpass":500}]})");
    ASSERT_TRUE(bright && dull);
    EXPECT_LT(Roughness(*dull) * 5, Roughness(*bright));

    // Full-depth tremolo at 2 Hz: loud at 0 s and 0.5 s, silent at 0.25 s.
    auto trem = Make(R"({"voices":[{"wave":"sine","freq":1000,"duration":1,"attack":0.0001,
                         "sustain":1,"tremolo":[2,1]}]})");
    ASSERT_TRUE(trem);
    auto level = [&](double at) {
        size_t i = static_cast<size_t>(at * eng::kRecipeSampleRate);
        float peak = 0;
        for (size_t k = i; k < i + 44; ++k) peak = std::max(peak, std::abs(trem->Samples()[k]));
        return peak;
    };
    EXPECT_GT(level(0.5), 0.45f);  // a voice's default volume is 0.5
    EXPECT_LT(level(0.25), 0.01f);

    for (const char* bad : {R"({"voices":[{"tremolo":3}]})", R"({"voices":[{"tremolo":[1]}]})"}) {
        std::string error;
        EXPECT_FALSE(Make(bad, &error)) << bad;
        EXPECT_EQ(error, "tremolo must be [rate, depth]");
    }
}

TEST(SoundRecipeShaping, LoopTailsFoldOntoTheStart) {
    // A note ringing 0.5 s past a 1 s loop: the ring is heard at the start, the length holds.
    const char* ring = R"({"loop":LOOP,"length":1.0,"voices":[{"wave":"sine","freq":440,
                          "start":0.5,"duration":0.5,"sustain":1,"release":0.5}]})";
    std::string loop = ring, once = ring;
    loop.replace(loop.find("LOOP"), 4, "true");
    once.replace(once.find("LOOP"), 4, "false");
    auto looped = Make(loop.c_str());
    auto cut = Make(once.c_str());
    ASSERT_TRUE(looped && cut);
    EXPECT_EQ(looped->Samples().size(), cut->Samples().size());
    EXPECT_DOUBLE_EQ(looped->length, 1.0);
    auto peakOver = [](const eng::AudioClip& c, double from, double to) {
        float p = 0;
        for (size_t i = static_cast<size_t>(from * c.sampleRate);
             i < static_cast<size_t>(to * c.sampleRate); ++i)
            p = std::max(p, std::abs(c.Samples()[i]));
        return p;
    };
    EXPECT_GT(peakOver(*looped, 0.0, 0.1), 0.2f);
    EXPECT_EQ(peakOver(*cut, 0.0, 0.1), 0.0f);
    // The seam: the last sample and the first are close (no click).
    EXPECT_LT(std::abs(looped->Samples().back() - looped->Samples().front()), 0.1f);
}

}  // namespace
