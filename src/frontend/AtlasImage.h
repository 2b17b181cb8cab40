// An atlas image read row by row and shrunk while it is read, so a window holds each atlas at
// the size it draws it and never the whole full-size picture: libpng hands over one row at a
// time, an area filter (over premultiplied colour, so transparent texels add no dark fringe)
// folds the rows into the smaller image, and finished rows go to the caller in strips.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace fe {

// Rows [y, y + rows) of the scaled image, RGBA (straight alpha), `width` texels a row.
using AtlasStrip = std::function<void(int y, int rows, const uint8_t* rgba)>;

// Scaled width or height: a size times a scale, rounded to whole texels (at least 1).
int ScaledExtent(int extent, float scale);

// Reads the PNG at path, shrunk by scale (0 < scale <= 1; 1 copies the rows), and hands the
// scaled image to `size` once (before any strip: its scaled width and height) and then to
// `strip` top to bottom. False with the reason when the file is not a readable PNG.
bool ReadAtlasImage(const std::string& path, float scale,
                    const std::function<bool(int width, int height)>& size, const AtlasStrip& strip,
                    std::string& error);

}  // namespace fe
