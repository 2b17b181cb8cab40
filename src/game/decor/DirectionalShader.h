// The light that sweeps over a point just decorated. Its renderer shows the point's picture
// again, added over it as light; the sweep runs the property "_DirectionalGlowFadeFade" from -1
// to 160 (160: off), and the light rises and fades as the band passes.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace eng {
class SpriteRenderer;
}

namespace ct {

class DirectionalShader : public eng::Behaviour {
  public:
    static constexpr float kOff = 160;
    static constexpr float kStart = -1;

    void Awake() override;
    void Update() override;

    void SetRender(eng::SpriteRenderer* renderer);
    void SetSprite(const std::string& sprite);
    void PlayShaderFade(float seconds, std::function<void()> callback = {});

    // The property as the sweep has it now, and how strongly the overlay draws it (0..1).
    float fade() const { return fade_; }
    float Strength() const;
    bool playing() const { return duration_ > 0; }

  private:
    void Draw();
    eng::Ref<eng::SpriteRenderer> render_;
    float fade_ = kOff;
    float elapsed_ = 0, duration_ = 0;
    std::function<void()> callback_;
};

}  // namespace ct
