// The key-value preference store of one World (the player's language choice and the like):
// every value is kept as text, with number getters and setters on top. A per-World service:
// world.Service<eng::Preferences>(). Read from disk on first use; Save() writes the whole
// store atomically, and unsaved changes are written when the World ends.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace eng {

class Preferences {
  public:
    static constexpr std::string_view kFileName = "prefs.json";

    Preferences() = default;
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // Unset, the store is <persistent data>/prefs.json of the World current at first use.
    // Setting it forgets what was loaded (unsaved changes are written first).
    void SetFilePath(std::string path);
    const std::string& filePath();

    std::string GetString(std::string_view key, std::string_view def = {});
    void SetString(std::string_view key, std::string_view value);
    // A text that is no number gives def; fractions are cut toward zero.
    int GetInt(std::string_view key, int def = 0);
    void SetInt(std::string_view key, int value);
    float GetFloat(std::string_view key, float def = 0);
    void SetFloat(std::string_view key, float value);  // shortest text that reads back exactly
    bool HasKey(std::string_view key);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the store when it changed since it was read or last saved. True when the file on
    // disk holds what is in memory.
    bool Save();

  private:
    void EnsureLoaded();
    void Load();
    void MoveAside(const std::string& reason);
    void Changed() { dirty_ = true; }

    std::map<std::string, std::string, std::less<>> values_;
    std::string path_;
    bool loaded_ = false;
    bool dirty_ = false;
    // The file on disk could be neither read nor moved aside: never write over it.
    bool keepOffDisk_ = false;
};

}  // namespace eng
