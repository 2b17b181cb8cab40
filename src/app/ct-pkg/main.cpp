// ct-pkg: builds, checks and inspects content packages. The commands are in kUsage below.
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/io/File.h"
#include "engine/scene/World.h"
#include "game/config/ContentCheck.h"
#include "game/config/ContentSources.h"
#include "game/config/DataManager.h"
#include "game/config/JsonPackage.h"
#include "game/config/configJson.h"

namespace {

// The same text is the manual page (help2man reads --help).
const char* kUsage =
    "Usage: ct-pkg COMMAND ARGUMENTS...\n"
    "Builds, checks and inspects the content packages of Countertop: the LZMA-compressed\n"
    "tables (levels, foods, guests, stations, upgrades) the game loads at start.\n"
    "\n"
    "Commands:\n"
    "  build DESCRIPTION TABLES OUT\n"
    "                          write the package of the JSON tables in the folder TABLES to OUT;\n"
    "                          DESCRIPTION is game.json or its \"pkg\" object\n"
    "  list PKG                the entries of a package and their sizes\n"
    "  unpack PKG DIR          write a package's tables and description to DIR\n"
    "  verify PKG [--ver N] [--sprites foodSpriteName.json]\n"
    "                          decode a package, check its version and that its tables load\n"
    "  config GAME_JSON        check that a configuration text names every value\n"
    "  check GAME_JSON TABLES [--sprites NAMES] [--art DIR] [--prefabs DIR] [--report]\n"
    "                          the content rules: every order can be made with the stations\n"
    "                          unlocked by then, every sprite and sound named exists (NAMES:\n"
    "                          foodSpriteName.json); --report prints each level's balance\n"
    "  --help                  print this help and exit\n"
    "  --version               print the version and exit\n"
    "\n"
    "Exit status:\n"
    "  0 fine, 1 content errors, 2 bad usage.\n";

// Returns the exit status for bad usage, so a caller can write "return Usage()". The text goes to
// stderr here; --help prints the same text to stdout and exits 0.
int Usage() {
    std::fputs(kUsage, stderr);
    return 2;
}

// The status is 1 for content errors and unreadable files alike, so callers return it directly.
int Fail(const std::string& text) {
    std::fprintf(stderr, "ct-pkg: %s\n", text.c_str());
    return 1;
}

// A package's bytes decoded; `label` names it in the reason when it fails.
std::optional<ct::PkgInfo> Decode(const std::string& bytes, const std::string& label,
                                  std::string& why) {
    // Two steps: decompress, then split the plain text into entries. The second runs only if the
    // first worked, so why holds the reason of the step that failed, and the label is put before
    // it once.
    auto plain = ct::LZMA4::Decompress(bytes, &why);
    auto info = plain ? ct::JsonPackage::GetJsonFromPkg(*plain, &why) : std::nullopt;
    if (!info) why = label + ": " + why;
    return info;
}

// The read error already names the path; later errors get it from Decode, which takes the path as
// its label.
std::optional<ct::PkgInfo> Open(const std::string& path, std::string& why) {
    auto bytes = eng::File::ReadAll(path);
    if (!bytes) {
        why = "cannot read " + path;
        return std::nullopt;
    }
    return Decode(*bytes, path, why);
}

// Loads the decoded tables into the DataManager singleton, where they stay afterwards: Check reads
// them from there. The load passes only if the loaders return true and no error was logged
// meanwhile, since a table can log an error without the loader returning false. An empty
// spritesText skips the sprite names.
bool LoadsCleanly(eng::World& world, const ct::PkgInfo& info, const std::string& spritesText) {
    auto& dm = ct::DataManager::Instance();
    // Taken before the load, so that lines logged earlier in this World are neither printed nor
    // counted against the package.
    auto mark = world.Logs().NextIndex();
    bool ok = dm.LoadPkgJson(info);
    if (!spritesText.empty() && !dm.LoadFoodSpriteName(spritesText)) ok = false;
    for (const auto& line : world.Logs().Since(mark)) {
        // An entry the game has no reader for is logged as an error by the game but skipped,
        // and the package still loads: a warning here, not a failure.
        const bool skipped = line.text.starts_with("没有这个pkg解析:");
        const bool error = line.level == eng::LogLevel::Error && !skipped;
        // The Worlds passed in do not echo their log, so this loop is what shows it; lines that
        // are neither errors nor skipped entries are printed without a prefix.
        std::fprintf(stderr, "%s%s\n",
                     error     ? "error: "
                     : skipped ? "warning: "
                               : "",
                     line.text.c_str());
        if (error) ok = false;
    }
    // The sizes come from the loaded tables and not from the package's entry list, so they show
    // what the readers took in.
    if (ok) {
        std::printf(
            "pkgver %d: %zu levels, %zu levels (2nd), %zu foods, %zu stations, "
            "%zu+%zu guest levels, %zu+%zu boxes, %zu shops\n",
            info.pkgver, dm._levelDic.size(), dm._levelDic2.size(), dm.foodDic.size(),
            dm.craftingTableDic.size(), dm._guestLevelDic.size(), dm._guestLevelDic2.size(),
            dm.levelBoxDic.size(), dm.placeBoxDic.size(), dm.shopDic.size());
    }
    return ok;
}

// The package the description and tables make, and what it reads back as.
struct Packed {
    // The exact bytes that Build writes; info is decoded from these same bytes, so a check of info
    // is a check of the file.
    std::string bytes;
    ct::PkgInfo info;
};

// Builds the package in memory and writes nothing. It then decodes its own result, so Build and
// Check load what a reader of the package would get, compression included, rather than the source
// tables.
std::optional<Packed> Pack(const std::string& descPath, const std::string& tables,
                           std::string& why) {
    auto desc = eng::File::ReadAll(descPath);
    if (!desc) {
        why = "cannot read " + descPath;
        return std::nullopt;
    }
    auto packed = ct::JsonPackage::ReadGameJsonToPkg(*desc, tables, &why);
    if (!packed) {
        why = descPath + ": " + why;
        return std::nullopt;
    }
    auto info = Decode(*packed, descPath, why);
    if (!info) return std::nullopt;
    return Packed{std::move(*packed), std::move(*info)};
}

// The tables are loaded before anything is written: a package that does not load leaves an
// existing OUT as it was. No sprite names are passed, so build does not load them; verify and
// check can.
int Build(const std::string& descPath, const std::string& tables, const std::string& out) {
    eng::World world({.echoLog = false});
    std::string why;
    std::optional<Packed> packed = Pack(descPath, tables, why);
    if (!packed) return Fail(why);
    if (!LoadsCleanly(world, packed->info, ""))
        return Fail("tables of " + descPath + " do not load; not written");
    if (!eng::File::WriteAtomic(out, packed->bytes)) return Fail("文件写入失败:" + out);
    std::printf("wrote %s (%zu bytes, %d entries)\n", out.c_str(), packed->bytes.size(),
                packed->info.size);
    return 0;
}

// Decodes the package but loads no table, so it needs no World and can also list a package whose
// tables fail to load. The sizes are those of the decoded texts, in the order of the package's
// list.
int List(const std::string& path) {
    std::string why;
    auto info = Open(path, why);
    if (!info) return Fail(why);
    std::printf("pkgver %d, %d entries\n", info->pkgver, info->size);
    for (const auto& name : info->list)
        std::printf("  %-12s %8zu bytes\n", name.c_str(), info->data.at(name).size());
    return 0;
}

// Entry names come out of the package and become file names in DIR. A separator or ".." could lead
// out of that folder, and a NUL would cut the path short in C file calls: "levels" passes,
// "../levels" fails on its slash.
bool SafeName(const std::string& n) {
    return !n.empty() && n != "." && n != ".." && n.find('/') == std::string::npos &&
           n.find('\\') == std::string::npos && n.find('\0') == std::string::npos;
}

int Unpack(const std::string& path, const std::string& dir) {
    std::string why;
    auto info = Open(path, why);
    if (!info) return Fail(why);
    // A description beside the texts lets "build" make the same package again.
    std::string desc = "{\"pkgver\":" + std::to_string(info->pkgver) + ",\"pkgdatas\":[";
    // Each name is tested just before its file is written, so a failure part way leaves the
    // earlier files in DIR but has not yet written pkg.json.
    for (size_t i = 0; i < info->list.size(); ++i) {
        const std::string& name = info->list[i];
        if (!SafeName(name)) return Fail("entry name \"" + name + "\" is not a safe file name");
        if (!eng::File::WriteAtomic(eng::File::Join(dir, name + ".json"), info->data.at(name)))
            return Fail("cannot write into " + dir);
        // The comma goes before every entry but the first, so two entries come out as {...},{...}.
        // The "file" value must match the name written just above, or build would look for another
        // file.
        desc += std::string(i ? "," : "") + "{\"n\":\"" + name + "\",\"dir\":\"\",\"v\":\"\"," +
                "\"file\":\"" + name + ".json\"}";
    }
    desc += "]}\n";
    if (!eng::File::WriteAtomic(eng::File::Join(dir, "pkg.json"), desc))
        return Fail("cannot write into " + dir);
    std::printf("unpacked %d entries into %s\n", info->size, dir.c_str());
    return 0;
}

// Options are read in full before the package is opened, so bad usage is reported with status 2
// whatever state the package is in.
int Verify(const std::string& path, const std::vector<std::string>& opts) {
    std::optional<int> ver;
    std::string sprites;
    for (size_t i = 0; i < opts.size(); ++i) {
        // A flag needs a value after it: "--ver" as the last argument fails the bound test,
        // matches no other branch and ends in Usage. The ++i inside steps over the value, so it is
        // not taken for an option.
        if (opts[i] == "--ver" && i + 1 < opts.size()) {
            ver = std::atoi(opts[++i].c_str());
        } else if (opts[i] == "--sprites" && i + 1 < opts.size()) {
            // After ++i, opts[i] is the path itself, which is what the error below prints.
            auto text = eng::File::ReadAll(opts[++i]);
            if (!text) return Fail("cannot read " + opts[i]);
            sprites = *text;
        } else {
            return Usage();
        }
    }
    std::string why;
    auto info = Open(path, why);
    if (!info) return Fail(why);
    bool ok = true;
    // A wrong version does not end the run: the tables are still loaded, so one call reports both
    // kinds of error.
    if (ver && *ver != info->pkgver) {
        std::fprintf(stderr, "error: package version %d, expected %d\n", info->pkgver, *ver);
        ok = false;
    }
    eng::World world({.echoLog = false});
    if (!LoadsCleanly(world, *info, sprites)) ok = false;
    return ok ? 0 : 1;
}

// Checks the text in steps, each relying on the one before: it parses, its state and version are
// valid, it names a package, and no top-level key is absent. The log is echoed here because
// LoadsCleanly, which prints it for other commands, is not used.
int Config(const std::string& path) {
    eng::World world({.echoLog = true});
    auto text = eng::File::ReadAll(path);
    if (!text) return Fail("cannot read " + path);
    auto c = ct::initCdnConfig(*text, 1);
    if (!c) return Fail(path + " is not a configuration");
    if (c->state != "suc" || c->ver < 1) return Fail(path + ": state must be \"suc\" and ver >= 1");
    if (!c->pkg) return Fail(path + " names no package (pkg)");
    // The built-in copy is the fallback of every value: it names them all.
    auto written = nlohmann::json::parse(*text, nullptr, false);
    // The list of required keys is whatever ToJson writes for the parsed configuration, so a key
    // added there becomes required here with no change to this code. Only top-level keys are
    // compared, and extra keys in the text are ignored.
    auto all = nlohmann::json::parse(c->ToJson(), nullptr, false);
    int missing = 0;
    if (written.is_object() && all.is_object())
        for (const auto& [key, value] : all.items())
            if (!written.contains(key)) {
                std::fprintf(stderr, "error: %s has no \"%s\"\n", path.c_str(), key.c_str());
                ++missing;
            }
    // Each absent key has had its own line by now, so two absent keys give two error lines and
    // then this count.
    if (missing) return Fail(path + " lacks " + std::to_string(missing) + " configuration keys");
    std::printf("%s: ver %d, pkgver %d\n", path.c_str(), c->ver, c->pkg->pkgver);
    return 0;
}

// Station foods set on the objects of every restaurant prefab under DIR/restaurants.
std::map<int, int> PrefabStationFoods(const std::string& prefabs) {
    std::map<int, int> out;
    std::string dir = eng::File::Join(prefabs, "restaurants");
    for (const std::string& f : eng::File::List(dir)) {
        auto text = eng::File::ReadAll(eng::File::Join(dir, f));
        if (!text) continue;
        // All files share one map: if two prefabs set a food for the same station, the file listed
        // later wins.
        for (const auto& [station, food] : ct::StationFoodsFromPrefab(*text)) out[station] = food;
    }
    return out;
}

// Walks the same folder as PrefabStationFoods, but keeps a map of points under each outer key.
std::map<int, std::map<int, int>> PrefabDecorationPoints(const std::string& prefabs) {
    std::map<int, std::map<int, int>> out;
    std::string dir = eng::File::Join(prefabs, "restaurants");
    for (const std::string& f : eng::File::List(dir)) {
        auto text = eng::File::ReadAll(eng::File::Join(dir, f));
        if (!text) continue;
        // A key met again in a later file replaces the whole inner map; the points of the two
        // files are not merged.
        for (auto& [rt, points] : ct::DecorationPointsFromPrefab(*text)) out[rt] = points;
    }
    return out;
}

// Packs and loads the tables as build does but writes no package, then runs the content rules over
// the loaded tables. The order matters: the rules read the DataManager singleton, so they can run
// only after LoadsCleanly has filled it.
int Check(const std::string& descPath, const std::string& tables,
          const std::vector<std::string>& opts) {
    eng::World world({.echoLog = false});
    std::string sprites, art, prefabs;
    bool report = false;
    for (size_t i = 0; i < opts.size(); ++i) {
        // True when a value follows the flag. "--report" takes none, so it may come last; the
        // other flags without a value fall through to Usage.
        bool more = i + 1 < opts.size();
        if (opts[i] == "--sprites" && more) {
            auto text = eng::File::ReadAll(opts[++i]);
            if (!text) return Fail("cannot read " + opts[i]);
            sprites = *text;
        } else if (opts[i] == "--art" && more) {
            art = opts[++i];
        } else if (opts[i] == "--prefabs" && more) {
            prefabs = opts[++i];
        } else if (opts[i] == "--report") {
            report = true;
        } else {
            return Usage();
        }
    }
    std::string why;
    std::optional<Packed> packed = Pack(descPath, tables, why);
    if (!packed) return Fail(why);
    if (!LoadsCleanly(world, packed->info, sprites))
        return Fail("tables of " + descPath + " do not load");
    ct::ContentCheckInput in;
    // A pointer to the singleton, not a copy: nothing may load other tables before CheckContent
    // has run.
    in.tables = &ct::DataManager::Instance();
    // Without --art or --prefabs these inputs keep their default values.
    if (!art.empty()) in.sprites = ct::ArtSpriteNames(art);
    if (!prefabs.empty()) {
        in.stationFoods = PrefabStationFoods(prefabs);
        in.decorationPoints = PrefabDecorationPoints(prefabs);
    }
    ct::ContentReport result = ct::CheckContent(in);
    // Printed before the problems are judged, so the balance can be seen even when the check
    // fails.
    if (report) {
        std::printf("restaurant level type target model margin served/guests time\n");
        for (const auto& b : result.balance)
            std::printf("%d %2d %s %5d %5d %5.2f %2d/%-2d %d\n", b.restaurant, b.level,
                        b.targetType == 2 ? "guest" : "gold ", b.target, b.model, b.margin,
                        b.served, b.guests, b.time);
    }
    for (const auto& p : result.problems) std::fprintf(stderr, "error: %s\n", p.Text().c_str());
    if (!result.ok()) return Fail(std::to_string(result.problems.size()) + " content problems");
    // 0 stands for "no level yet", so the first margin is taken as it is. Margins 1.40, 1.25 and
    // 1.30 leave low at 1.40, 1.25 and 1.25; with no levels it stays 0 and prints as 0.00.
    float low = 0;
    for (const auto& b : result.balance) low = low == 0 || b.margin < low ? b.margin : low;
    std::printf("content check: %zu levels pass; lowest margin %.2f\n", result.balance.size(), low);
    return 0;
}

}  // namespace

// Picks the command by its name and its number of arguments together. A known command with the
// wrong count matches no line and reaches the Usage at the end, so the commands need not check
// their fixed arguments.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return Usage();
    const std::string& cmd = args[0];
    if (cmd == "--help" || cmd == "-h") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (cmd == "--version") {
        std::printf("ct-pkg %s\n", CT_VERSION);
        return 0;
    }
    // The count includes the command itself: build and its three arguments make 4.
    if (cmd == "build" && args.size() == 4) return Build(args[1], args[2], args[3]);
    if (cmd == "list" && args.size() == 2) return List(args[1]);
    if (cmd == "unpack" && args.size() == 3) return Unpack(args[1], args[2]);
    // Arguments after the package path go to Verify unread, and it rejects those it does not know;
    // check below does the same after its two paths.
    if (cmd == "verify" && args.size() >= 2) return Verify(args[1], {args.begin() + 2, args.end()});
    if (cmd == "config" && args.size() == 2) return Config(args[1]);
    if (cmd == "check" && args.size() >= 3)
        return Check(args[1], args[2], {args.begin() + 3, args.end()});
    return Usage();
}
