/*
 * Keeps the window's size, place and fullscreen flag as separate integer keys of the preferences.
 * Load gives a placement within the bounds below or none at all.
 */
#include "frontend/WindowPlacement.h"

#include "engine/io/Preferences.h"

namespace fe {

namespace {
constexpr int kMinWidth = 320, kMinHeight = 180, kMaxSide = 16384;
}

std::optional<WindowPlacement> WindowPlacement::Load(eng::Preferences& prefs) {
    if (!prefs.HasKey(kWidth) || !prefs.HasKey(kHeight)) return std::nullopt;
    WindowPlacement p;
    p.width = prefs.GetInt(kWidth);
    p.height = prefs.GetInt(kHeight);
    if (p.width < kMinWidth || p.height < kMinHeight || p.width > kMaxSide || p.height > kMaxSide)
        return std::nullopt;
    // A position counts only with both keys; one alone leaves the window centred.
    if (prefs.HasKey(kX) && prefs.HasKey(kY)) {
        p.x = prefs.GetInt(kX);
        p.y = prefs.GetInt(kY);
    }
    p.fullscreen = prefs.GetInt(kFullscreen) != 0;
    return p;
}

void WindowPlacement::Save(eng::Preferences& prefs) const {
    prefs.SetInt(kWidth, width);
    prefs.SetInt(kHeight, height);
    if (x && y) {
        prefs.SetInt(kX, *x);
        prefs.SetInt(kY, *y);
    } else {
        // Otherwise the next Load would bring back an older position.
        prefs.DeleteKey(kX);
        prefs.DeleteKey(kY);
    }
    prefs.SetInt(kFullscreen, fullscreen ? 1 : 0);
}

}  // namespace fe
