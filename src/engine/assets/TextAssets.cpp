/*
 * Looks a text up by name, first among the texts held in memory, then as a file in the folder, one
 * extension after another. Load and Exists search in the same order. File text is not kept, so a
 * changed file shows at the next Load.
 */
#include "engine/assets/TextAssets.h"

#include "engine/core/Log.h"
#include "engine/io/File.h"
#include "engine/io/Paths.h"
#include "engine/scene/World.h"

namespace eng {

namespace {

constexpr std::string_view kExtensions[] = {".json", ".txt"};

// A name is one plain file name: it never reaches outside the folder.
bool ValidName(std::string_view name) {
    // The test of the first character also refuses "..". A NUL inside a name would end the path
    // early in C file calls.
    return !name.empty() && name.front() != '.' && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

}  // namespace

std::string TextAssets::folder() const {
    if (!folder_.empty()) return folder_;
    World* w = World::Current();
    // With no current World a temporary Paths answers. The result is not stored, so a later World
    // is picked up.
    return w ? w->Service<Paths>().StreamingAsset(kFolder) : Paths().StreamingAsset(kFolder);
}

std::optional<std::string> TextAssets::FileOf(std::string_view name) const {
    if (!ValidName(name)) return std::nullopt;
    std::string dir = folder();
    for (std::string_view ext : kExtensions) {
        std::string path = File::Join(dir, std::string(name) + std::string(ext));
        // A directory called name.json is passed over and the next extension still gets its turn.
        if (File::Exists(path) && !File::IsDirectory(path)) return path;
    }
    return std::nullopt;
}

std::optional<std::string> TextAssets::Load(std::string_view name) const {
    // ValidName is not applied to names in memory, so a registered name may hold a slash.
    if (auto it = memory_.find(name); it != memory_.end()) return it->second;
    auto path = FileOf(name);
    if (!path) {
        Log::Error("built-in asset \"" + std::string(name) + "\" not found in " + folder());
        return std::nullopt;
    }
    auto text = File::ReadAll(*path);
    if (!text) Log::Error("cannot read built-in asset " + *path);
    return text;
}

bool TextAssets::Exists(std::string_view name) const {
    return memory_.find(name) != memory_.end() || FileOf(name).has_value();
}

void TextAssets::Register(std::string name, std::string text) {
    memory_[std::move(name)] = std::move(text);
}

void TextAssets::Unregister(std::string_view name) {
    if (auto it = memory_.find(name); it != memory_.end()) memory_.erase(it);
}

}  // namespace eng
