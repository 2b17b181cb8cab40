// The World's audio clips by name: the sounds and music the game plays are looked up here.
// Recipes from a folder are read when loaded and synthesised when a clip first plays.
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
    // Reads every <name>.json recipe of the folder and adds every <name>.wav. A bad file
    // is logged and skipped.
    // Returns how many clips were added.
    int LoadFolder(const std::string& dir);
    // One recipe from its JSON text; false (and a log line) when it is malformed.
    bool LoadRecipeText(const std::string& name, const std::string& text);
    // A PCM WAV file the device decodes; its length comes from the header. False (and a log
    // line) when it is not a readable PCM WAV.
    bool AddWavFile(const std::string& name, const std::string& path);

  private:
    std::map<std::string, std::shared_ptr<const AudioClip>> clips_;
};

}  // namespace eng
