// Content package costs at start-up: decompression, unpacking and table parsing, each beside
// its floor for the same bytes (a plain liblzma decode, a plain JSON parse of the same texts).
// "Start" is the starting content; "Scaled" is a synthetic package of full-game size.
#include <benchmark/benchmark.h>
#include <lzma.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/io/File.h"
#include "engine/scene/World.h"
#include "game/config/DataManager.h"
#include "game/config/JsonPackage.h"

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// The table list in game.json gives each table a name and a file, and the pair keeps that name
// with the file's full text. Paths start at CT_SOURCE_DIR, so the source tree must still be
// present when the benchmark runs.
Entries StartingEntries() {
    const std::string content = std::string(CT_SOURCE_DIR) + "/content";
    auto desc = ct::JsonPackage::ReadPkgDataList(*eng::File::ReadAll(content + "/game.json"));
    Entries out;
    for (const auto& d : desc->pkgdatas)
        out.emplace_back(d.n, *eng::File::ReadAll(content + "/tables/" + d.file));
    return out;
}

// About the size of a full game: 600 levels per restaurant, 300 foods, guests for each level.
Entries ScaledEntries() {
    // Levels and foods are JSON arrays and guests is an object keyed by level. The closing
    // brackets are added only in the return statement.
    std::string levels = "[", foods = "[", guests = "{";
    for (int i = 1; i <= 600; ++i) {
        levels += (i > 1 ? "," : "") + std::string("{\"id\":") + std::to_string(i) +
                  ",\"clearanceTime\":90,\"barCounterNum\":3,\"targetNum\":5,\"targetAmount\":100,"
                  "\"targetType\":1,\"specialFail\":[-1],\"rewardGlod\":50,\"rewardDiamonds\":0,"
                  "\"rewardDecorate\":1,\"unlockCrafting\":[3,5],\"targetNumKey\":[6,7],"
                  "\"targetAmountKey\":[120,140],\"hardType\":0}";
        guests += (i > 1 ? "," : "") + std::string("\"level_") + std::to_string(i) + "\":[";
        // Twelve guests for each of 600 levels make 7,200 guest records in one guest text.
        for (int g = 1; g <= 12; ++g)
            guests += (g > 1 ? "," : "") + std::string("{\"id\":") + std::to_string(g) +
                      ",\"imageId\":2,\"demandId\":\"40,1\",\"timeInterval\":6,\"waitTime\":30,"
                      "\"specialType\":0}";
        guests += "]";
    }
    // Foods up to 100 get the compositeId "-1", later ones two numbers: food 101 gets "4,12", from
    // 101 % 97 and 101 % 89.
    for (int i = 1; i <= 300; ++i)
        foods += (i > 1 ? "," : "") + std::string("{\"id\":") + std::to_string(i) +
                 ",\"priceAry\":[10,12,14,16,18],\"compositeId\":\"" +
                 (i > 100 ? std::to_string(i % 97) + "," + std::to_string(i % 89) : "-1") + "\"}";
    // The level and guest texts each go in twice under different names, so a load parses 1,200
    // levels and 14,400 guests.
    return {{"level", levels + "]"},
            {"level2", levels + "]"},
            {"food", foods + "]"},
            {"guest", guests + "}"},
            {"guest2", guests + "}"}};
}

// Members are initialised in the order declared, and each is made from the one before: entries,
// then raw, then packed. Reordering them would read a member before it exists.
struct Fixture {
    Entries entries;
    std::string raw;     // the uncompressed layout
    std::string packed;  // the package file
    explicit Fixture(Entries e)
        : entries(std::move(e)),
          raw(ct::JsonPackage::WritePkg(1, entries)),
          packed(*ct::LZMA4::Compress(raw)) {}
};

// Both fixtures are built on the first call, whichever is asked for. Callers fetch theirs before
// the timed loop, so that cost is not measured, and the reference stays valid until the program
// exits.
const Fixture& Get(int which) {
    static const Fixture start(StartingEntries());
    static const Fixture scaled(ScaledEntries());
    return which == 0 ? start : scaled;
}

