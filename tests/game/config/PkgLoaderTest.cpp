/*
 * Loads a configuration package into the game's tables from three places: a cached file in the
 * data folder, a download, and a copy among the built-in assets. A test sets what these places
 * hold through the fixture's helpers, calls Load, then checks the reported source, the log, the
 * tables and the files left on disk. The fetch callback records the URL it is asked for and
 * returns the prepared answer, so no network is needed and a test can prove that no request was
 * made. Tests that need another start build a further World over the same folders.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Random.h"
#include "engine/io/File.h"
#include "engine/scene/World.h"
#include "game/config/JsonPackage.h"
#include "game/config/PkgLoader.h"
#include "game/core/globalData.h"

namespace {

namespace fs = std::filesystem;
using Entries = std::vector<std::pair<std::string, std::string>>;

// The entries are packed under the version number first and compressed as a whole, so the version
// can be read only after decompression succeeds.
std::string Package(int ver, const Entries& entries) {
    return *ct::LZMA4::Compress(ct::JsonPackage::WritePkg(ver, entries));
}

// Food 9 lists its parts as "2,1", out of order. The tests look it up as "1,2", which shows that
// the loader sorts the parts when it builds the key.
const Entries kTables = {{"food", R"([{"id":1,"compositeId":"-1"},{"id":9,"compositeId":"2,1"}])"},
                         {"level", R"([{"id":1,"clearanceTime":60}])"}};

// A device with empty cache and built-in folders, a configuration that wants version 3, and a
// content server whose answer the test sets.
struct PkgLoad : ::testing::Test {
    eng::World world{{.echoLog = false}};
    ct::configJson config;
    ct::PkgFolders folders;
    // Empty means that the fetch gives no response at all, which differs from a response with an
    // error status.
    std::optional<eng::HttpResponse> answer;
    std::vector<std::string> requested;
    fs::path root;

    void SetUp() override {
        // The folder carries the running test's name, so tests do not share files. It is also
        // cleared first, because an aborted run never reaches TearDown.
        root = fs::path(CT_BINARY_DIR) / "test-tmp" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(root);
        folders = {(root / "data").string(), (root / "assets").string()};
        // This version must match the "pkg/3" folder in the paths that PutCached and PutBuiltIn
        // write.
        config.pkg = ct::PkgDataList{3, {}};
        ct::globalData::inst()._nowResUrl = "http://cdn.example/ct/zh_android";
    }
    void TearDown() override { fs::remove_all(root); }
    void Serve(std::string body, int status = 200) {
        answer = eng::HttpResponse{};
        // The flag stays true for an error status too, so the loader has to look at the status
        // itself.
        answer->ok = true;
        answer->status = status;
        answer->body = std::move(body);
    }
    void PutCached(const std::string& bytes) {
        ASSERT_TRUE(eng::File::WriteAtomic((root / "data/pkg/3/pkg.data").string(), bytes));
    }
    void PutBuiltIn(const std::string& bytes) {
        ASSERT_TRUE(
            eng::File::WriteAtomic((root / "assets/zh_android/pkg/3/pkg.data").string(), bytes));
    }
    // Bucket -1 selects the plain file name, pkg.data.
    ct::PkgLoadResult Load(ct::DataManager& dm, int bucket = -1) {
        return ct::LoadPkgWith(
            config, folders, dm,
            [this](const std::string& url) {
                requested.push_back(url);
                return answer;
            },
            bucket);
    }
    ct::PkgLoadResult Load() { return Load(ct::DataManager::Instance()); }
    bool Logged(const std::string& s) { return world.Logs().Contains(s); }
};

TEST_F(PkgLoad, DownloadIsLoadedAndCachedRawThenTheCacheServesTheNextStart) {
    std::string bytes = Package(3, kTables);
    Serve(bytes);
    auto r = Load();
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.source, "network");
    // Comparing the whole list proves that exactly one request was made, as well as its address.
    EXPECT_EQ(requested,
              std::vector<std::string>{"http://cdn.example/ct/zh_android/pkg/3/pkg.data"});
    // The cache keeps the compressed bytes as received, so the next start runs the same
    // decompression and checks on them.
    EXPECT_EQ(eng::File::ReadAll((root / "data/pkg/3/pkg.data").string()), bytes);
    EXPECT_EQ(ct::DataManager::Instance().synthesisFoodsDic.at("1,2"), 9);

    eng::World next({.echoLog = false});
    requested.clear();
    // With no answer prepared and no built-in copy, this load can succeed only from the cached
    // file.
    answer.reset();
    auto again = Load();
    EXPECT_TRUE(again.ok);
    EXPECT_EQ(again.source, "cache");
    EXPECT_TRUE(requested.empty());
    EXPECT_EQ(ct::DataManager::Instance()._levelDic.at(1).clearanceTime, 60);
}

// A download the game cannot load is never cached: the next start would read it first and fail
// again, online or not.
TEST_F(PkgLoad, ARefusedDownloadIsNotCachedAndTheBuiltInCopyLoads) {
    // The package is well formed but carries version 2 while the configuration wants 3, so it is
    // refused after unpacking.
    Serve(Package(2, kTables));
    PutBuiltIn(Package(3, kTables));
    auto r = Load();
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.source, "built-in");
    EXPECT_TRUE(Logged("Pkg版本出现问题,包里的版本和game.json版本不符,pkg:2,game.json:3"));
    EXPECT_TRUE(Logged("downloaded package refused, not cached: http://cdn.example"));
    EXPECT_FALSE(eng::File::Exists((root / "data/pkg/3/pkg.data").string()));
    EXPECT_EQ(ct::DataManager::Instance()._levelDic.at(1).clearanceTime, 60);

    requested.clear();
    Serve(Package(3, kTables));  // the server is fixed: the next start downloads again
    eng::World next({.echoLog = false});
    ct::globalData::inst()._nowResUrl = "http://cdn.example/ct/zh_android";
    auto again = Load();
    EXPECT_TRUE(again.ok);
    // The built-in copy is still in place, so this also shows that the download is tried before
    // it.
    EXPECT_EQ(again.source, "network");
    EXPECT_EQ(requested.size(), 1u);
}

// Every way a cached package can be bad: it is kept aside for a report and the download loads,
// into tables the bad package left as they were.
TEST_F(PkgLoad, ABadCachedPackageIsMovedAsideAndTheDownloadLoads) {
    std::string good = Package(3, kTables);
    std::string corrupt = good;
    // The first 15 bytes stay intact, then every fifth byte is changed. XOR with a nonzero mask
    // always alters a byte, and the length stays the same, so this case differs from the truncated
    // one.
    for (size_t i = 15; i < corrupt.size(); i += 5)
        corrupt[i] = static_cast<char>(corrupt[i] ^ 0x5a);
    // The fixed seed gives the same junk on each run.
    eng::Random noise(11);
    std::string junk;
    for (int i = 0; i < 5000; ++i) junk += static_cast<char>(noise.Range(0, 256));
    struct Case {
        const char* what;
        std::string bytes;
        const char* log;
    };
    const Case cases[] = {
        {"5,000 random bytes", junk, "Pkg解压失败:"},
        {"truncated", good.substr(0, good.size() - 4), "Pkg解压失败:"},
        {"header only", good.substr(0, 10), "Pkg解压失败:"},
        {"corrupt", corrupt, "Pkg解压失败:"},
        {"wrong version", Package(2, kTables), "Pkg版本出现问题"},
        {"repeated name", Package(3, {{"food", "[]"}, {"food", "[]"}}),
         "Pkg解包失败:repeated entry"},
        // The food table reads before the level table fails: a partial load would make the
        // download's foods repeated ids.
        {"bad table", Package(3, {{"food", kTables[0].second}, {"level", R"([{"id":"x"}])"}}),
         "解析出错:level"},
    };
    for (const auto& c : cases) {
        // A fresh World per case keeps one case's messages and tables from satisfying the next.
        // Its log is queried directly, since Logged() looks in the fixture's World.
        eng::World w({.echoLog = false});
        ct::globalData::inst()._nowResUrl = "http://cdn.example/ct/zh_android";
        // Clears the previous case's good package and its set-aside copy, so the files checked
        // below come from this case.
        fs::remove_all(root / "data");
        PutCached(c.bytes);
        Serve(good);
        auto r = Load(ct::DataManager::Instance());
        EXPECT_TRUE(r.ok) << c.what;
        EXPECT_EQ(r.source, "network") << c.what;
        EXPECT_TRUE(w.Logs().Contains(c.log)) << c.what;
        EXPECT_TRUE(w.Logs().Contains("cached package refused, kept as " +
                                      (root / "data/pkg/3/pkg.data.bad-refused").string()))
            << c.what;
        // The set-aside file must hold the bad bytes unchanged, while the normal path already
        // holds the download.
        EXPECT_EQ(eng::File::ReadAll((root / "data/pkg/3/pkg.data.bad-refused").string()), c.bytes)
            << c.what;
        EXPECT_EQ(eng::File::ReadAll((root / "data/pkg/3/pkg.data").string()), good) << c.what;
        EXPECT_EQ(ct::DataManager::Instance().synthesisFoodsDic.at("1,2"), 9) << c.what;
    }
}

TEST_F(PkgLoad, UnwritableCacheIsLoggedAndTheDownloadStillLoads) {
    // A regular file stands where the data folder should be, so creating pkg/3 beneath it fails
    // whatever the user's permissions.
    ASSERT_TRUE(eng::File::WriteAtomic((root / "blocker").string(), "a file, not a folder"));
    folders.persistentData = (root / "blocker").string();
    Serve(Package(3, kTables));
    auto r = Load();
    EXPECT_TRUE(r.ok);
    EXPECT_TRUE(Logged("文件写入失败:" + folders.persistentData + "/pkg/3/pkg.data Error:"));
}

TEST_F(PkgLoad, FailedDownloadFallsBackToTheBuiltInCopy) {
    // The response arrives with a body, so the log must name the status rather than a
    // decompression failure.
    Serve("<html>not found</html>", 404);
    PutBuiltIn(Package(3, kTables));
    auto r = Load();
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.source, "built-in");
    EXPECT_TRUE(Logged("HTTP 404,json pkg local not found,URL下载失败了http://cdn.example"));
    EXPECT_TRUE(Logged("~~~加载了本地的PKG~~~"));
    EXPECT_FALSE(eng::File::Exists((root / "data/pkg/3/pkg.data").string()));  // 404 not cached
}

TEST_F(PkgLoad, NoSourceAtAllFails) {
    // Both folders are empty and no answer is set, so all three places come up empty.
    auto r = Load();
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(Logged("json pkg local not found,URL下载失败了" + folders.streamingAssets));
}

TEST_F(PkgLoad, BadPackagesEverywhereFailTheLoadAndLeaveTheTablesEmpty) {
    PutCached("junk");
    Serve("more junk");
    // This copy has the right version and a readable food table, and only its level row is bad.
    // The empty foodDic below therefore shows that foods already read are discarded.
    PutBuiltIn(Package(3, {{"food", kTables[0].second}, {"level", R"([{"id":"x"}])"}}));
    auto r = Load();
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(Logged("解析出错:level"));
    EXPECT_TRUE(ct::DataManager::Instance().foodDic.empty());
    // The refused cached file has left its place, and the refused download was not written there.
    EXPECT_FALSE(eng::File::Exists((root / "data/pkg/3/pkg.data").string()));
}

TEST_F(PkgLoad, ZeroEntryPackageLoadsWithEveryTableEmpty) {
    // A package without tables is valid: a missing table counts as empty, not as an error.
    PutCached(Package(3, {}));
    auto r = Load();
    EXPECT_TRUE(r.ok);
    const auto& dm = ct::DataManager::Instance();
    EXPECT_TRUE(dm.foodDic.empty());
    EXPECT_TRUE(dm._levelDic.empty());
    EXPECT_TRUE(dm._guestLevelDic.empty());
}

TEST_F(PkgLoad, ExperimentBucketPicksThePackageFileAndNoPkgBlockFails) {
    EXPECT_EQ(ct::PkgLpath(3, 1), "pkg/3/pkg_b.data");
    EXPECT_EQ(ct::PkgLpath(3, 2), "pkg/3/pkg_c.data");
    // A bucket without a file of its own, such as 5, falls back to the plain name.
    EXPECT_EQ(ct::PkgLpath(3, 5), "pkg/3/pkg.data");
    EXPECT_EQ(ct::PkgLpath(3, -1), "pkg/3/pkg.data");
    // Nothing is served here, so the result is ignored and just the requested address matters.
    Load(ct::DataManager::Instance(), 1);
    EXPECT_EQ(requested.back(), "http://cdn.example/ct/zh_android/pkg/3/pkg_b.data");

    // Without this block there is no version to build a path from, so the load must fail before it
    // asks for anything.
    config.pkg.reset();
    requested.clear();
    EXPECT_FALSE(Load().ok);
    EXPECT_TRUE(requested.empty());
}

}  // namespace
