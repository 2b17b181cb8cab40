// Sprite atlas metadata as the atlas baker writes it: sprite name -> rectangle in the atlas
// image, pivot and size in world units. The front end pairs it with the image's texture.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

struct SpriteFrame {
    std::string name;
    int x = 0, y = 0, w = 0, h = 0;  // pixels in the atlas image, y from the image's top
    Vec2 pivot{0.5f, 0.5f};          // 0..1 from the sprite's lower-left corner
    Vec2 size;                       // world units
    float border[4] = {0, 0, 0, 0};  // nine-slice insets in art px: left, bottom, right, top
    bool sliced() const { return border[0] + border[1] + border[2] + border[3] > 0; }
};

struct SpriteAtlas {
    std::string name;
    std::string image;  // file name beside the JSON
    int width = 0, height = 0;
    float pixelsPerUnit = 100;
    std::map<std::string, SpriteFrame> sprites;

    const SpriteFrame* Find(const std::string& sprite) const;
    // nullopt (and a log line) when the text is not atlas metadata.
    static std::optional<SpriteAtlas> Parse(const std::string& json, const std::string& where);
    static std::optional<SpriteAtlas> Load(const std::string& path);
    // Every <atlas>.json of a folder, sorted by name.
    static std::vector<SpriteAtlas> LoadFolder(const std::string& dir);
};

class World;

// Every atlas a World knows, by sprite name: sizes and pivots for headless runs (bounds, hit
// areas, native sizes) and for the content check. A later atlas wins a name both hold.
// A folder's files are read at the first look-up, not when it is named: a start that never
// asks for a sprite's size reads none of them.
class SpriteAtlases {
  public:
    static SpriteAtlases& Of(World& world);

    void Add(SpriteAtlas atlas);
    // Names every <atlas>.json of the folder (read at the first look-up); returns how many.
    int LoadFolder(const std::string& dir);
    const SpriteFrame* Find(const std::string& sprite) const;
    bool Has(const std::string& sprite) const { return Find(sprite) != nullptr; }
    const std::vector<SpriteAtlas>& atlases() const;

  private:
    void ReadPending() const;
    mutable std::vector<SpriteAtlas> atlases_;
    mutable std::vector<std::string> pending_;  // files named, in order, not yet read
};

}  // namespace eng
