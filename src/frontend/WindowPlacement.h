// Where the window was and how big, kept in the preferences between runs, as a desktop game
// is expected to: the windowed size and position, and whether it was fullscreen.
#pragma once

#include <optional>

namespace eng {
class Preferences;
}

namespace fe {

struct WindowPlacement {
    int width = 0, height = 0;  // the windowed size (kept while fullscreen)
    std::optional<int> x, y;    // the windowed position; none: centred
    bool fullscreen = false;

    static constexpr const char* kWidth = "window.width";
    static constexpr const char* kHeight = "window.height";
    static constexpr const char* kX = "window.x";
    static constexpr const char* kY = "window.y";
    static constexpr const char* kFullscreen = "window.fullscreen";

    // The placement saved last time; none when nothing usable was saved (sizes below the
    // window's minimum or above any screen are dropped with the rest).
    static std::optional<WindowPlacement> Load(eng::Preferences& prefs);
    void Save(eng::Preferences& prefs) const;
};

}  // namespace fe
