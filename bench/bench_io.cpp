// Costs of the file and JSON paths the game takes at start and on every save.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/io/File.h"
#include "engine/io/Json.h"

namespace {

// Makes a new folder under TMPDIR, or under /tmp when that is unset or empty. mkdtemp writes the
// final name over the X's in place, which is why it is given the string's own buffer. The caller
// removes the folder.
std::string TempFolder() {
    const char* base = std::getenv("TMPDIR");
    std::string tmpl = std::string(base && *base ? base : "/tmp") + "/ct-bench-XXXXXX";
    if (!::mkdtemp(tmpl.data())) std::abort();
    return tmpl;
}

// About `bytes` of level-table-like records: numbers, numeric texts, Chinese names, lists.
std::string TableDocument(size_t bytes) {
    nlohmann::json rows = nlohmann::json::array();
    std::string text;
    // Dumping all rows is slow, so the size is checked only at i = 0, 256, 512 and so on. The loop
    // ends right after such a check, with 1, 257 or 513 rows, and may pass the wanted size by up
    // to 256 rows.
    for (int i = 0; text.size() < bytes; ++i) {
        // The library turns a list of pairs that each start with a string into an object. The
        // guests list starts with a number, so it stays an array.
        rows.push_back({{"id", i},
                        {"name", "关卡" + std::to_string(i)},
                        {"time", std::to_string(60 + i % 120)},
                        {"gold", 100.5 + i},
                        {"tip", i % 2 == 0},
                        {"guests", {1, 2, 3, i % 7}},
                        {"desc", "顾客点餐，厨师做饭，按时完成目标。"}});
        if (i % 256 == 0) text = rows.dump();
    }
    return rows.dump();
}

void BM_WriteAtomicThenRead100KB(benchmark::State& state) {
    std::string dir = TempFolder();
    std::string path = dir + "/user.json";
    std::string data(100 * 1024, 'x');
    // Every 97th byte is replaced by a letter that depends on its place, so the text is not one
    // long run of x: byte 97 becomes 't', as 97 % 26 is 19.
    for (size_t i = 0; i < data.size(); i += 97) data[i] = static_cast<char>('a' + i % 26);
    for (auto _ : state) {
        if (!eng::File::WriteAtomic(path, data)) state.SkipWithError("write failed");
        auto back = eng::File::ReadAll(path);
        if (!back || back->size() != data.size()) state.SkipWithError("read failed");
        benchmark::DoNotOptimize(back);
    }
    // Counted twice because each round writes the data and reads it back.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * data.size() * 2));
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_WriteAtomicThenRead100KB)->Unit(benchmark::kMillisecond);

void BM_JsonParse1MB(benchmark::State& state) {
    std::string doc = TableDocument(1 << 20);
    for (auto _ : state) {
        auto v = eng::Json::Parse(doc);
        if (!v) state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(v);
    }
    // Uses the real length of the document, which can be above the megabyte asked for.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * doc.size()));
}
BENCHMARK(BM_JsonParse1MB)->Unit(benchmark::kMillisecond);

// Parse, then read every field of every record tolerantly, as a table loader does.
void BM_JsonParseAndReadRecords1MB(benchmark::State& state) {
    std::string doc = TableDocument(1 << 20);
    for (auto _ : state) {
        auto v = eng::Json::Parse(doc);
        int64_t sum = 0;
        for (const auto& row : *v) {
            // "time" is stored as text, such as "60", so GetInt meets a string here and a number
            // in "id". Everything read goes into sum, so the compiler cannot drop the reads.
            sum += eng::Json::GetInt(row, "id") + eng::Json::GetInt(row, "time");
            sum += static_cast<int64_t>(eng::Json::GetDouble(row, "gold"));
            sum += eng::Json::GetBool(row, "tip") ? 1 : 0;
            sum += static_cast<int64_t>(eng::Json::GetString(row, "name").size());
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * doc.size()));
}
BENCHMARK(BM_JsonParseAndReadRecords1MB)->Unit(benchmark::kMillisecond);

void BM_JsonDump1MB(benchmark::State& state) {
    // Parsed once outside the loop, so only the dump is timed.
    auto v = eng::Json::Parse(TableDocument(1 << 20));
    size_t size = 0;
    for (auto _ : state) {
        std::string text = eng::Json::Dump(*v);
        // The rate is based on the length of the text written, not on that of the text parsed.
        size = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
}
BENCHMARK(BM_JsonDump1MB)->Unit(benchmark::kMillisecond);

}  // namespace
