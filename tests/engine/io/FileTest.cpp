#include "engine/io/File.h"

#include <gtest/gtest.h>

#include <string>

#include "support/TempDir.h"

namespace {

TEST(File, WriteAtomicReplacesContentAndCreatesFolders) {
    eng::test::TempDir dir;
    std::string path = dir.File("gamedb/deep/user.json");
    std::string binary("a\0b\xff", 4);
    ASSERT_TRUE(eng::File::WriteAtomic(path, "first, and longer than the second"));
    ASSERT_TRUE(eng::File::WriteAtomic(path, binary));
    EXPECT_EQ(eng::File::ReadAll(path), binary);
    ASSERT_TRUE(eng::File::WriteAtomic(path, ""));
    EXPECT_EQ(eng::File::ReadAll(path), "");
    EXPECT_EQ(eng::File::List(dir.File("gamedb/deep")), std::vector<std::string>{"user.json"});
}

// Whole reads of a file larger than one read, and of one whose size the system does not know
// beforehand (it says 0 for /proc files, as for a pipe).
TEST(File, ReadAllReadsToTheEndWhateverTheSizeSays) {
    eng::test::TempDir dir;
    std::string big;
    for (int i = 0; big.size() < 300000; ++i) big += std::to_string(i) + (i % 7 ? ',' : '\0');
    ASSERT_TRUE(eng::File::WriteAtomic(dir.File("big.bin"), big));
    EXPECT_EQ(eng::File::ReadAll(dir.File("big.bin")), big);
    auto status = eng::File::ReadAll("/proc/self/status");
    ASSERT_TRUE(status.has_value());
    EXPECT_NE(status->find("Name:"), std::string::npos);
    EXPECT_NE(status->find("VmRSS"), std::string::npos);  // well past the start
}

TEST(File, ALeftoverTemporaryFromAKilledWriteChangesNothing) {
    eng::test::TempDir dir;
    std::string path = dir.File("user.json");
    ASSERT_TRUE(eng::File::WriteAtomic(path, "{\"gold\":10}"));
    // A write killed before its rename leaves a half-written temporary beside the file.
    ASSERT_TRUE(eng::File::WriteAtomic(path + ".tmp.keep", "{\"gold\":"));
    ASSERT_TRUE(eng::File::Rename(path + ".tmp.keep", path + ".tmp"));
    EXPECT_EQ(eng::File::ReadAll(path), "{\"gold\":10}");
    // The next write goes through and the leftover is gone.
    ASSERT_TRUE(eng::File::WriteAtomic(path, "{\"gold\":20}"));
    EXPECT_EQ(eng::File::ReadAll(path), "{\"gold\":20}");
    EXPECT_FALSE(eng::File::Exists(path + ".tmp"));
}

TEST(File, AFailedWriteLeavesThePreviousFileWhole) {
    eng::test::TempDir dir;
    std::string path = dir.File("user.json");
    ASSERT_TRUE(eng::File::WriteAtomic(path, "old"));
    // The temporary's name is taken by a folder, so the write cannot even begin.
    ASSERT_TRUE(eng::File::CreateDirectories(path + ".tmp"));
    EXPECT_FALSE(eng::File::WriteAtomic(path, "new"));
    EXPECT_EQ(eng::File::ReadAll(path), "old");
}

// Storage that must be flushed (a browser's) hears of each file once it is whole, and of no
// write that failed.
TEST(File, TheWriteListenerHearsOnlyOfCompletedWrites) {
    eng::test::TempDir dir;
    static std::vector<std::string> heard;
    heard.clear();
    eng::File::SetWriteListener([](const std::string& p) {
        heard.push_back(p + "=" + eng::File::ReadAll(p).value_or("(missing)"));
    });
    std::string path = dir.File("gamedb/user.json");
    EXPECT_TRUE(eng::File::WriteAtomic(path, "saved"));
    ASSERT_TRUE(eng::File::CreateDirectories(path + ".tmp"));
    EXPECT_FALSE(eng::File::WriteAtomic(path, "lost"));
    eng::File::SetWriteListener(nullptr);
    EXPECT_TRUE(eng::File::WriteAtomic(dir.File("other.json"), "unheard"));
    EXPECT_EQ(heard, std::vector<std::string>{path + "=saved"});
}

TEST(File, MissingFilesReadAsNone) {
    eng::test::TempDir dir;
    EXPECT_FALSE(eng::File::ReadAll(dir.File("nope")).has_value());
    EXPECT_TRUE(eng::File::List(dir.File("nope")).empty());
}

}  // namespace
