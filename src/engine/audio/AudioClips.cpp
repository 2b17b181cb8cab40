#include "engine/audio/AudioClips.h"

#include <nlohmann/json.hpp>

#include "engine/audio/SoundRecipe.h"
#include "engine/core/Log.h"
#include "engine/io/File.h"
#include "engine/scene/World.h"

namespace eng {

AudioClips& AudioClips::Of(World& world) { return world.Service<AudioClips>(); }

void AudioClips::Add(std::shared_ptr<AudioClip> clip) {
    if (!clip || clip->name.empty()) return;
    std::string name = clip->name;
    clips_[name] = std::move(clip);
}

std::shared_ptr<const AudioClip> AudioClips::Find(const std::string& name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

std::vector<std::string> AudioClips::Names() const {
    std::vector<std::string> out;
    for (auto& [n, c] : clips_) out.push_back(n);
    return out;
}

bool AudioClips::LoadRecipeText(const std::string& name, const std::string& text) {
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        Log::Error("sound recipe " + name + ": not valid JSON");
        return false;
    }
    std::string error;
    auto clip = SynthesizeRecipe(name, j, error);
    if (!clip) {
        Log::Error("sound recipe " + name + ": " + error);
        return false;
    }
    Add(std::move(clip));
    return true;
}

int AudioClips::LoadRecipes(const std::string& dir) {
    int n = 0;
    for (auto& f : File::List(dir)) {
        if (f.size() <= 5 || f.compare(f.size() - 5, 5, ".json") != 0) continue;
        auto text = File::ReadAll(File::Join(dir, f));
        if (text && LoadRecipeText(f.substr(0, f.size() - 5), *text)) ++n;
    }
    return n;
}

}  // namespace eng
