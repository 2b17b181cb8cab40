/*
 * Checks the package byte layout by building packages with WritePkg and reading them back with
 * GetJsonFromPkg, then breaking good bytes field by field to see them refused with a reason. These
 * cases use the uncompressed layout; the last test also sends it through LZMA4 and back. The JSON
 * description of a package, which carries the wanted version and the table list, is a separate
 * format read by ReadPkgDataList.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/io/Lzma.h"
#include "game/config/JsonPackage.h"

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

TEST(JsonPackage, UnpacksTheLayoutInFileOrder) {
    std::string bytes =
        ct::JsonPackage::WritePkg(7, {{"level", "[1]"}, {"食物", "[]"}, {"cr", ""}});
    // head, three length pairs, then name/text runs back to back
    ASSERT_EQ(bytes.size(), 8 + 3 * 8 + (5 + 3) + (6 + 2) + 2);
    // The texts start at 8 + 3 * 8 = 32, and the 5-byte name runs straight into its 3-byte text,
    // so only the length pairs tell where one ends.
    EXPECT_EQ(bytes.substr(32, 8), "level[1]");
    auto info = ct::JsonPackage::GetJsonFromPkg(bytes);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->pkgver, 7);
    EXPECT_EQ(info->size, 3);
    EXPECT_EQ(info->list, (std::vector<std::string>{"level", "食物", "cr"}));
    EXPECT_EQ(info->data.at("食物"), "[]");
    EXPECT_EQ(info->data.at("cr"), "");
}

TEST(JsonPackage, ZeroEntriesUnpackToAnEmptyList) {
    auto info = ct::JsonPackage::GetJsonFromPkg(ct::JsonPackage::WritePkg(3, {}));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->pkgver, 3);
    EXPECT_EQ(info->size, 0);
    EXPECT_TRUE(info->list.empty());
}

TEST(JsonPackage, MalformedLayoutsAreRefusedWithAReason) {
    const std::string good = ct::JsonPackage::WritePkg(1, {{"food", "[{\"id\":1}]"}, {"cr", "[]"}});
    std::string negative = good;
    // The count is a little-endian int32 in bytes 4 to 7, so the top bit of byte 7 is its sign.
    negative[7] = static_cast<char>(0x80);  // count < 0
    std::string hugeCount = good;
    // The count becomes 0x7f0002, about 8.3 million entries, whose length pairs alone would need
    // far more bytes than the package has.
    hugeCount[6] = 0x7f;
    std::string longName = good;
    longName[8] = static_cast<char>(0xff);
    longName[11] = static_cast<char>(0xff);  // a length of 4 GB - 1
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"empty", ""},
        {"short head", good.substr(0, 7)},
        {"lengths cut", good.substr(0, 12)},
        {"texts cut", good.substr(0, good.size() - 1)},
        {"negative count", negative},
        {"count beyond the file", hugeCount},
        {"length beyond the file", longName},
        {"repeated name", ct::JsonPackage::WritePkg(1, {{"food", "[]"}, {"food", "[]"}})},
    };
    for (const auto& c : cases) {
        // Fresh for each case, so a reason left by the case before cannot satisfy the check.
        std::string why;
        EXPECT_FALSE(ct::JsonPackage::GetJsonFromPkg(c.bytes, &why)) << c.what;
        EXPECT_FALSE(why.empty()) << c.what;
    }
    // Every prefix of a good package either fails cleanly or is the whole package.
    for (size_t n = 0; n < good.size(); ++n)
        EXPECT_FALSE(ct::JsonPackage::GetJsonFromPkg(good.substr(0, n))) << n;
}

TEST(JsonPackage, DescriptionIsReadAloneOrFromAConfiguration) {
    const std::string alone =
        R"({"pkgver":4,"pkgdatas":[{"n":"food","dir":"food","v":"1","file":"food.json"}]})";
    auto a = ct::JsonPackage::ReadPkgDataList(alone);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->pkgver, 4);
    ASSERT_EQ(a->pkgdatas.size(), 1u);
    EXPECT_EQ(a->pkgdatas[0].file, "food.json");
    // The same object is also found under the "pkg" key of a whole configuration.
    auto b = ct::JsonPackage::ReadPkgDataList(R"({"state":"suc","pkg":)" + alone + "}");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->pkgver, 4);
    // A missing version, a version that is not a number and a root that is not an object each give
    // no result, not a default version.
    EXPECT_FALSE(ct::JsonPackage::ReadPkgDataList(R"({"pkgdatas":[]})"));
    EXPECT_FALSE(ct::JsonPackage::ReadPkgDataList(R"({"pkgver":"x"})"));
    EXPECT_FALSE(ct::JsonPackage::ReadPkgDataList("[]"));
}

TEST(JsonPackage, CompressedPackageRoundTrips) {
    Entries entries = {{"food", "[{\"id\":1}]"}, {"level", "[]"}};
    auto packed = ct::LZMA4::Compress(ct::JsonPackage::WritePkg(2, entries));
    ASSERT_TRUE(packed);
    auto plain = ct::LZMA4::Decompress(*packed);
    ASSERT_TRUE(plain);
    auto info = ct::JsonPackage::GetJsonFromPkg(*plain);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->data.at("food"), "[{\"id\":1}]");
}

}  // namespace
