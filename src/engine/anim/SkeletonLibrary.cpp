/*
 * Hands out parsed skeletons by name from one cache, filled from text or, at the first lookup,
 * from the folder. Both ways go through ParseSkeletonData, which logs its own faults. A failed
 * lookup leaves a null entry behind, so an entry alone does not mean there is data.
 */
#include "engine/anim/SkeletonLibrary.h"

#include "engine/assets/ArtAudit.h"
#include "engine/core/Log.h"
#include "engine/io/File.h"

namespace eng {

bool SkeletonLibrary::AddFromText(std::string_view name, std::string_view json) {
    auto data = ParseSkeletonData(json, name);
    if (!data) return false;
    // This also replaces a remembered failure. Holders of the earlier data keep it through their
    // shared pointers.
    cache_[std::string(name)] = std::move(data);
    return true;
}

std::shared_ptr<const SkeletonData> SkeletonLibrary::Get(std::string_view name) {
    auto it = cache_.find(name);
    if (it != cache_.end()) return it->second;
    std::shared_ptr<const SkeletonData> data;
    std::string path = File::Join(folder_, std::string(name) + ".json");
    if (auto text = folder_.empty() ? std::nullopt : File::ReadAll(path)) {
        data = ParseSkeletonData(*text, name);
    } else {
        Log::Error("Skeleton data \"" + std::string(name) + "\" not found (" + path + ")");
        if (ArtAudit* audit = ArtAudit::Current()) audit->MissingSkeleton(name);
    }
    // A failure is remembered too, so a missing file is reported once, not every frame.
    cache_.emplace(std::string(name), data);
    return data;
}

bool SkeletonLibrary::Has(std::string_view name) const {
    auto it = cache_.find(name);
    // Reads no file, so a name not yet asked for counts as absent.
    return it != cache_.end() && it->second;
}

}  // namespace eng
