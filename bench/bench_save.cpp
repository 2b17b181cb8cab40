// The player record's save path: encoding (JSON form + scrambling) and the atomic write, and
// the way back (read + unscramble + parse), for a record of a player far into the game.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/io/File.h"
#include "engine/scene/World.h"
#include "game/save/CChangeStr.h"
#include "game/save/tbl_user.h"

namespace {

// Two restaurants of 200 levels each, 35 stations, 120 foods and 40 decoration points each.
ct::tbl_user FullRecord() {
    ct::tbl_user u(eng::DateTime::FromParts(2026, 3, 10, 9, 0, 0));
    u.set_uid("6f1c2e8a-1b2c-4d3e-8f90-0123456789ab");
    u.set_gold(123456);
    u.set_heartTime(1234.5f);
    for (int r = 0; r < 2; ++r) {
        u.restaurantPro()[r] = 150;
        u.restRawardPro().push_back(3);
        auto& keys = u.levelKeyCount().emplace_back();
        for (int level = 1; level <= 200; ++level) keys[level] = level % 3;
    }
    for (int s = 0; s <= 34; ++s) {
        u.CraftingLv()[s] = 1 + s % 5;
        u.CarftingUnlock()[s] = s % 2 == 0;
    }
    for (int f = 1; f <= 120; ++f) u.FoodsLv()[f] = 1 + f % 4;
    for (int r = 0; r < 2; ++r) {
        ct::DecorateData& d = u.Decorate().GetDataByIndex(r);
        for (int p = 1; p <= 40; ++p) {
            d.AddTypeData(p % 3);
            d.AddRedState(p % 2);
            d.AddUnlockData(p, {1, 0, 0});
        }
        d.GetDecorateGroup(r);
    }
    u.sceneDecorateData() = u.Decorate().GetDataByIndex(0).SceneDecorateData;
    u.sceneUnlockData() = u.Decorate().GetDataByIndex(0).SceneUnlockData;
    return u;
}

struct TempDir {
    TempDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "ct-bench-XXXXXX").string();
        path = ::mkdtemp(tmpl.data());
    }
    ~TempDir() { std::filesystem::remove_all(path); }
    std::string path;
};

void BM_SaveEncode(benchmark::State& state) {
    eng::World world({.echoLog = false});
    ct::tbl_user u = FullRecord();
    size_t bytes = 0;
    for (auto _ : state) {
        std::string file = ct::CChangeStr::jja(u.ToString());
        bytes = file.size();
        benchmark::DoNotOptimize(file);
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveEncode);

// With the flush to disk that makes the write survive a crash; that flush dominates.
void BM_SaveEncodeWrite(benchmark::State& state) {
    eng::World world({.echoLog = false});
    TempDir dir;
    std::string path = eng::File::Join(dir.path, "db_user.dat");
    ct::tbl_user u = FullRecord();
    for (auto _ : state) {
        bool ok = eng::File::WriteAtomic(path, ct::CChangeStr::jja(u.ToString()));
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(BM_SaveEncodeWrite)->Unit(benchmark::kMicrosecond);

// The floor of the line above: the same file's bytes written, flushed and renamed into place,
// with nothing else (no encoding, no checks, no folder flush).
void BM_SaveWriteFloor(benchmark::State& state) {
    eng::World world({.echoLog = false});
    TempDir dir;
    std::string path = eng::File::Join(dir.path, "db_user.dat");
    std::string tmp = path + ".tmp";
    const std::string bytes = ct::CChangeStr::jja(FullRecord().ToString());
    for (auto _ : state) {
        int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        bool ok = fd >= 0 &&
                  ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
        ok = ok && ::fsync(fd) == 0;
        if (fd >= 0) ::close(fd);
        ok = ok && std::rename(tmp.c_str(), path.c_str()) == 0;
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(BM_SaveWriteFloor)->Unit(benchmark::kMicrosecond);

void BM_SaveDecode(benchmark::State& state) {
    eng::World world({.echoLog = false});
    std::string file = ct::CChangeStr::jja(FullRecord().ToString());
    for (auto _ : state) {
        auto u = ct::tbl_user::Parse(*ct::CChangeStr::jje(file));
        benchmark::DoNotOptimize(u);
    }
}
BENCHMARK(BM_SaveDecode);

void BM_SaveReadDecode(benchmark::State& state) {
    eng::World world({.echoLog = false});
    TempDir dir;
    std::string path = eng::File::Join(dir.path, "db_user.dat");
    eng::File::WriteAtomic(path, ct::CChangeStr::jja(FullRecord().ToString()));
    for (auto _ : state) {
        auto u = ct::tbl_user::Parse(*ct::CChangeStr::jje(*eng::File::ReadAll(path)));
        benchmark::DoNotOptimize(u);
    }
}
BENCHMARK(BM_SaveReadDecode);

// The economy sets the off-line time every frame: what one tracked setter costs.
void BM_SetterPerFrame(benchmark::State& state) {
    eng::World world({.echoLog = false});
    ct::tbl_user u = FullRecord();
    eng::DateTime t = eng::DateTime::FromParts(2026, 3, 10, 9, 0, 0);
    for (auto _ : state) {
        t = t.AddMillis(16);
        u.set_offLineTime(t);
    }
}
BENCHMARK(BM_SetterPerFrame);

}  // namespace
