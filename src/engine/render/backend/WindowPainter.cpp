/*
 * Shows a picture in a window through SDL's renderer, redrawing only when the picture or its place
 * has changed. With a card, each batch goes to SDL as textured triangles, and textures are
 * refreshed on demand from the cache while painting. Without one, the rasterizer repaints the
 * changed boxes of a kept bitmap, which is copied to a single streaming texture and shown.
 * Pictures count y from the bottom and SDL from the top, so each path turns the picture over once.
 */
#include "engine/render/backend/WindowPainter.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <utility>
#include <vector>

#include "base/Errors.h"

namespace engine {
namespace {

SDL_Rect WholePixels(Vector2 corner, Vector2 opposite) {
  const Vector2 min = Vector2::Min(corner, opposite);
  const Vector2 max = Vector2::Max(corner, opposite);
  const int x = RoundToInt(min.x);
  const int y = RoundToInt(min.y);
  return {x, y, RoundToInt(max.x) - x, RoundToInt(max.y) - y};
}

bool Fits(SDL_Texture* texture, int width, int height, SDL_TextureAccess access) {
  int hasWidth = 0;
  int hasHeight = 0;
  int hasAccess = 0;
  return texture && SDL_QueryTexture(texture, nullptr, &hasAccess, &hasWidth, &hasHeight) == 0 &&
         hasWidth == width && hasHeight == height && hasAccess == access;
}

}  // namespace

WindowPainter::WindowPainter(SDL_Window& window, Filling withoutCard)
    : renderer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE)) {
  SDL_RendererInfo info;
  if (!renderer || SDL_GetRendererInfo(renderer.get(), &info) != 0) {
    throw IoError(fmt::format("Cannot draw in the window: {}", SDL_GetError()));
  }
  // Also true without a card if the caller chose `Filling::Renderer`; from here on it only picks
  // the path.
  accelerated = (info.flags & SDL_RENDERER_ACCELERATED) != 0 || withoutCard == Filling::Renderer;
}

Vector2 WindowPainter::OutputSize() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer.get(), &width, &height);
  return Vector2(width, height);
}

void WindowPainter::Present(const Picture& picture, Rect area) {
  // The corner is the picture's bottom left in SDL's coordinates. In a window 600 high, an area
  // with y 50 and height 500 gives y 550 and height -500, so the picture's top lands at 50.
  const Rect place(area.x, OutputSize().y - area.y, area.width, -area.height);
  // Without a card the picture is painted at its own size.
  const float zoom = accelerated ? place.width / picture.width : 1;
  const std::vector<Rect> changed = changes.Compare(picture, zoom);
  // Stored on its own line, so that the place is remembered even when the picture has changed too.
  const bool moved = place != std::exchange(shownPlace, place);
  // The window still shows it, and the textures stay in use.
  if (changed.empty() && !moved) return;
  // SDL does not keep the back buffer's contents after presenting, so each shown frame is built
  // anew, black borders included.
  Clear(Color::Black());
  if (accelerated) {
    Paint(picture, place);
  } else {
    PaintWithoutCard(picture, place, changed);
  }
  SDL_RenderPresent(renderer.get());
  textures.EndFrame();
  rasterizer.EndFrame();
}

// Calls itself through `Refresh` when a batch shows a render texture, so the vertices are local to
// each call.
void WindowPainter::Paint(const Picture& picture, Rect place) {
  const Vector2 zoom(place.width / picture.width, place.height / picture.height);
  const auto placed = [&](Vector2 point) { return place.Position() + Vector2::Scale(point, zoom); };
  std::vector<SDL_Vertex> vertices;
  for (const Picture::Batch& batch : picture.batches) {
    SDL_Texture* texture = nullptr;
    if (batch.texture) {
      const TextureVariant variant(batch, zoom.x);
      // This may switch the render target and clear the clip, so the batch's own clip and blending
      // are set only afterwards.
      texture = textures.Get(variant, [&](CardTexture& copy) { Refresh(copy, variant); }).get();
    }
    // A batch that never had a texture is drawn in its plain vertex colors. One whose texture
    // cannot be had is left out, as is one that would read the very texture being painted.
    if (batch.texture.IsSet() && (!texture || texture == SDL_GetRenderTarget(renderer.get()))) continue;
    const SDL_Rect clip = WholePixels(placed(batch.clip.Min()), placed(batch.clip.Max()));
    if (SDL_RectEmpty(&clip)) continue;

    vertices.clear();
    for (const auto& [position, uv, color] : picture.CornersOf(batch)) {
      const Vector2 point = placed(position);
      vertices.push_back({{point.x, point.y}, {color.r, color.g, color.b, color.a}, {uv.x, uv.y}});
    }
    // SDL takes the blending from the texture if there is one and from the renderer otherwise, so
    // both are set.
    const SDL_BlendMode blend = batch.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    SDL_SetRenderDrawBlendMode(renderer.get(), blend);
    if (texture) SDL_SetTextureBlendMode(texture, blend);
    SDL_RenderSetClipRect(renderer.get(), &clip);
    // Without indices, every three vertices in a row make a triangle.
    SDL_RenderGeometry(renderer.get(), texture, vertices.data(), static_cast<int>(vertices.size()), nullptr,
                       0);
  }
}

