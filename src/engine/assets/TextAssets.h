// Built-in text assets by name ("game", "foodSpriteName", "gp"): the copies shipped in the
// streaming-assets folder, as <streaming assets>/builtin/<name>.json or, failing that,
// <name>.txt. Texts registered from memory (tests, tools) win over files. A per-World
// service: world.Service<eng::TextAssets>().
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class TextAssets {
  public:
    static constexpr std::string_view kFolder = "builtin";

    // The asset's text; none and a log line when there is no such asset or it cannot be read.
    std::optional<std::string> Load(std::string_view name) const;
    bool Exists(std::string_view name) const;

    void Register(std::string name, std::string text);
    void Unregister(std::string_view name);

    // Unset, the folder is <streaming assets>/builtin of the World current at each lookup.
    void SetFolder(std::string dir) { folder_ = std::move(dir); }
    std::string folder() const;

  private:
    std::optional<std::string> FileOf(std::string_view name) const;

    std::map<std::string, std::string, std::less<>> memory_;
    std::string folder_;
};

}  // namespace eng
