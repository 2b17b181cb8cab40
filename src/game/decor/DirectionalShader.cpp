/*
 * Plays a timed sweep of light by tinting a sprite renderer. PlayShaderFade sets up the run,
 * Update moves the fade value from kStart to kOff, and Draw turns it into alpha through Strength.
 */
#include "game/decor/DirectionalShader.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"

namespace ct {

namespace {
// How bright the overlay gets at the band's middle.
constexpr float kPeakAlpha = 0.8f;
}  // namespace

void DirectionalShader::Awake() {
    if (!render_) SetRender(node().GetComponent<eng::SpriteRenderer>());
    fade_ = kOff;
    Draw();
}

void DirectionalShader::SetRender(eng::SpriteRenderer* renderer) {
    render_ = renderer;
    Draw();
}

void DirectionalShader::SetSprite(const std::string& sprite) {
    fade_ = kOff;
    if (eng::SpriteRenderer* r = render_.get()) r->sprite = sprite;
    Draw();
}

void DirectionalShader::PlayShaderFade(float seconds, std::function<void()> callback) {
    fade_ = kStart;
    elapsed_ = 0;
    // The lower limit keeps duration_ above zero, which marks a running sweep and is the divisor
    // in Update.
    duration_ = std::max(seconds, 1e-3f);
    callback_ = std::move(callback);
    Draw();
}

float DirectionalShader::Strength() const {
    if (fade_ >= kOff || fade_ <= kStart) return 0;
    // The band crosses the picture: it lights up, peaks half way and is gone at the end.
    const float t = (fade_ - kStart) / (kOff - kStart);
    // Half way, at a fade of 79.5, t is 0.5 and the strength 1, so Draw sets an alpha of 0.8.
    return std::sin(t * 3.14159265f);
}

void DirectionalShader::Draw() {
    if (eng::SpriteRenderer* r = render_.get())
        r->color = {1.0f, 0.97f, 0.8f, kPeakAlpha * Strength()};
}

void DirectionalShader::Update() {
    if (duration_ <= 0) return;
    elapsed_ += world().clock().deltaTime();
    const float t = std::min(1.0f, elapsed_ / duration_);
    fade_ = kStart + (kOff - kStart) * t;
    Draw();
    if (t < 1) return;
    // The sweep is marked finished before the callback runs, so the callback can start another
    // one.
    duration_ = 0;
    if (auto cb = std::move(callback_)) cb();
}

}  // namespace ct
