// What the engine asks the front end while laying out the interface: text widths and line
// heights from the font that draws them (SDL_ttf), sprite sizes from the atlases, so that the
// layout matches what is drawn.
#pragma once

namespace eng {
class World;
}

namespace fe {

class TextCache;

// Installs the font's measurer (when a font was found) and the atlas sprite sizes. The
// measurer uses `text` until RemoveEngineHooks.
void InstallEngineHooks(eng::World& world, TextCache& text);
// Back to the engine's own measurer (the window is going away).
void RemoveEngineHooks(eng::World& world);

}  // namespace fe
