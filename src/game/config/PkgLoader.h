// Finds the content package at start-up: the device cache, then the download, then the
// built-in copy, and loads its tables. The download is the caller's (a routine awaiting
// eng::Http); the steps here take its answer.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Http.h"
#include "game/config/DataManager.h"
#include "game/config/configJson.h"

namespace ct {

// "pkg_b" for experiment bucket 1, "pkg_c" for 2, otherwise "pkg".
std::string PkgName(int abBucket);
// "pkg/" + pkgver + "/" + name + ".data": the same below the cache, the content address and
// the built-in folder.
std::string PkgLpath(int pkgver, int abBucket);

// Decompresses, unpacks, checks the version against the configuration's and loads the tables.
bool ProcessPKG(std::string_view bytes, const configJson& config, DataManager& data);

struct PkgFolders {
    std::string persistentData;   // the device cache lives below it
    std::string streamingAssets;  // the built-in copies live below it
};

class PkgLoader {
  public:
    // abBucket: the player's ConfigAB bucket, -1 when none is set.
    PkgLoader(const configJson& config, PkgFolders folders, DataManager& data, int abBucket = -1);

    // False when the configuration names no package: the load fails before any source.
    bool HasPackage() const { return config_.pkg.has_value(); }
    // The device cache. None when there is no cached file (try the download next); otherwise
    // the final result, a refused cached package included.
    std::optional<bool> TryCache();
    // The download address; empty when no content address is set.
    std::string DownloadUrl() const;
    // The download's answer (none when no request was made). None when it failed (try the
    // built-in copy next); otherwise the final result. The bytes are cached either way.
    std::optional<bool> OnDownload(const std::optional<eng::HttpResponse>& response);
    bool TryBuiltIn();

    std::string CachePath() const;
    std::string BuiltInPath() const;
    const std::string& source() const { return source_; }  // "cache", "network", "built-in"

  private:
    const configJson& config_;
    PkgFolders folders_;
    DataManager& data_;
    std::string lpath_;
    std::string source_;
};

struct PkgLoadResult {
    bool ok = false;
    std::string source;            // where the package came from, empty when none was found
    std::vector<std::string> log;  // the lines logged while loading
};

// All steps with a synchronous fetch (tests, tools).
PkgLoadResult LoadPkgWith(
    const configJson& config, const PkgFolders& folders, DataManager& data,
    const std::function<std::optional<eng::HttpResponse>(const std::string&)>& fetch,
    int abBucket = -1);

}  // namespace ct
