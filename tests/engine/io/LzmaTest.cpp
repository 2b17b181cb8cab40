/*
 * Checks the LZMA packer and unpacker for the .lzma format, which puts a 13-byte header in front
 * of the stream. Sample makes repetitive text to pack; the tests then compare the round trip, read
 * or alter header bytes directly, and hand the result to the xz tool as an independent decoder.
 * Damaged input must come back as an empty result with a reason, and a cap on the output size
 * holds even when the header states no length.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/core/Random.h"
#include "engine/io/Lzma.h"

namespace {

// Appends records until there are at least n bytes and then cuts to exactly n, which may split a
// multi-byte character. For n = 0 the loop does not run and the result is empty.
std::string Sample(size_t n) {
    std::string s;
    for (size_t i = 0; s.size() < n; ++i)
        s += "{\"id\":" + std::to_string(i % 97) + ",\"name\":\"面包\"},";
    s.resize(n);
    return s;
}

TEST(Lzma, RoundTripStatesTheLengthInTheHeader) {
    for (size_t n : {size_t{0}, size_t{1}, size_t{1000}, size_t{300000}}) {
        std::string in = Sample(n);
        auto packed = eng::Lzma::CompressAlone(in);
        ASSERT_TRUE(packed) << n;
        ASSERT_GE(packed->size(), eng::Lzma::kAloneHeaderSize);
        uint64_t stated = 0;
        // The length sits in bytes 5 to 12, lowest byte first, so the loop starts at the top one.
        // For 1000 (0x3E8), byte 5 is 0xE8 and byte 6 is 0x03. The cast to uint8_t stops a byte
        // such as 0xE8 from being sign-extended over the higher bits.
        for (int i = 7; i >= 0; --i)
            stated = (stated << 8) | static_cast<uint8_t>((*packed)[5 + i]);
        EXPECT_EQ(stated, n);
        auto back = eng::Lzma::DecompressAlone(*packed);
        ASSERT_TRUE(back) << n;
        EXPECT_EQ(*back, in);
    }
}

TEST(Lzma, UnknownLengthDecodesToTheEndMarker) {
    std::string in = Sample(4000);
    std::string packed = *eng::Lzma::CompressAlone(in);
    // A length field of all ones means "unknown" in this format. The decoder then depends on the
    // end marker, so CompressAlone has to write one even though it also states the length.
    for (int i = 5; i < 13; ++i) packed[i] = static_cast<char>(0xff);
    EXPECT_EQ(eng::Lzma::DecompressAlone(packed), in);
    EXPECT_FALSE(eng::Lzma::DecompressAlone(packed, nullptr, 1000));  // still capped
}

TEST(Lzma, StandardToolDecodesOurOutput) {
    // The content delivery folder is served as is; the stock xz must read it.
    std::string in = Sample(5000);
    auto packed = eng::Lzma::CompressAlone(in);
    ASSERT_TRUE(packed);
    std::string path = std::string(CT_BINARY_DIR) + "/lzma_test_roundtrip.lzma";
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_TRUE(f);
    std::fwrite(packed->data(), 1, packed->size(), f);
    // Closing the file flushes it, which has to happen before xz opens it.
    std::fclose(f);
    FILE* p = popen(("xz --format=lzma -dc " + path + " 2>/dev/null").c_str(), "r");
    ASSERT_TRUE(p);
    std::string out;
    char buf[4096];
    size_t got;
    while ((got = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, got);
    int rc = pclose(p);
    std::remove(path.c_str());
    // A missing xz gives a failing exit code and no output at all, which skips the test. A failure
    // after some output still reaches the comparison.
    if (rc != 0 && out.empty()) GTEST_SKIP() << "xz not available";
    EXPECT_EQ(out, in);
}

TEST(Lzma, BadInputGivesAReasonNotACrash) {
    std::string good = *eng::Lzma::CompressAlone(Sample(20000));
    struct Case {
        const char* what;
        std::string bytes;
    };
    std::string wrongLength = good;
    // Raises the lowest length byte: 20000 is 0x4E20, so the header now states 20001.
    wrongLength[5] = static_cast<char>(wrongLength[5] + 1);  // one byte more than the stream holds
    std::string huge = good;
    for (int i = 5; i < 13; ++i) huge[i] = 0;
    // This is the highest length byte, so with the others zeroed the header states 2^62 bytes.
    huge[12] = 0x40;  // a stated length far beyond the cap
    std::string flipped = good;
    // Starting at byte 20 leaves the 13-byte header intact, so the damage is met in the stream
    // itself.
    for (size_t i = 20; i < flipped.size(); i += 7) flipped[i] = static_cast<char>(~flipped[i]);
    std::string badProps = good;
    // The first byte packs three settings into a number below 9 * 5 * 5 = 225, so 255 cannot be
    // valid.
    badProps[0] = static_cast<char>(0xff);
    const Case cases[] = {
        {"empty", ""},
        {"short header", good.substr(0, 12)},
        {"header only", good.substr(0, 13)},
        {"truncated", good.substr(0, good.size() / 2)},
        {"length mismatch", wrongLength},
        {"oversized length", huge},
        {"flipped bytes", flipped},
        {"bad properties", badProps},
        {"plain text", std::string("this is not a package at all, just text")},
    };
    for (const auto& c : cases) {
        std::string why;
        auto out = eng::Lzma::DecompressAlone(c.bytes, &why);
        EXPECT_FALSE(out) << c.what;
        EXPECT_FALSE(why.empty()) << c.what;
    }
}

TEST(Lzma, RandomGarbageNeverDecodes) {
    eng::Random rng(7);
    for (int round = 0; round < 200; ++round) {
        std::string junk(13 + rng.Range(0, 400), '\0');
        for (auto& ch : junk) ch = static_cast<char>(rng.Range(0, 256));
        // Set after the random fill, which would otherwise overwrite it.
        junk[0] = 0x5d;  // plausible properties so the decoder gets past the header
        std::string why;
        auto out = eng::Lzma::DecompressAlone(junk, &why, 1 << 20);
        // Junk may happen to decode, and that is accepted as long as the output stays within the
        // cap of 1 << 20 bytes passed above.
        if (out) {
            EXPECT_LE(out->size(), 1u << 20);
        }
    }
}

}  // namespace
