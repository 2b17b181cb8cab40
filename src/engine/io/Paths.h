// The two folders a World reads and writes: persistent data (saves, preferences, caches) and
// the read-only streaming assets (built-in configuration, package, atlases). A per-World
// service: world.Service<eng::Paths>(). The program's --data-dir and --assets flags call the
// setters before anything is read.
#pragma once

#include <string>
#include <string_view>

namespace eng {

class Paths {
  public:
    static constexpr std::string_view kAppFolder = "countertop";

    Paths();  // both folders at their defaults

    const std::string& persistentDataPath() const { return persistent_; }
    const std::string& streamingAssetsPath() const { return streaming_; }
    void SetPersistentDataPath(std::string dir);   // "" restores the default
    void SetStreamingAssetsPath(std::string dir);  // "" restores the default

    // relative joined under the folder ("gamedb/user.json", "builtin/game.json").
    std::string PersistentFile(std::string_view relative) const;
    std::string StreamingAsset(std::string_view relative) const;

    // $XDG_DATA_HOME/countertop when XDG_DATA_HOME is an absolute path (the XDG rule), else
    // $HOME/.local/share/countertop (the account's home folder when HOME is unset).
    static std::string DefaultPersistentDataPath();
    // The installed assets folder as seen from this program's own folder (<prefix>/bin ->
    // <prefix>/share/countertop) when it exists, else the build tree's assets folder.
    static std::string DefaultStreamingAssetsPath();

  private:
    std::string persistent_;
    std::string streaming_;
};

}  // namespace eng