// Throughput counts raw bytes in every benchmark, so decoding and parsing rates compare directly.
// Call it after the loop, when the iteration count is final.
void Label(benchmark::State& state, const Fixture& f) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.raw.size()));
    state.SetLabel(std::to_string(f.packed.size()) + " B packed, " + std::to_string(f.raw.size()) +
                   " B raw");
}

void BM_Decompress(benchmark::State& state) {
    const auto& f = Get(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(ct::LZMA4::Decompress(f.packed));
    Label(state, f);
}

// Floor: liblzma straight into a buffer of the known size, like `xz -dc`.
void BM_DecompressFloor(benchmark::State& state) {
    const auto& f = Get(static_cast<int>(state.range(0)));
    // Allocated once and reused, so the floor pays nothing for growing an output buffer.
    std::string out(f.raw.size(), '\0');
    for (auto _ : state) {
        lzma_stream s = LZMA_STREAM_INIT;
        // This decoder reads the legacy .lzma format rather than .xz, and UINT64_MAX lifts the
        // memory limit.
        if (lzma_alone_decoder(&s, UINT64_MAX) != LZMA_OK) state.SkipWithError("decoder");
        s.next_in = reinterpret_cast<const uint8_t*>(f.packed.data());
        s.avail_in = f.packed.size();
        s.next_out = reinterpret_cast<uint8_t*>(out.data());
        s.avail_out = out.size();
        // All input and all output space are given at once, so one call has to finish the stream.
        // Even LZMA_OK counts as a failure here, since it means the decoder stopped short.
        if (lzma_code(&s, LZMA_FINISH) != LZMA_STREAM_END) state.SkipWithError("decode");
        lzma_end(&s);
        benchmark::DoNotOptimize(out.data());
    }
    Label(state, f);
}

void BM_Unpack(benchmark::State& state) {
    const auto& f = Get(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(ct::JsonPackage::GetJsonFromPkg(f.raw));
    Label(state, f);
}

void BM_LoadTables(benchmark::State& state) {
    const auto& f = Get(static_cast<int>(state.range(0)));
    eng::World world({.echoLog = false});
    // Unpacked once outside the loop, so that only the table parsing is timed.
    auto info = *ct::JsonPackage::GetJsonFromPkg(f.raw);
    for (auto _ : state) {
        // A new manager each round means every load starts from empty tables. Its construction and
        // destruction are part of the measured time.
        ct::DataManager dm;
        if (!dm.LoadPkgJson(info)) state.SkipWithError("tables did not load");
        benchmark::DoNotOptimize(dm.foodDic.size());
    }
    Label(state, f);
}

// Floor: nlohmann parses of the same texts into generic values, no records.
void BM_LoadTablesFloor(benchmark::State& state) {
    const auto& f = Get(static_cast<int>(state.range(0)));
    for (auto _ : state)
        for (const auto& [name, text] : f.entries)
            benchmark::DoNotOptimize(nlohmann::json::parse(text));
    Label(state, f);
}

// Everything the game does with the file's bytes.
void BM_WholePackage(benchmark::State& state) {
    const auto& f = Get(static_cast<int>(state.range(0)));
    eng::World world({.echoLog = false});
    for (auto _ : state) {
        ct::DataManager dm;
        // Chains the steps that the benchmarks above time separately, so this result can be held
        // against their sum.
        auto info = ct::JsonPackage::GetJsonFromPkg(*ct::LZMA4::Decompress(f.packed));
        if (!dm.LoadPkgJson(*info)) state.SkipWithError("tables did not load");
    }
    Label(state, f);
}

// Registers each function twice: scaled:0 picks the starting content and scaled:1 the synthetic
// package, through the index passed to Get.
#define CT_BOTH(fn) BENCHMARK(fn)->ArgName("scaled")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)
CT_BOTH(BM_Decompress);
CT_BOTH(BM_DecompressFloor);
CT_BOTH(BM_Unpack);
CT_BOTH(BM_LoadTables);
CT_BOTH(BM_LoadTablesFloor);
CT_BOTH(BM_WholePackage);

}  // namespace
