#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>

namespace engine {

/// The outline of one glyph, in ems from the pen on the baseline, y up.
struct GlyphMetrics {
  float advance = 0;
  float left = 0;
  float right = 0;
  float bottom = 0;
  float top = 0;

  bool HasInk() const { return right > left && top > bottom; }
};

/// A block of whole pixels around the pen, y up.
struct GlyphBox {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

/// One font file. Its measures are unhinted, so that a text has the same shape at every size.
class FontFace {
 public:
  /// Throws when the file cannot be read as a font.
  explicit FontFace(const std::string& file);
  ~FontFace();

  /// Null when the face lacks the character.
  const GlyphMetrics* Find(char32_t character);

  /// The correction of the advance between two characters, in ems.
  float Kerning(char32_t left, char32_t right);

  /// Writes the coverage of the pixels of `box`, top row first, for an em of `pixelSize` pixels.
  void Rasterize(char32_t character, int pixelSize, const GlyphBox& box, std::span<std::uint8_t> coverage);

 private:
  struct Backend;

  std::unique_ptr<Backend> backend;
  std::unordered_map<char32_t, std::unique_ptr<GlyphMetrics>> glyphs;
};

}  // namespace engine
