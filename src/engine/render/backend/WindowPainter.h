#pragma once

#include <SDL2/SDL.h>

#include <memory>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/Picture.h"
#include "engine/render/backend/PictureChanges.h"
#include "engine/render/backend/Rasterizer.h"
#include "engine/render/backend/TextureCache.h"

namespace engine {

/// Paints pictures into a window: on the graphics card, or through the rasterizer where there is none.
class WindowPainter {
 public:
  /// Who fills the triangles when SDL's renderer has no graphics card behind it.
  enum class Filling {
    /// Our own rasterizer, which paints just what changed.
    Rasterizer,
    /// SDL's renderer itself, as on a card: for measuring the two against each other.
    Renderer,
  };

  explicit WindowPainter(SDL_Window& window, Filling withoutCard = Filling::Rasterizer);

  /// Shows the picture in `area`, in pixels from the window's bottom left, with black around it. When it is
  /// the picture shown last, in the same place, the window is left as it is.
  void Present(const Picture& picture, Rect area);
  /// The next picture is painted and shown whole, for when the window has lost what it showed.
  void Repaint() { changes.Forget(); }
  /// In pixels.
  Vector2 OutputSize() const;
  /// For when the graphics card has lost its textures.
  void ForgetTextures() {
    textures.Clear();
    frameTexture.reset();
    changes.Forget();
  }

 private:
  struct Deleter {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  };
  using CardTexture = std::unique_ptr<SDL_Texture, Deleter>;

  static size_t BytesOf(const CardTexture& texture);

  /// `place` gives the picture's corner and size in SDL's coordinates; a negative height turns it over.
  void Paint(const Picture& picture, Rect place);
  void PaintWithoutCard(const Picture& picture, Rect place, const std::vector<Rect>& changed);
  void Refresh(CardTexture& copy, const TextureVariant& variant);
  void Upload(CardTexture& copy, const Bitmap& bitmap);
  CardTexture NewTexture(int width, int height, SDL_TextureAccess access);
  void Clear(Color32 color);

  std::unique_ptr<SDL_Renderer, Deleter> renderer;
  /// Whether triangles are handed to SDL's renderer.
  bool accelerated = true;
  /// Without a card, the driver keeps its copies of the textures in our memory, so few are kept unused.
  static constexpr size_t kIdleCardBytes = 4 << 20;

  TextureCache<CardTexture> textures{&BytesOf, kIdleCardBytes};
  Rasterizer rasterizer;
  /// Without a card, the picture as painted last, kept so that a frame repaints only what has changed.
  Bitmap frame;
  CardTexture frameTexture;
  /// What was shown last, and where.
  PictureChanges changes;
  Rect shownPlace;
};

}  // namespace engine
