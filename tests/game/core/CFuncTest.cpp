// The tolerant conversions, digit and colour helpers, the game date and the file helpers.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/io/File.h"
#include "engine/io/Paths.h"
#include "engine/scene/World.h"
#include "game/core/CFunc.h"
#include "game/core/Fun.h"
#include "support/TempDir.h"

namespace ct {
namespace {

using nlohmann::json;

// A fixed date keeps the results independent of the machine's clock.
const eng::DateTime kDay = eng::DateTime::FromParts(2026, 3, 10, 9, 0, 0);

TEST(CFunc, ConversionsGiveNeutralValuesForBadInput) {
    eng::World w({.echoLog = false});
    struct IntCase {
        json v;
        int expected;
    };
    // The whole text must be an integer apart from outer spaces and a sign, so "3.5" gives 0
    // rather than 3. A value beyond 32 bits also gives 0, not the nearest limit. A JSON 5.0 is
    // accepted because it has no fraction, while 2.5 is not.
    const IntCase ints[] = {
        {"12", 12},
        {" 7 ", 7},
        {"+3", 3},
        {"-4", -4},
        {"3.5", 0},
        {"abc", 0},
        {"", 0},
        {"99999999999", 0},
        {nullptr, 0},
        {5, 5},
        {-2147483648, -2147483648},
        {2.5, 0},
        {5.0, 5},
        {true, 0},
        {json::array({1}), 0},
    };
    for (const auto& c : ints) EXPECT_EQ(CFunc::ObjToInt32(c.v), c.expected) << c.v.dump();
    // The cast passes a null C string, a different argument type from the JSON null in the table.
    EXPECT_EQ(CFunc::ObjToInt32(static_cast<const char*>(nullptr)), 0);
    EXPECT_EQ(CFunc::ObjToInt32(std::string("42")), 42);

    struct FloatCase {
        json v;
        float expected;
    };
    // "nan" and "inf" are refused although common parsers accept them, and "1e60" is too large for
    // a float.
    const FloatCase floats[] = {{"2.5", 2.5f}, {"1e3", 1000}, {" -0.5", -0.5f},
                                {"nan", 0},    {"inf", 0},    {"1e60", 0},
                                {"x", 0},      {nullptr, 0},  {0.25, 0.25f}};
    for (const auto& c : floats) EXPECT_FLOAT_EQ(CFunc::ObjToFloat(c.v), c.expected) << c.v.dump();

    EXPECT_EQ(CFunc::ObjToStr(static_cast<const char*>(nullptr)), "");
    EXPECT_EQ(CFunc::ObjToStr(json(nullptr)), "");
    EXPECT_EQ(CFunc::ObjToStr(json("甜")), "甜");
    EXPECT_EQ(CFunc::ObjToStr(json(3)), "3");
    // A whole number stored as floating point loses its ".0", so ids and counts read the same
    // either way.
    EXPECT_EQ(CFunc::ObjToStr(json(3.0)), "3");
    EXPECT_EQ(CFunc::ObjToStr(json(0.5)), "0.5");

    // Dates: the saved form reads back; anything else is the game date.
    w.deviceClock().SetNow(kDay);
    // Moves the game date away from kDay, so the fallback below cannot be mistaken for the
    // starting value.
    w.RunSeconds(2);
    const eng::DateTime gameDate = Fun::GetServerDate();
    EXPECT_EQ(CFunc::ObjToDateTime("2026-01-02 03:04:05"),
              eng::DateTime::FromParts(2026, 1, 2, 3, 4, 5));
    EXPECT_EQ(CFunc::DateTime2Str(CFunc::ObjToDateTime(json("2026-01-02 03:04:05"))),
              "2026-01-02 03:04:05");
    // A number that looks like a date, 20260102, is not read as one.
    for (const json& bad : {json("soon"), json(""), json(nullptr), json(20260102)})
        EXPECT_EQ(CFunc::ObjToDateTime(bad), gameDate) << bad.dump();
}

TEST(CFunc, EndNumberCountsDecimalDigitsFromTheEnd) {
    struct Case {
        const char* text;
        int n;
        int expected;
    };
    // Counting runs backwards and skips anything that is not a digit: from the end of "...4d5e6f"
    // the first digit is 6 and the second 5.
    const Case cases[] = {
        {"3f2a9c1e-7b4d-4e8a-9c2f-1a2b3c4d5e6f", 1, 6},  // last character a letter
        {"3f2a9c1e-7b4d-4e8a-9c2f-1a2b3c4d5e6f", 2, 5},
        {"ab-cd", 1, 0},  // no digits at all
        {"", 1, 0},
        {"x7y", 0, 7},  // n below 1 acts as 1
        {"x7y", -3, 7},
        {"12", 3, 0},   // fewer digits than asked
        {"1٣2", 1, 2},  // other scripts' digits are not decimal digits here
    };
    for (const auto& c : cases)
        EXPECT_EQ(CFunc::Get_EndNumber(c.text, c.n), c.expected) << c.text << " n=" << c.n;
}

TEST(CFunc, ColourFromSixHexDigits) {
    // The text gives red, green and blue, and alpha comes from the second argument. Hex 80 is 128,
    // hence 128 / 255.
    EXPECT_EQ(CFunc::StrToColor("FF8000", 0.5f), (eng::Color{1, 128 / 255.0f, 0, 0.5f}));
    EXPECT_EQ(CFunc::StrToColor("#00ff00", 1), (eng::Color{0, 1, 0, 1}));
    // The three-digit short form is not expanded; like non-hex text, it gives white.
    EXPECT_EQ(CFunc::StrToColor("F80", 1), eng::Color::White());
    EXPECT_EQ(CFunc::StrToColor("GG0000", 1), eng::Color::White());
}

TEST(Fun, TimeCycleChangesAtLocalMidnight) {
    // One millisecond before midnight, so the cycle has to change exactly at 00:00:00.
    const eng::DateTime before = eng::DateTime::FromParts(2026, 3, 10, 23, 59, 59, 999);
    const eng::DateTime after = eng::DateTime::FromParts(2026, 3, 11, 0, 0, 0);
    EXPECT_EQ(Fun::TimeCycle(after, 86400), Fun::TimeCycle(before, 86400) + 1);
    EXPECT_EQ(Fun::TimeCycle(after, 86400), after.DayNumber());
    EXPECT_EQ(Fun::TimeCycle(eng::DateTime::FromParts(2026, 3, 11, 23, 0, 0), 86400),
              Fun::TimeCycle(after, 86400));
    // Cycles count from the start of year 1: with a length of 60, second 59 is still cycle 0 and
    // second 60 begins cycle 1.
    EXPECT_EQ(Fun::TimeCycle(eng::DateTime::FromParts(1, 1, 1, 0, 0, 59), 60), 0);
    EXPECT_EQ(Fun::TimeCycle(eng::DateTime::FromParts(1, 1, 1, 0, 1, 0), 60), 1);
    // A zero length gives 0 instead of a division by zero.
    EXPECT_EQ(Fun::TimeCycle(after, 0), 0);
}

// Played time is already in the device clock: the game date adds nothing to it, paused or not.
TEST(Fun, GameDateIsTheDeviceClocksDateTime) {
    eng::World w({.echoLog = false});
    w.deviceClock().SetNow(kDay);
    EXPECT_EQ(Fun::GetServerDate(), kDay);
    EXPECT_EQ(Fun::Now(), kDay);
    w.RunSeconds(10);
    EXPECT_EQ(Fun::GetServerDate(), Fun::Now());
    // Scale 0 stops game time but not the device clock, so the two runs of 10 s add up to 20
    // below.
    w.clock().SetTimeScale(0);
    w.RunSeconds(10);
    EXPECT_EQ(Fun::GetServerDate(), Fun::Now());
    EXPECT_NEAR(Fun::GetServerDate().SecondsSince(kDay), 20, 0.01);
}

TEST(Fun, PreferencesGoThroughTheWorldsStore) {
    eng::test::TempDir dir;
    {
        eng::World w({.echoLog = false});
        w.Service<eng::Paths>().SetPersistentDataPath(dir.path());
        EXPECT_EQ(Fun::PPGetString("lan_sys"), "");
        Fun::PPSetString("lan_sys", "zh_android");
        EXPECT_EQ(Fun::PPGetString("lan_sys"), "zh_android");
    }
    // The first World is gone by now, so the value can only come from what it stored in the shared
    // folder.
    eng::World again({.echoLog = false});
    again.Service<eng::Paths>().SetPersistentDataPath(dir.path());
    EXPECT_EQ(Fun::PPGetString("lan_sys"), "zh_android");
}

TEST(CFunc, FileHelpersStripTheSchemeAndWriteWholeFiles) {
    eng::test::TempDir dir;
    eng::World w({.echoLog = false});
    w.Service<eng::Paths>().SetPersistentDataPath(dir.path());
    EXPECT_EQ(CFunc::GetLocalPath(), "file://" + dir.path());
    EXPECT_EQ(CFunc::ReplaceFileStart("file:///a/b.txt"), "/a/b.txt");
    EXPECT_EQ(CFunc::ReplaceFileStart("/a/file://b"), "/a/file://b");
    // Backslashes become forward slashes as well, and a bare file name has an empty directory.
    EXPECT_EQ(CFunc::GetFileDirectory("file://C:\\data\\pkg\\x.data"), "C:/data/pkg");
    EXPECT_EQ(CFunc::GetFileDirectory("x.data"), "");

    // The path keeps its scheme, so the helpers below must each strip it before touching the disk.
    const std::string file = CFunc::GetLocalPath() + "/pkg/3/pkg.data";
    EXPECT_FALSE(CFunc::FileExists(file));
    EXPECT_EQ(CFunc::StreamReader(file), "");
    ASSERT_TRUE(CFunc::StreamWriter(file, std::string_view("第一")));  // folder made on the way
    EXPECT_TRUE(CFunc::FileExists(file));
    EXPECT_FALSE(CFunc::FileExists(CFunc::GetLocalPath() + "/pkg"));  // a folder is no file
    EXPECT_EQ(CFunc::StreamReader(file), "第一");
    // The zero byte and 0xFF show that data passes through unchanged. These 4 bytes also replace a
    // 6-byte text, so any leftover tail would show up.
    const std::vector<uint8_t> bytes{0, 1, 2, 0xFF};
    ASSERT_TRUE(CFunc::StreamWriter(file, bytes));
    // The explicit length is needed because the literal begins with a zero byte, where a C string
    // would end.
    EXPECT_EQ(CFunc::StreamReader(file), std::string("\0\1\2\xFF", 4));

    // A write that cannot happen is logged and swallowed; the earlier file stays whole.
    ASSERT_TRUE(eng::File::WriteAtomic(dir.File("blocker"), "x"));
    // The parent is a regular file, so the folder for inner.txt cannot be made.
    EXPECT_FALSE(CFunc::StreamWriter(dir.File("blocker/inner.txt"), std::string_view("y")));
    EXPECT_TRUE(w.Logs().Contains("文件写入失败:" + dir.File("blocker/inner.txt") + " Error:"));
    EXPECT_EQ(CFunc::StreamReader(dir.File("blocker")), "x");
}

}  // namespace
}  // namespace ct
