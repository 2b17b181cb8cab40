// The World's audio clips by name: the sounds and music the game plays are looked up here.
// Recipes from a folder are synthesised once when loaded.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace eng {

class World;

class AudioClips {
public:
    static AudioClips& Of(World& world);

    void Add(std::shared_ptr<AudioClip> clip);
    // nullptr when there is no clip of that name.
    std::shared_ptr<const AudioClip> Find(const std::string& name) const;
    bool Has(const std::string& name) const { return clips_.count(name) != 0; }
    std::vector<std::string> Names() const;
    // Synthesises every <name>.json recipe of the folder. A bad recipe is logged and skipped.
    // Returns how many clips were added.
    int LoadRecipes(const std::string& dir);
    // One recipe from its JSON text; false (and a log line) when it is malformed.
    bool LoadRecipeText(const std::string& name, const std::string& text);

private:
    std::map<std::string, std::shared_ptr<const AudioClip>> clips_;
};

}  // namespace eng
