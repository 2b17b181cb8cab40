/*
 * Works out the data and assets folders from the environment, the account record and the place of
 * the running executable. The constructor fills both strings and each setter replaces one; file
 * paths are joined from the current string at every call, so a path built before a setter ran
 * still names the old folder.
 */
#include "engine/io/Paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/io/File.h"

// Where the install puts the assets, seen from the installed executable's folder (the build
// sets it from the install layout).
#ifndef CT_ASSETS_FROM_BINDIR
#define CT_ASSETS_FROM_BINDIR "../share/countertop"
#endif

namespace eng {

namespace {

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

std::string HomeFolder() {
    std::string home = Env("HOME");
    if (!home.empty()) return home;
    // An empty HOME is treated like an unset one; the working directory is the last resort.
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return ".";
}

std::string Under(const std::string& dir, std::string_view relative) {
    return File::Join(dir, std::string(relative));
}

}  // namespace

Paths::Paths()
    : persistent_(DefaultPersistentDataPath()), streaming_(DefaultStreamingAssetsPath()) {}

void Paths::SetPersistentDataPath(std::string dir) {
    persistent_ = dir.empty() ? DefaultPersistentDataPath() : std::move(dir);
}

void Paths::SetStreamingAssetsPath(std::string dir) {
    streaming_ = dir.empty() ? DefaultStreamingAssetsPath() : std::move(dir);
}

std::string Paths::PersistentFile(std::string_view relative) const {
    return Under(persistent_, relative);
}

std::string Paths::StreamingAsset(std::string_view relative) const {
    return Under(streaming_, relative);
}

std::string Paths::DefaultPersistentDataPath() {
    std::string xdg = Env("XDG_DATA_HOME");
    // A relative value would shift with the working directory, so it is ignored.
    std::string base =
        !xdg.empty() && xdg.front() == '/' ? xdg : File::Join(HomeFolder(), ".local/share");
    return File::Join(base, std::string(kAppFolder));
}

std::string Paths::DefaultStreamingAssetsPath() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // With the fallback layout, /usr/bin/app gives /usr/bin/../share/countertop, normalized to
        // /usr/share/countertop. The error-code overloads keep a failed lookup from throwing, and
        // the build folder is used instead.
        auto share = (exe.parent_path() / CT_ASSETS_FROM_BINDIR).lexically_normal();
        if (std::filesystem::is_directory(share, ec)) return share.string();
    }
    return CT_BUILD_ASSETS_DIR;
}

}  // namespace eng
