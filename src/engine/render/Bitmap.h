#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

/// Pixels in memory. Like texture and screen coordinates, rows count from the bottom.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<Color32> pixels;

  Bitmap() = default;
  Bitmap(int width, int height, Color32 fill = {});

  /// Reads a PNG or JPEG file's bytes. Throws `FormatError`.
  static Bitmap Decode(std::string_view bytes);
  /// Draws an SVG document, scaled evenly to the given size. Throws `FormatError`.
  static Bitmap Rasterize(std::string_view svg, int width, int height);
  std::string EncodePng() const;

  Color32& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  Color32 At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

}  // namespace engine
