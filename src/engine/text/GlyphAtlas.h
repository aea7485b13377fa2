#pragma once

#include <map>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/text/Font.h"

namespace engine {

/// The one texture that holds the glyphs of all fonts, each at the size it has on screen. Asking for a glyph
/// only reserves its place; pixels are made when a picture needs them. The texture is empty at (0, 0).
class GlyphAtlas {
 public:
  struct Cell {
    /// In pixels from the pen.
    Rect area;
    Rect uv;
  };

  static GlyphAtlas& Current();

  /// `growth` widens the outline on every side, in ems. A full atlas starts afresh, which spoils the cells
  /// that were handed out before: see `Use` and `emptied`.
  Cell Find(const Glyph& glyph, float pixelSize, float growth);

  /// Runs `build`, and again for as long as the atlas was emptied meanwhile, so that all its cells are good.
  void Use(auto build) {
    for (int round = 0, seen = -1; seen != generation && round < kMostRounds; ++round) {
      seen = generation;
      build();
    }
  }

  /// Draws the glyphs that are new since the last call.
  void Flush();
  Texture2D& GetTexture();

  /// Whoever keeps cells must ask for them again.
  Event<> emptied;

 private:
  static constexpr int kFirstSide = 1024;
  static constexpr int kMostRounds = 5;

  struct Key {
    FontFace* face;
    char32_t character;
    int pixelSize;
    int growthInQuarterPixels;

    auto operator<=>(const Key&) const = default;
  };

  /// A glyph's box, and the texel of its bottom left corner.
  struct Slot {
    GlyphBox box;
    int x = 0;
    int y = 0;
  };

  struct Shelf {
    int y = 0;
    int height = 0;
    int filled = 0;
  };

  bool Place(Slot& slot);
  void StartAfresh();
  void Paint(Bitmap& pixels, const Key& key, const Slot& slot);

  std::map<Key, Slot> slots;
  std::vector<Key> unpainted;
  std::vector<Shelf> shelves;
  int side = kFirstSide;
  int generation = 0;
  int lastEmptiedFrame = -1;
  /// Whether the next glyphs are painted on a blank bitmap rather than beside those the texture holds.
  bool startsBlank = true;
  Ref<Texture2D> texture;
};

}  // namespace engine
