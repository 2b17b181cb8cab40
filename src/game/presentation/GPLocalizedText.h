// Interface elements that follow the device language: a text by key (with the language's
// font), and a picture chosen by language.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace ct {

class GPLocalizedText : public eng::Behaviour {
  public:
    std::string key;
    void Load(const nlohmann::json& fields) override;
    void Start() override;
    // Takes the key's text and the language's font (again after a change of language).
    void Apply();
};

class GPLocalizedImage : public eng::Behaviour {
  public:
    std::string cnImg, enImg;
    void Load(const nlohmann::json& fields) override;
    void Start() override;
};

}  // namespace ct
