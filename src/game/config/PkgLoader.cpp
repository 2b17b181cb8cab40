/*
 * Picks one content package for the start and loads its tables into the caller's DataManager.
 * PkgLoader fixes a relative path from the configured version and the bucket, and the cache, the
 * download address and the built-in folder each put their own prefix before it. The bytes from
 * each source go through ProcessPKG, which touches the caller's tables only after unpacking,
 * version check and loading have succeeded. RunAll sets the order of the steps and stops at the
 * first source that loads; LoadPkgWith adds the log lines to its result.
 */
#include "game/config/PkgLoader.h"

#include "engine/core/Log.h"
#include "engine/io/Checksum.h"
#include "engine/io/File.h"
#include "game/config/CdnConfigLoader.h"
#include "game/config/JsonPackage.h"
#include "game/config/LogCapture.h"
#include "game/core/globalData.h"

namespace ct {

std::string PkgName(int abBucket) {
    if (abBucket == 1) return "pkg_b";
    if (abBucket == 2) return "pkg_c";
    return "pkg";
}

std::string PkgLpath(int pkgver, int abBucket) {
    return "pkg/" + std::to_string(pkgver) + "/" + PkgName(abBucket) + ".data";
}

bool ProcessPKG(std::string_view bytes, const configJson& config, DataManager& data) {
    std::string why;
    auto plain = LZMA4::Decompress(bytes, &why);
    if (!plain) {
        eng::Log::Error("Pkg解压失败:" + why);
        return false;
    }
    auto info = JsonPackage::GetJsonFromPkg(*plain, &why);
    if (!info) {
        eng::Log::Error("Pkg解包失败:" + why);
        return false;
    }
    // With no package in the configuration the wanted version is 0. The versions must be equal: a
    // package of version 13 is refused under a configuration of 12, just as one of version 11 is.
    const int want = config.pkg ? config.pkg->pkgver : 0;
    if (info->pkgver != want) {
        eng::Log::Error("Pkg版本出现问题,包里的版本和game.json版本不符,pkg:" +
                        std::to_string(info->pkgver) + ",game.json:" + std::to_string(want));
        return false;
    }
    // Loading goes into a copy because the table readers store records as they go and can fail
    // halfway. Loading straight into data would leave half a package there for the next source to
    // collide with as repeated ids.
    DataManager trial = data;
    if (!trial.LoadPkgJson(*info)) return false;
    data = std::move(trial);
    return true;
}

PkgLoader::PkgLoader(const configJson& config, PkgFolders folders, DataManager& data, int abBucket,
                     std::string asideStamp)
    : config_(config),
      folders_(std::move(folders)),
      data_(data),
      asideStamp_(std::move(asideStamp)) {
    // Version 12 with bucket 1 gives "pkg/12/pkg_b.data". Without a package the path stays empty,
    // so each loading step asks HasPackage first. config_ and data_ are references, so both
    // objects must outlive the loader.
    if (config_.pkg) lpath_ = PkgLpath(config_.pkg->pkgver, abBucket);
}

std::string PkgLoader::CachePath() const {
    return eng::File::Join(folders_.persistentData, lpath_);
}

std::string PkgLoader::BuiltInPath() const {
    return eng::File::Join(folders_.streamingAssets,
                           "zh_" + globalData::inst().ResForder + "/" + lpath_);
}

std::string PkgLoader::DownloadUrl() const {
    const std::string& base = globalData::inst().resUrl();
    // An empty result tells the caller to make no request; joining anyway would yield "/pkg/...",
    // which looks like an address.
    return base.empty() ? std::string() : base + "/" + lpath_;
}

bool PkgLoader::TryCache() {
    if (!HasPackage()) return false;
    const std::string path = CachePath();
    // The version is part of the path, so a package cached for another version is simply not found
    // here, not refused.
    auto bytes = eng::File::ReadAll(path);
    if (!bytes) return false;  // nothing cached: silent, the download comes next
    if (ProcessPKG(*bytes, config_, data_)) {
        source_ = "cache";
        digest_ = eng::Crc64Hex(*bytes);
        return true;
    }
    // Renaming frees the cache path for the download while keeping the refused bytes. An empty
    // return means the file could not be moved.
    std::string aside = eng::File::MoveAside(path, asideStamp_);
    if (aside.empty())
        eng::Log::Error("cached package refused and cannot be moved aside: " + path);
    else
        eng::Log::Error("cached package refused, kept as " + aside);
    return false;
}

bool PkgLoader::OnDownload(const std::optional<eng::HttpResponse>& response) {
    if (!HasPackage()) return false;
    const bool inFile = response && !response->bodyFile.empty();
    if (!HttpSucceeded(response)) {
        eng::Log::Error(HttpErrorText(response) + ",json pkg local not found,URL下载失败了" +
                        DownloadUrl());
        // The streamed body is deleted on each failing way out, so no partial or refused download
        // stays behind.
        if (inFile) eng::File::Remove(response->bodyFile);
        return false;
    }
    std::optional<std::string> read;
    if (inFile) read = eng::File::ReadAll(response->bodyFile);
    // This binds to a temporary that lives until the function ends, so the bytes stay valid after
    // the file is renamed. An unreadable body file becomes empty bytes and is judged by ProcessPKG
    // like the rest.
    const std::string& bytes = inFile ? read.value_or(std::string()) : response->body;
    const std::string path = CachePath();
    if (!ProcessPKG(bytes, config_, data_)) {
        eng::Log::Error("downloaded package refused, not cached: " + DownloadUrl());
        if (inFile) eng::File::Remove(response->bodyFile);
        return false;
    }
    source_ = "network";
    digest_ = eng::Crc64Hex(bytes);
    bool cached = inFile ? eng::File::Rename(response->bodyFile, path)
                         : eng::File::WriteAtomic(path, response->body);
    // The tables are already loaded, so a failed cache write costs only the cached copy and the
    // result is still true.
    if (!cached) {
        eng::Log::Error("文件写入失败:" + path + " Error:cannot write the file");
        if (inFile) eng::File::Remove(response->bodyFile);
    }
    return true;
}

bool PkgLoader::TryBuiltIn() {
    if (!HasPackage()) return false;
    const std::string path = BuiltInPath();
    auto bytes = eng::File::ReadAll(path);
    if (!bytes) {
        eng::Log::Error("file not found,json pkg local not found,URL下载失败了" + path);
        return false;
    }
    // Set before the package is checked, so a built-in copy that is found but refused still
    // reports its source, with ok false.
    source_ = "built-in";
    bool ok = ProcessPKG(*bytes, config_, data_);
    if (ok) digest_ = eng::Crc64Hex(*bytes);
    eng::Log::Info("~~~加载了本地的PKG~~~");
    return ok;
}

namespace {
PkgLoadResult RunAll(
    const configJson& config, const PkgFolders& folders, DataManager& data,
    const std::function<std::optional<eng::HttpResponse>(const std::string&)>& fetch,
    int abBucket) {
    PkgLoader loader(config, folders, data, abBucket);
    if (!loader.HasPackage()) {
        eng::Log::Error("game.json没有pkg,无法选择PKG");
        return {};
    }
    if (loader.TryCache()) return {true, loader.source(), {}};
    std::string url = loader.DownloadUrl();
    std::optional<eng::HttpResponse> response;
    // With no address or no fetch function the response stays empty; OnDownload then logs the
    // failure and returns false, which leads on to the built-in copy.
    if (!url.empty() && fetch) response = fetch(url);
    if (loader.OnDownload(response)) return {true, loader.source(), {}};
    bool ok = loader.TryBuiltIn();
    return {ok, loader.source(), {}};
}
}  // namespace

PkgLoadResult LoadPkgWith(
    const configJson& config, const PkgFolders& folders, DataManager& data,
    const std::function<std::optional<eng::HttpResponse>(const std::string&)>& fetch,
    int abBucket) {
    // Must be created before RunAll: it remembers the log position at construction and returns
    // only the lines after it.
    LogCapture capture;
    PkgLoadResult result = RunAll(config, folders, data, fetch, abBucket);
    result.log = capture.Lines();
    return result;
}

}  // namespace ct
