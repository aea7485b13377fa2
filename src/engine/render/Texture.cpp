/*
 * Makes textures from bitmaps, image files and recorded pictures. A Texture2D holds either pixels
 * or SVG text, and whether the text is empty tells which. A RenderTexture holds a picture instead.
 * Replacing the content through SetPixels or SetContent raises the revision, by which others
 * notice that what they derived from it is stale.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <utility>

#include "base/Describe.h"
#include "engine/render/SvgRoot.h"

namespace engine {
namespace {

constexpr int kLongestSide = 16384;

struct SharedTextures {
  Ref<Texture2D> white;
};

void CheckSize(int width, int height) {
  if (std::min(width, height) < 1 || std::max(width, height) > kLongestSide) {
    throw FormatError(fmt::format("A texture cannot be {} by {} pixels", width, height));
  }
}

}  // namespace

void Texture::Describe(TypeBuilder<Texture>& type) { type.Base<Object>(); }

void Texture2D::Describe(TypeBuilder<Texture2D>& type) { type.Base<Texture>(); }

Texture2D& Texture2D::Create(Bitmap bitmap) {
  auto& texture = CreateObject<Texture2D>();
  texture.SetPixels(std::move(bitmap));
  return texture;
}

Texture2D& Texture2D::Decode(std::string_view bytes) {
  if (!SvgRoot::IsSvg(bytes)) return Create(Bitmap::Decode(bytes));
  const Vector2 size = SvgRoot(bytes).Size();
  // Checked before the object is made, so a refused size leaves no texture behind. Fractions round
  // up: 24.5 takes 25 pixels.
  CheckSize(CeilToInt(size.x), CeilToInt(size.y));
  auto& texture = CreateObject<Texture2D>();
  texture.width = CeilToInt(size.x);
  texture.height = CeilToInt(size.y);
  texture.svg = bytes;
  return texture;
}

Texture2D& Texture2D::White() {
  // A reference to the slot in the world state, so the assignment below fills it for later
  // callers.
  Ref<Texture2D>& white = WorldState<SharedTextures>().white;
  if (!white) {
    white = Create(Bitmap(1, 1, Color::White()));
    white->SetName("White");
  }
  return *white;
}

void Texture2D::SetPixels(Bitmap pixels) {
  bitmap = std::move(pixels);
  // Without this, IsVectorArt would stay true and Pixels would go on drawing the old art.
  svg.clear();
  width = bitmap.width;
  height = bitmap.height;
  ++revision;
}

Bitmap Texture2D::Pixels(float scale) const {
  if (!IsVectorArt()) return bitmap;
  // A small scale can round a side to 0, so each side keeps at least one pixel.
  return Bitmap::Rasterize(svg, std::max(1, RoundToInt(width * scale)),
                           std::max(1, RoundToInt(height * scale)));
}

void RenderTexture::Describe(TypeBuilder<RenderTexture>& type) {
  type.Base<Texture>().Field("width", &RenderTexture::width).Field("height", &RenderTexture::height);
}

RenderTexture& RenderTexture::Create(int width, int height) {
  CheckSize(width, height);
  auto& texture = CreateObject<RenderTexture>();
  texture.width = width;
  texture.height = height;
  return texture;
}

// Loaded sizes come through the described fields and not through Create, so they are checked here.
void RenderTexture::AfterLoad() { CheckSize(width, height); }

void RenderTexture::SetContent(std::shared_ptr<const Picture> picture) {
  content = std::move(picture);
  ++revision;
}

}  // namespace engine
