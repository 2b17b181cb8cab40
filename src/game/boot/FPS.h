// Developer aid: the frame rate, quality level and server-anchored clock in red at the top
// left of the screen. Does nothing unless the developer mode is on.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace ct {

class FPS : public eng::Behaviour {
  public:
    bool showFps = true;
    float updateInterval = 0.5f;  // seconds between rate readings

    void Load(const nlohmann::json& fields) override;
    void Start() override;
    void Update() override;

    float shownRate() const { return fps_; }
    // "FPS:{rate} , Quality:{level} , t:{time type},{server date-time} ".
    const std::string& text() const { return text_; }

  private:
    bool Active() const;
    void Build();
    void RefreshText();

    bool built_ = false;

    double accum_ = 0;
    int frames_ = 0;
    double timeLeft_ = 0;
    double nextClockRefresh_ = 0;
    float fps_ = 0;
    std::string timePart_;
    std::string text_;
    eng::Ref<eng::Text> label_;
};

}  // namespace ct
