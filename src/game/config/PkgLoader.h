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
// All or nothing: a package that fails leaves the tables as they were, so the next source can
// still load.
bool ProcessPKG(std::string_view bytes, const configJson& config, DataManager& data);

struct PkgFolders {
    std::string persistentData;   // the device cache lives below it
    std::string streamingAssets;  // the built-in copies live below it
};

class PkgLoader {
  public:
    // abBucket: the player's ConfigAB bucket, -1 when none is set. asideStamp names a refused
    // cached package kept for a report (pkg.data.bad-<stamp>).
    PkgLoader(const configJson& config, PkgFolders folders, DataManager& data, int abBucket = -1,
              std::string asideStamp = "refused");

    // False when the configuration names no package: the load fails before any source.
    bool HasPackage() const { return config_.pkg.has_value(); }
    // The device cache. True when it loaded. A cached package that fails for any reason is
    // moved aside, so that it cannot stop this start or a later one: the download comes next.
    bool TryCache();
    // The download address; empty when no content address is set.
    std::string DownloadUrl() const;
    // The download's answer (none when no request was made), in memory or in DownloadFile().
    // True when it loaded; only then is it cached. False: the built-in copy comes next.
    bool OnDownload(const std::optional<eng::HttpResponse>& response);
    bool TryBuiltIn();

    // Where the download is streamed before it is known to be good.
    std::string DownloadFile() const { return CachePath() + ".part"; }
    std::string CachePath() const;
    std::string BuiltInPath() const;
    const std::string& source() const { return source_; }  // "cache", "network", "built-in"
    // A checksum of the package that loaded (empty before one did): tells two builds' tables
    // apart when their version number is the same.
    const std::string& digest() const { return digest_; }

  private:
    const configJson& config_;
    PkgFolders folders_;
    DataManager& data_;
    std::string lpath_;
    std::string asideStamp_;
    std::string source_;
    std::string digest_;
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