void WindowPainter::PaintWithoutCard(const Picture& picture, Rect place, const std::vector<Rect>& changed) {
  std::vector<Rect> whole;
  // A new frame starts out black, so the whole picture must be painted, whatever `changed` says.
  if (!frameTexture || frame.width != picture.width || frame.height != picture.height) {
    frame = Bitmap(picture.width, picture.height, Color::Black());
    frameTexture = NewTexture(picture.width, picture.height, SDL_TEXTUREACCESS_STREAMING);
    // Nothing was painted, so the next picture must count as changed throughout for this to be
    // tried again.
    if (!frameTexture) return changes.Forget();
    SDL_SetTextureBlendMode(frameTexture.get(), SDL_BLENDMODE_NONE);
    whole.push_back(picture.Area());
  }
  for (const Rect& box : whole.empty() ? changed : whole) {
    rasterizer.Repaint(frame, picture, Color::Black(), box);
    const SDL_Rect rows = WholePixels(box.Min(), box.Max());
    // The texture holds the rows top first, as the window does, so that it is shown with a plain copy: SDL
    // turns a texture over pixel by pixel.
    const SDL_Rect upright{rows.x, frame.height - rows.y - rows.h, rows.w, rows.h};
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(frameTexture.get(), &upright, &pixels, &pitch) != 0) continue;
    for (int row = 0; row < rows.h; ++row) {
      // The box's top row goes first. In a frame 100 high, a box with y 10 and height 20 locks
      // texture rows from 70, and row 0 takes frame row 29. The pitch may be wider than the row,
      // so rows are copied singly.
      std::memcpy(static_cast<std::byte*>(pixels) + static_cast<ptrdiff_t>(row) * pitch,
                  &frame.At(rows.x, rows.y + rows.h - 1 - row), rows.w * sizeof(Color32));
    }
    SDL_UnlockTexture(frameTexture.get());
  }
  const SDL_Rect area = WholePixels(place.Min(), place.Max());
  SDL_RenderCopy(renderer.get(), frameTexture.get(), nullptr, &area);
}

// Our textures lie upside down on the card, so that texture coordinates need no turning.
void WindowPainter::Refresh(CardTexture& copy, const TextureVariant& variant) {
  const Ref<RenderTexture> drawn = variant.texture.As<RenderTexture>();
  // Only a render texture in its own colors can be painted on the card; the rest comes as pixels
  // from the rasterizer.
  if (!drawn || variant.grayscale) return Upload(copy, rasterizer.PixelsOf(variant));

  if (!copy) copy = NewTexture(drawn->Width(), drawn->Height(), SDL_TEXTUREACCESS_TARGET);
  if (!copy) return;
  // `Paint` may be halfway through another target, so that one is put back at the end.
  SDL_Texture* const previous = SDL_GetRenderTarget(renderer.get());
  SDL_SetRenderTarget(renderer.get(), copy.get());
  Clear(Color::Clear());
  if (drawn->Content()) Paint(*drawn->Content(), {Vector2::Zero(), drawn->Size()});
  SDL_SetRenderTarget(renderer.get(), previous);
}

void WindowPainter::Upload(CardTexture& copy, const Bitmap& bitmap) {
  // A texture of the same size takes the new pixels in place.
  if (!Fits(copy.get(), bitmap.width, bitmap.height, SDL_TEXTUREACCESS_STATIC)) {
    copy = NewTexture(bitmap.width, bitmap.height, SDL_TEXTUREACCESS_STATIC);
  }
  // Stays null if the texture could not be made; `Paint` then skips the batch.
  if (copy) SDL_UpdateTexture(copy.get(), nullptr, bitmap.pixels.data(), bitmap.width * sizeof(Color32));
}

// What a texture weighs in the cache: 256 by 256 pixels of four bytes are 262144 bytes, so sixteen
// such make up `kIdleCardBytes`. A null texture weighs nothing.
size_t WindowPainter::BytesOf(const CardTexture& texture) {
  int width = 0;
  int height = 0;
  if (!texture || SDL_QueryTexture(texture.get(), nullptr, nullptr, &width, &height) != 0) return 0;
  return static_cast<size_t>(width) * static_cast<size_t>(height) * sizeof(Color32);
}

// RGBA32 means red, green, blue, alpha in memory order on any machine, so `Color32` rows are
// copied unconverted. Null on failure, which callers must check.
WindowPainter::CardTexture WindowPainter::NewTexture(int width, int height, SDL_TextureAccess access) {
  CardTexture texture(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, access, width, height));
  if (texture) SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

// Fills the current target, be it the window or a texture, and leaves no clip set.
void WindowPainter::Clear(Color32 color) {
  SDL_RenderSetClipRect(renderer.get(), nullptr);
  SDL_SetRenderDrawColor(renderer.get(), color.r, color.g, color.b, color.a);
  SDL_RenderClear(renderer.get());
}

}  // namespace engine
