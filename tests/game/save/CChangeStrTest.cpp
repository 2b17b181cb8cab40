#include "game/save/CChangeStr.h"

#include <gtest/gtest.h>

#include <string>

namespace ct {
namespace {

TEST(CChangeStr, ScramblesTheUtf8BytesAndStoresThemAsLatin1InUtf8) {
    // With m1 0x6B, k 0x3D, m2 0xA5: '{' 0x7B ^ 0x6B = 0x10, 0x10 - 0x3D = 0xD3 (mod 256),
    // 0xD3 ^ 0xA5 = 0x76 'v'. '"' 0x22 becomes 0xA9, stored as U+00A9 = C2 A9. The three bytes
    // of 金 (E9 87 91) become E0 0A 18, and E0 is stored as C3 A0.
    const std::string json = "{\"a\":\"\xE9\x87\x91\"}";
    const std::string file = "\x76\xC2\xA9\x68\xC2\xA9\xC2\xB1\xC2\xA9\xC3\xA0\x0A\x18\xC2\xA9\x7C";
    EXPECT_EQ(CChangeStr::jja(json), file);
    EXPECT_EQ(CChangeStr::jje(file), json);
}

TEST(CChangeStr, EveryByteRoundTripsUnderAnyMasksAndKey) {
    const ScrambleSettings keys[] = {
        {}, {0x00, 0x00, 0x00}, {0xFF, 0x01, 0x80}, {0x13, 0xC7, 0xFE}};
    for (const auto& s : keys) {
        std::string all;
        for (int b = 0; b < 256; ++b) {
            EXPECT_EQ(CChangeStr::jied(CChangeStr::jiad(static_cast<uint8_t>(b), s), s), b);
            all.push_back(static_cast<char>(b));
        }
        EXPECT_EQ(CChangeStr::jje(CChangeStr::jja(all, s), s), all);
    }
}

TEST(CChangeStr, OtherKeysGiveOtherBytes) {
    const std::string json = "{\"gold\":300}";
    ScrambleSettings other{0x6B, 0xA5, 0x3E};
    auto back = CChangeStr::jje(CChangeStr::jja(json), other);
    ASSERT_TRUE(back.has_value());
    EXPECT_NE(*back, json);
}

TEST(CChangeStr, FileTextThatNoWriterProducesIsRefused) {
    const char* bad[] = {
        "\xE9\x87\x91",  // a character above U+00FF
        "ab\xC3",        // cut inside a character
        "\xC3\x41",      // no continuation byte
        "\x80",          // a lone continuation byte
    };
    for (const char* text : bad) EXPECT_FALSE(CChangeStr::jje(text).has_value()) << text;
    // A byte-order mark in front is no part of the text.
    EXPECT_EQ(CChangeStr::jje("\xEF\xBB\xBF\x76\x7C"), "{}");
}

}  // namespace
}  // namespace ct
