/*
 * Keeps preferences as a map of texts that is filled from a JSON file on the first read or change.
 * Changes only mark the map as dirty; Save writes it out and clears the mark. A damaged file is
 * renamed out of the way, and one that can be neither read nor renamed blocks saving until another
 * path is set.
 */
#include "engine/io/Preferences.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/File.h"
#include "engine/io/Json.h"
#include "engine/io/Paths.h"
#include "engine/scene/World.h"

namespace eng {

Preferences::~Preferences() {
    if (dirty_) Save();
}

void Preferences::SetFilePath(std::string path) {
    // Must come before the path changes, or the old values would be written to the new file.
    if (dirty_) Save();
    path_ = std::move(path);
    values_.clear();
    loaded_ = dirty_ = keepOffDisk_ = false;
}

const std::string& Preferences::filePath() {
    if (path_.empty()) {
        World* w = World::Current();
        // Resolved once and kept, so a folder set on Paths after this has no effect on the store.
        path_ =
            w ? w->Service<Paths>().PersistentFile(kFileName) : Paths().PersistentFile(kFileName);
    }
    return path_;
}

void Preferences::EnsureLoaded() {
    if (!loaded_) {
        // Set before loading, so a failed load is not tried again on each access.
        loaded_ = true;
        Load();
    }
}

void Preferences::Load() {
    const std::string& path = filePath();
    // No file is the normal first start: the store is empty and may be saved.
    if (!File::Exists(path)) return;
    auto text = File::ReadAll(path);
    if (!text) {
        Log::Error("cannot read preferences " + path + "; they will not be saved this run");
        keepOffDisk_ = true;
        return;
    }
    std::string error;
    auto doc = Json::Parse(*text, &error);
    if (!doc) return MoveAside(error);
    if (!doc->is_object()) return MoveAside("not a JSON object");
    for (auto it = doc->begin(); it != doc->end(); ++it) {
        // Hand-edited files may hold numbers or bools; keep them as the text they read as.
        values_[it.key()] = it->is_string() ? it->get<std::string>() : Json::Dump(*it);
    }
}

void Preferences::MoveAside(const std::string& reason) {
    World* w = World::Current();
    std::string stamp =
        (w ? w->deviceClock().Now() : DateTime::FromMillis(0)).ToString("yyyyMMdd-HHmmss");
    std::string aside = path_ + ".bad-" + stamp;
    // A taken name gets -1, -2 and so on, so that a file set aside earlier is not overwritten.
    // Without a World the stamp is the same each time, which makes this likely.
    for (int n = 1; File::Exists(aside); ++n)
        aside = path_ + ".bad-" + stamp + "-" + std::to_string(n);
    if (File::Rename(path_, aside)) {
        Log::Error("preferences " + path_ + " are corrupt (" + reason + "); moved to " + aside +
                   ", starting empty");
    } else {
        Log::Error("preferences " + path_ + " are corrupt (" + reason +
                   ") and cannot be moved aside; they will not be saved this run");
        keepOffDisk_ = true;
    }
}

std::string Preferences::GetString(std::string_view key, std::string_view def) {
    EnsureLoaded();
    auto it = values_.find(key);
    return it == values_.end() ? std::string(def) : it->second;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    EnsureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::string(value));
    } else if (it->second == value) {
        // Storing the same text again does not mark the store dirty and so causes no write.
        return;
    } else {
        it->second = std::string(value);
    }
    Changed();
}

int Preferences::GetInt(std::string_view key, int def) {
    EnsureLoaded();
    auto it = values_.find(key);
    // Wrapping the text as a JSON string brings in the tolerant reads: "3.9" gives 3 and "abc"
    // gives def.
    return it == values_.end() ? def : Json::ToInt(Json::Value(it->second), def);
}

void Preferences::SetInt(std::string_view key, int value) {
    SetString(key, std::to_string(value));
}

float Preferences::GetFloat(std::string_view key, float def) {
    EnsureLoaded();
    auto it = values_.find(key);
    return it == values_.end() ? def : Json::ToFloat(Json::Value(it->second), def);
}

void Preferences::SetFloat(std::string_view key, float value) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    // to_chars writes no terminating zero, so the length comes from its end pointer. Infinity and
    // NaN are stored as words that GetFloat refuses, giving def.
    SetString(key, std::string_view(buf, static_cast<size_t>(res.ptr - buf)));
}

bool Preferences::HasKey(std::string_view key) {
    EnsureLoaded();
    return values_.find(key) != values_.end();
}

void Preferences::DeleteKey(std::string_view key) {
    EnsureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    Changed();
}

void Preferences::DeleteAll() {
    EnsureLoaded();
    if (values_.empty()) return;
    values_.clear();
    Changed();
}

bool Preferences::Save() {
    if (!dirty_) return !keepOffDisk_;
    if (keepOffDisk_) {
        Log::Error("preferences not saved: " + filePath() + " could not be read");
        return false;
    }
    // Starts as an object so that an empty store is written as {}. A default value would be
    // written as null, which Load treats as corrupt.
    Json::Value doc = Json::Value::object();
    for (const auto& [k, v] : values_) doc[k] = v;
    if (!File::WriteAtomic(filePath(), Json::DumpPretty(doc) + "\n")) return false;
    // Reached only after a successful write; after a failed one the store stays dirty and a later
    // Save tries again.
    dirty_ = false;
    return true;
}

}  // namespace eng
