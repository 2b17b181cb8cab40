/*
 * Turns atlas JSON into sprite rectangles with pivots and world sizes, and answers look-ups by
 * sprite name across the atlases of a World. Loading a folder into the World's store only queues
 * paths; adding an atlas, searching or listing first drains that queue, so atlases stay in the
 * order they were named. Searches run from the newest atlas back. A queued file that fails to load
 * is dropped and not tried again.
 */
#include "engine/assets/SpriteAtlas.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/File.h"
#include "engine/io/Json.h"
#include "engine/scene/World.h"

namespace eng {

const SpriteFrame* SpriteAtlas::Find(const std::string& sprite) const {
    auto it = sprites.find(sprite);
    return it == sprites.end() ? nullptr : &it->second;
}

std::optional<SpriteAtlas> SpriteAtlas::Parse(const std::string& text, const std::string& where) {
    auto j = Json::ParseOrDiscarded(text);
    if (!j.is_object() || !j.contains("sprites") || !j["sprites"].is_object()) {
        Log::Error("atlas " + where + ": not atlas metadata");
        return std::nullopt;
    }
    try {
        SpriteAtlas a;
        a.name = j.value("atlas", "");
        // The fallback needs the name read just above: an atlas called "ui" with no image entry
        // gets "ui.png".
        a.image = j.value("image", a.name + ".png");
        a.width = j.value("width", 0);
        a.height = j.value("height", 0);
        a.pixelsPerUnit = j.value("pixelsPerUnit", 100.0f);
        for (auto& [name, s] : j["sprites"].items()) {
            SpriteFrame f;
            f.name = name;
            // The rectangle is required: at() throws on a missing key and the catch below rejects
            // the whole atlas. A pivot or border of the wrong shape merely keeps its default.
            f.x = s.at("x").get<int>();
            f.y = s.at("y").get<int>();
            f.w = s.at("w").get<int>();
            f.h = s.at("h").get<int>();
            if (auto p = s.find("pivot"); p != s.end() && p->is_array() && p->size() == 2)
                f.pivot = {(*p)[0].get<float>(), (*p)[1].get<float>()};
            // Float division: 50 px at 100 pixels per unit gives 0.5 world units.
            f.size = {f.w / a.pixelsPerUnit, f.h / a.pixelsPerUnit};
            if (auto b = s.find("border"); b != s.end() && b->is_array() && b->size() == 4)
                for (int i = 0; i < 4; ++i) f.border[i] = (*b)[i].get<float>();
            a.sprites.emplace(name, f);
        }
        return a;
    } catch (const nlohmann::json::exception& e) {
        Log::Error("atlas " + where + ": bad sprite entry: " + e.what());
        return std::nullopt;
    }
}

std::optional<SpriteAtlas> SpriteAtlas::Load(const std::string& path) {
    auto text = File::ReadAll(path);
    if (!text) return std::nullopt;
    return Parse(*text, path);
}

std::vector<SpriteAtlas> SpriteAtlas::LoadFolder(const std::string& dir) {
    std::vector<SpriteAtlas> out;
    for (auto& f : File::List(dir)) {
        if (f.size() <= 5 || f.compare(f.size() - 5, 5, ".json") != 0) continue;
        if (auto a = Load(File::Join(dir, f))) out.push_back(std::move(*a));
    }
    return out;
}

SpriteAtlases& SpriteAtlases::Of(World& world) {
    return world.Service<SpriteAtlases>();
}

void SpriteAtlases::Add(SpriteAtlas atlas) {
    ReadPending();  // an atlas added later wins over the folders named before it
    atlases_.push_back(std::move(atlas));
}

// Counts files by extension before any is parsed, so the result can be higher than the number of
// atlases that end up loaded.
int SpriteAtlases::LoadFolder(const std::string& dir) {
    int n = 0;
    for (auto& f : File::List(dir)) {
        if (f.size() <= 5 || f.compare(f.size() - 5, 5, ".json") != 0) continue;
        pending_.push_back(File::Join(dir, f));
        ++n;
    }
    return n;
}

void SpriteAtlases::ReadPending() const {
    if (pending_.empty()) return;
    // The queue is taken whole before reading; clear() then makes it surely empty, as a moved-from
    // vector's content is unspecified.
    std::vector<std::string> files = std::move(pending_);
    pending_.clear();
    for (const std::string& path : files)
        if (auto a = SpriteAtlas::Load(path)) atlases_.push_back(std::move(*a));
}

const std::vector<SpriteAtlas>& SpriteAtlases::atlases() const {
    ReadPending();
    return atlases_;
}

const SpriteFrame* SpriteAtlases::Find(const std::string& sprite) const {
    ReadPending();
    for (auto it = atlases_.rbegin(); it != atlases_.rend(); ++it)
        if (const SpriteFrame* f = it->Find(sprite)) return f;
    return nullptr;
}

}  // namespace eng
