/*
 * Pins down how the engine reads and writes JSON on top of nlohmann's library. The tolerant
 * getters are run over a table of values, each read as five types, and must give either the
 * converted value or the caller's default. Parse reports errors through an optional and a text,
 * while ParseOrDiscarded must agree with nlohmann's own parser, refusals included.
 * ExpectSameDocument does that comparison, first on hand-picked texts and then on the game's real
 * content files.
 */
#include "engine/io/Json.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/io/File.h"

using eng::Json::Value;

namespace {

// One JSON value and what each getter must make of it. A column equal to its default means the
// value could not be read as that type: 3000000000 is beyond an int, so asInt is -1 and not a
// wrapped number, while asLong holds it.
struct ReadCase {
    const char* json;  // the member "v" of an object; nullptr = missing
    // Fractions are cut towards zero, not rounded: 3.99 gives 3 and -3.99 gives -3. Text counts
    // when all of it is a number, so " 42 " reads as 42 but "12abc" gives the default.
    int asInt;
    int64_t asLong;
    double asDouble;
    // The default is true, so a false here shows that the value itself was read, as with 0, "0"
    // and "false".
    bool asBool;
    // Text comes back untouched, spaces included, and numbers and booleans as they would be
    // written in JSON. Null, arrays and objects give the default.
    const char* asString;
};

// Defaults used below: int -1, long -2, double -3.5, bool true, string "def".
const std::vector<ReadCase> kReadCases = {
    {"12", 12, 12, 12, true, "12"},
    {"-7", -7, -7, -7, true, "-7"},
    {"0", 0, 0, 0, false, "0"},
    {"3.99", 3, 3, 3.99, true, "3.99"},
    {"-3.99", -3, -3, -3.99, true, "-3.99"},
    {"\"42\"", 42, 42, 42, true, "42"},
    {"\" 42 \"", 42, 42, 42, true, " 42 "},
    {"\"+5\"", 5, 5, 5, true, "+5"},
    {"\"2.5\"", 2, 2, 2.5, true, "2.5"},
    {"\"1e3\"", 1000, 1000, 1000, true, "1e3"},
    {"\"0\"", 0, 0, 0, false, "0"},
    {"\"\"", -1, -2, -3.5, true, ""},
    {"\"abc\"", -1, -2, -3.5, true, "abc"},
    {"\"12abc\"", -1, -2, -3.5, true, "12abc"},
    {"\"0x10\"", -1, -2, -3.5, true, "0x10"},
    {"\"nan\"", -1, -2, -3.5, true, "nan"},
    {"\"inf\"", -1, -2, -3.5, true, "inf"},
    {"\"TRUE\"", -1, -2, -3.5, true, "TRUE"},
    {"\"false\"", -1, -2, -3.5, false, "false"},
    {"true", 1, 1, 1, true, "true"},
    {"false", 0, 0, 0, false, "false"},
    {"null", -1, -2, -3.5, true, "def"},
    {nullptr, -1, -2, -3.5, true, "def"},
    {"[1]", -1, -2, -3.5, true, "def"},
    {"{\"a\":1}", -1, -2, -3.5, true, "def"},
    // Out of int range but fine as a long.
    {"3000000000", -1, 3000000000LL, 3e9, true, "3000000000"},
    {"\"9223372036854775807\"", -1, 9223372036854775807LL, 9223372036854775807.0, true,
     "9223372036854775807"},
    // Too big for a long.
    {"18446744073709551615", -1, -2, 18446744073709551615.0, true, "18446744073709551615"},
    {"1e300", -1, -2, 1e300, true, "1e+300"},
};

TEST(Json, TolerantReadsGiveTheValueOrTheDefault) {
    for (const auto& c : kReadCases) {
        SCOPED_TRACE(c.json ? c.json : "(missing)");
        Value obj = Value::object();
        // Left out for nullptr, so the object stays empty and the getters meet a missing key.
        if (c.json) obj["v"] = Value::parse(c.json);
        EXPECT_EQ(eng::Json::GetInt(obj, "v", -1), c.asInt);
        EXPECT_EQ(eng::Json::GetLong(obj, "v", -2), c.asLong);
        EXPECT_DOUBLE_EQ(eng::Json::GetDouble(obj, "v", -3.5), c.asDouble);
        EXPECT_EQ(eng::Json::GetBool(obj, "v", true), c.asBool);
        EXPECT_EQ(eng::Json::GetString(obj, "v", "def"), c.asString);
    }
}

TEST(Json, FloatReadsRejectWhatAFloatCannotHold) {
    EXPECT_FLOAT_EQ(eng::Json::ToFloat(Value(0.25)), 0.25f);
    EXPECT_FLOAT_EQ(eng::Json::ToFloat(Value("1.5")), 1.5f);
    // 1e300 is a valid double but far above the largest float, about 3.4e38, so the default is
    // given instead of infinity.
    EXPECT_FLOAT_EQ(eng::Json::ToFloat(Value(1e300), 7.0f), 7.0f);
    EXPECT_FLOAT_EQ(eng::Json::ToFloat(nullptr, 7.0f), 7.0f);
}

TEST(Json, ReadsOnANonObjectGiveTheDefault) {
    Value arr = Value::array({1, 2});
    // The key "0" is not taken as an index into the array.
    EXPECT_EQ(eng::Json::GetInt(arr, "0", 9), 9);
    EXPECT_EQ(eng::Json::Find(Value(3), "a"), nullptr);
    EXPECT_EQ(eng::Json::FindIgnoreCase(Value(), "a"), nullptr);
}

TEST(Json, KeyLookupIgnoringCasePrefersTheExactKey) {
    Value obj = Value::parse(R"({"Level": 1, "level": 2, "GOLD": 3, "名字": "厨师"})");
    // "Level" comes before "level" in the sorted object, so taking the first match that ignores
    // case would give 1; the exact key has to be tried first.
    EXPECT_EQ(eng::Json::ToInt(eng::Json::FindIgnoreCase(obj, "level")), 2);
    EXPECT_EQ(eng::Json::ToInt(eng::Json::FindIgnoreCase(obj, "Level")), 1);
    EXPECT_EQ(eng::Json::ToInt(eng::Json::FindIgnoreCase(obj, "gold")), 3);
    EXPECT_EQ(eng::Json::ToString(eng::Json::FindIgnoreCase(obj, "名字")), "厨师");
    // The whole key must match; the beginning of "GOLD" is not enough.
    EXPECT_EQ(eng::Json::FindIgnoreCase(obj, "gol"), nullptr);
    EXPECT_EQ(eng::Json::Find(obj, "gold"), nullptr);
}

TEST(Json, ParseReportsErrorsInsteadOfThrowing) {
    // Covers empty input, texts that stop early, a valid object followed by more text, and bytes
    // that are not UTF-8.
    const char* bad[] = {"", "{", "{\"a\":}", "[1,2", "nul", "{\"a\":1} trailing", "\xff\xfe"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        std::string error;
        auto v = eng::Json::Parse(text, &error);
        EXPECT_FALSE(v.has_value());
        EXPECT_FALSE(error.empty());
    }
    // The error text is optional, and an empty view without any data behind it is refused like
    // other empty input.
    EXPECT_FALSE(eng::Json::Parse(std::string_view{}).has_value());
}

TEST(Json, ParseAcceptsAByteOrderMarkAndKeepsChinese) {
    auto v = eng::Json::Parse("\xEF\xBB\xBF{\"lan_sys\":\"简体中文\"}");
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(eng::Json::GetString(*v, "lan_sys"), "简体中文");
}

// The same value with the same kind of value at every place (unsigned, signed, float...).
void ExpectSameDocument(const Value& want, const Value& got) {
    // Types are compared first because nlohmann's == treats 1 and 1.0 as equal, which would hide a
    // number read as another kind. A failed ASSERT leaves only this call; the callers up the
    // recursion go on.
    ASSERT_EQ(want.type(), got.type())
        << want.dump(-1, ' ', false, Value::error_handler_t::replace);
    if (want.is_structured()) {
        ASSERT_EQ(want.size(), got.size());
        // Walking both in step is sound since the sizes are equal and objects keep their keys
        // sorted.
        for (auto w = want.begin(), g = got.begin(); w != want.end(); ++w, ++g) {
            if (want.is_object()) {
                // key() may be called on iterators of objects only; on an array's it throws.
                ASSERT_EQ(w.key(), g.key());
            }
            ExpectSameDocument(*w, *g);
        }
    } else if (!want.is_discarded()) {
        // Skipped for discarded values, which do not compare equal even to each other; the type
        // check above has already settled them.
        EXPECT_EQ(want, got);
    }
}

// The fast reader gives nlohmann's own answer for every text: the same tree, the same kinds of
// numbers, the same refusals.
TEST(Json, ParseOrDiscardedGivesTheAnswerOfNlohmannsReader) {
    // Chosen for the edges where a hand-written reader is likely to stray: 18446744073709551615 is
    // the largest unsigned 64-bit number and the next one becomes a float, and likewise on the
    // negative side below -9223372036854775808. Others try signed zeros, a repeated key, raw
    // control characters in strings, a lone surrogate, and 2000 nested arrays.
    const std::string texts[] = {
        R"({"b":[1,-2,3.5,1e2,true,null],"a":{"x":"金币"}})",
        "[0, -0, -0.0, -0e1, 7, -7]",
        R"({"date":"2027-01-03","dash":"a-0"})",
        "[18446744073709551615, 18446744073709551616, -9223372036854775808, -9223372036854775809]",
        "[1.5e-320, 0.1, 1e400]",
        "\xEF\xBB\xBF{\"bom\":1}",
        R"({"a":1,"a":2})",
        "{} trailing",
        "[1,]",
        "\"tab\tinside\"",
        std::string("[\"nul\0inside\"]", 15),
        "[\"\xff\"]",
        R"("\ud800")",
        "",
        "  \n",
        "{\"deep\":" + std::string(2000, '[') + std::string(2000, ']') + "}",
    };
    for (const std::string& text : texts) {
        // Shortened so that the deeply nested text does not flood a failure message.
        SCOPED_TRACE(text.substr(0, 60));
        // The false turns exceptions off: a bad text gives a discarded value, the same form of
        // refusal ParseOrDiscarded uses.
        Value want = Value::parse(text, nullptr, false);
        Value got = eng::Json::ParseOrDiscarded(text);
        EXPECT_EQ(want.is_discarded(), got.is_discarded());
        ExpectSameDocument(want, got);
    }
}

TEST(Json, ParseOrDiscardedReadsTheShippedContentAsNlohmannDoes) {
    namespace fs = std::filesystem;
    int files = 0;
    // The first two folders are build output and must exist before this runs, as the directory
    // iterator throws on a missing folder.
    for (const std::string& dir : {std::string(CT_BUILD_ASSETS_DIR) + "/prefabs",
                                   std::string(CT_BUILD_ASSETS_DIR) + "/atlas",
                                   std::string(CT_SOURCE_DIR) + "/content/tables"}) {
        for (const auto& e : fs::recursive_directory_iterator(dir)) {
            if (e.path().extension() != ".json") continue;
            SCOPED_TRACE(e.path().string());
            auto text = eng::File::ReadAll(e.path().string());
            ASSERT_TRUE(text);
            ExpectSameDocument(Value::parse(*text, nullptr, false),
                               eng::Json::ParseOrDiscarded(*text));
            ++files;
        }
    }
    // Without this, folders holding no JSON would let the test pass with nothing compared.
    EXPECT_GT(files, 100);
}

TEST(Json, DumpIsCompactOrPrettyAndSurvivesBadUtf8) {
    Value v = Value::parse(R"({"b":[1,2],"a":"金币"})");
    // Keys come out sorted, so "a" is written first although the source text starts with "b".
    EXPECT_EQ(eng::Json::Dump(v), R"({"a":"金币","b":[1,2]})");
    EXPECT_EQ(eng::Json::DumpPretty(v), "{\n  \"a\": \"金币\",\n  \"b\": [\n    1,\n    2\n  ]\n}");
    Value bad = std::string("ok\xff");
    // The stray byte is written as U+FFFD, the bytes EF BF BD; nlohmann's dump with its default
    // settings would throw here.
    EXPECT_EQ(eng::Json::Dump(bad), "\"ok\xEF\xBF\xBD\"");
    auto back = eng::Json::Parse(eng::Json::Dump(v));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, v);
}

}  // namespace
