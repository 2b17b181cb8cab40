/*
 * Loads the tables from the first source that yields a package: cache, download or built-in copy.
 * Each step returns an optional result in which none means "try the next source" and a value, even
 * false, ends the search. LoadPkgWith runs the steps in that order with a synchronous fetch; a
 * caller driving PkgLoader itself must keep the same order. Every source passes its bytes to
 * ProcessPKG, which touches the tables only after the package has been unpacked and its version
 * matched.
 */
#include "game/config/PkgLoader.h"

#include "engine/core/Log.h"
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
    // A configuration without a package counts as version 0. The comparison is for equality, so a
    // newer package is refused just like an older one, and before any table is filled.
    const int want = config.pkg ? config.pkg->pkgver : 0;
    if (info->pkgver != want) {
        eng::Log::Error("Pkg版本出现问题,包里的版本和game.json版本不符,pkg:" +
                        std::to_string(info->pkgver) + ",game.json:" + std::to_string(want));
        return false;
    }
    return data.LoadPkgJson(*info);
}

// The configuration and the tables are held by reference and must outlive the loader. The relative
// path is fixed here once, so the cache, the address and the built-in copy agree on version and
// bucket; for version 12 and bucket 1 it is "pkg/12/pkg_b.data".
PkgLoader::PkgLoader(const configJson& config, PkgFolders folders, DataManager& data, int abBucket)
    : config_(config), folders_(std::move(folders)), data_(data) {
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
    return base.empty() ? std::string() : base + "/" + lpath_;
}

std::optional<bool> PkgLoader::TryCache() {
    if (!HasPackage()) return std::nullopt;
    auto bytes = eng::File::ReadAll(CachePath());
    if (!bytes) return std::nullopt;  // nothing cached: silent, the download comes next
    // Set before processing, so the source is also known for a cached package that is then
    // refused.
    source_ = "cache";
    return ProcessPKG(*bytes, config_, data_);
}

std::optional<bool> PkgLoader::OnDownload(const std::optional<eng::HttpResponse>& response) {
    if (!HasPackage()) return std::nullopt;
    // Covers both a failed request and none made at all; returning none sends the caller to the
    // built-in copy.
    if (!HttpSucceeded(response)) {
        eng::Log::Error(HttpErrorText(response) + ",json pkg local not found,URL下载失败了" +
                        DownloadUrl());
        return std::nullopt;
    }
    source_ = "network";
    bool ok = ProcessPKG(response->body, config_, data_);
    const std::string path = CachePath();
    // A failed write is only logged, because the tables were filled from the bytes in memory and
    // the result does not depend on the cache.
    if (!eng::File::WriteAtomic(path, response->body))
        eng::Log::Error("文件写入失败:" + path + " Error:cannot write the file");
    return ok;
}

bool PkgLoader::TryBuiltIn() {
    if (!HasPackage()) return false;
    const std::string path = BuiltInPath();
    auto bytes = eng::File::ReadAll(path);
    if (!bytes) {
        eng::Log::Error("file not found,json pkg local not found,URL下载失败了" + path);
        return false;
    }
    source_ = "built-in";
    bool ok = ProcessPKG(*bytes, config_, data_);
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
    // The condition tests whether there is an answer, not whether it is true: a refused cached
    // package returns ok = false here without a download.
    if (auto cached = loader.TryCache()) return {*cached, loader.source(), {}};
    std::string url = loader.DownloadUrl();
    std::optional<eng::HttpResponse> response;
    // Without an address or a fetch function the response stays empty, which OnDownload treats as
    // a failed download.
    if (!url.empty() && fetch) response = fetch(url);
    if (auto downloaded = loader.OnDownload(response)) return {*downloaded, loader.source(), {}};
    bool ok = loader.TryBuiltIn();
    return {ok, loader.source(), {}};
}
}  // namespace

PkgLoadResult LoadPkgWith(
    const configJson& config, const PkgFolders& folders, DataManager& data,
    const std::function<std::optional<eng::HttpResponse>(const std::string&)>& fetch,
    int abBucket) {
    // Must be created before the steps run, as it collects only lines logged from this point on.
    LogCapture capture;
    PkgLoadResult result = RunAll(config, folders, data, fetch, abBucket);
    result.log = capture.Lines();
    return result;
}

}  // namespace ct
