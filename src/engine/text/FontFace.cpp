/*
 * Measures and draws the glyphs of one font file through SDL_ttf. The file is opened twice: one
 * handle stays at the measuring size and gives metrics and kerning in ems, and the other is opened
 * at the first drawing and resized on demand, so that drawing cannot disturb the measures. Metrics
 * are kept for the life of the face.
 */
#include "engine/text/FontFace.h"

#include <SDL2/SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>

#include "base/Errors.h"

namespace engine {
namespace {

/// The library answers in whole pixels, so glyphs are measured at a size where that loses nothing.
constexpr int kMeasuringSize = 1000;

template <auto release>
struct Releaser {
  void operator()(auto* resource) const { release(resource); }
};
using FontHandle = std::unique_ptr<TTF_Font, Releaser<TTF_CloseFont>>;
using SurfaceHandle = std::unique_ptr<SDL_Surface, Releaser<SDL_FreeSurface>>;

/// The library counts its users.
struct LibraryUse {
  LibraryUse() {
    if (TTF_Init() != 0) throw base::IoError(fmt::format("Cannot draw text: {}", TTF_GetError()));
  }
  // A copy would call TTF_Quit once more than TTF_Init was called.
  LibraryUse(const LibraryUse&) = delete;
  ~LibraryUse() { TTF_Quit(); }
};

FontHandle Open(const std::string& file) {
  FontHandle font(TTF_OpenFont(file.c_str(), kMeasuringSize));
  if (!font) throw base::IoError(fmt::format("Cannot read the font {}: {}", file, TTF_GetError()));
  // Hinting bends outlines to the pixel grid of one size, but these measures must scale to every
  // size.
  TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
  return font;
}

float ToEms(int pixels) { return static_cast<float>(pixels) / kMeasuringSize; }

}  // namespace

struct FontFace::Backend {
  explicit Backend(const std::string& file) : file(file), measuring(Open(file)) {}

  TTF_Font* Drawing(int pixelSize) {
    if (!drawing) drawing = Open(file);
    if (drawingSize != pixelSize) TTF_SetFontSize(drawing.get(), drawingSize = pixelSize);
    return drawing.get();
  }

  // Declared first, so that the library starts before the fonts are opened and is released after
  // they are closed.
  LibraryUse library;
  std::string file;
  FontHandle measuring;
  FontHandle drawing;
  int drawingSize = kMeasuringSize;
};

FontFace::FontFace(const std::string& file) : backend(std::make_unique<Backend>(file)) {}

FontFace::~FontFace() = default;

const GlyphMetrics* FontFace::Find(char32_t character) {
  // A missing character leaves a null entry, so the library is asked only once for each character,
  // found or not.
  const auto [entry, isNew] = glyphs.try_emplace(character);
  if (!isNew) return entry->second.get();

  TTF_Font* font = backend->measuring.get();
  int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
  if (TTF_GlyphIsProvided32(font, character) &&
      TTF_GlyphMetrics32(font, character, &left, &right, &bottom, &top, &advance) == 0) {
    entry->second = std::make_unique<GlyphMetrics>(
        GlyphMetrics{ToEms(advance), ToEms(left), ToEms(right), ToEms(bottom), ToEms(top)});
  }
  return entry->second.get();
}

float FontFace::Kerning(char32_t left, char32_t right) {
  constexpr char32_t kFirstUnkerned = 0x2e80;  // Ideographs and syllables stand on a fixed grid.
  if (left == U' ' || right == U' ' || left >= kFirstUnkerned || right >= kFirstUnkerned) return 0;
  return ToEms(TTF_GetFontKerningSizeGlyphs32(backend->measuring.get(), left, right));
}

void FontFace::Rasterize(char32_t character, int pixelSize, const GlyphBox& box,
                         std::span<std::uint8_t> coverage) {
  // Cleared first, so that a glyph that cannot be drawn comes out empty.
  std::ranges::fill(coverage, 0);
  TTF_Font* font = backend->Drawing(pixelSize);
  int left = 0, top = 0;
  if (TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr) != 0) return;
  const SurfaceHandle picture(
      TTF_RenderGlyph32_Shaded(font, character, {255, 255, 255, 255}, {0, 0, 0, 255}));
  if (!picture) return;

  // The picture is one line of text, grown where the glyph reaches beyond the pen or the ascent.
  const int penColumn = std::max(0, -left);
  // With an ascent of 20 and a glyph top of 23, the baseline lies at row 23 of the picture.
  const int baselineRow = std::max(TTF_FontAscent(font), top);
  const auto* pixels = static_cast<const std::uint8_t*>(picture->pixels);
  for (int y = 0; y < box.height; ++y) {
    // With the baseline at row 20 and a box top of 16, the box starts at row 4. The box may reach
    // beyond the picture, and pixels there stay 0.
    const int row = baselineRow - box.top + y;
    if (row < 0 || row >= picture->h) continue;
    for (int x = 0; x < box.width; ++x) {
      const int column = penColumn + box.left + x;
      if (column >= 0 && column < picture->w)
        coverage[y * box.width + x] = pixels[row * picture->pitch + column];
    }
  }
}

}  // namespace engine
