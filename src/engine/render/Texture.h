#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/render/Bitmap.h"

namespace engine {

struct Picture;

/// Something that triangles can be painted with. Its coordinates run from (0, 0) at the bottom left to (1,
/// 1).
class Texture : public Object {
 public:
  static void Describe(TypeBuilder<Texture>& type);

  int Width() const { return width; }
  int Height() const { return height; }
  Vector2 Size() const { return Vector2(width, height); }
  /// Rises whenever the content changes, so that copies know when they are stale.
  int Revision() const { return revision; }

 protected:
  int width = 0;
  int height = 0;
  int revision = 0;
};

/// A bitmap, or vector art that is turned into pixels only when it is drawn, at the size it is drawn.
class Texture2D : public Texture {
 public:
  static void Describe(TypeBuilder<Texture2D>& type);

  static Texture2D& Create(Bitmap bitmap);
  /// From the bytes of a PNG, JPEG or SVG file. Throws `FormatError`.
  static Texture2D& Decode(std::string_view bytes);
  /// One white pixel, shared.
  static Texture2D& White();

  /// Replaces size and content.
  void SetPixels(Bitmap pixels);
  /// The content at `scale` pixels for each unit of its size. Only vector art heeds the scale.
  Bitmap Pixels(float scale = 1) const;
  bool IsVectorArt() const { return !svg.empty(); }

 private:
  Bitmap bitmap;
  std::string svg;
};

/// A texture that a camera, a video or `Graphics::Blit` draws into. It keeps the triangles, and they become
/// pixels only when the texture is itself drawn.
class RenderTexture : public Texture {
 public:
  static void Describe(TypeBuilder<RenderTexture>& type);

  static RenderTexture& Create(int width, int height);

  /// Null while nothing has been drawn, which shows as transparent.
  const std::shared_ptr<const Picture>& Content() const { return content; }
  void SetContent(std::shared_ptr<const Picture> picture);
  /// Forgets the content. The texture can be drawn into again.
  void Release() { SetContent(nullptr); }

  void AfterLoad() override;

 private:
  std::shared_ptr<const Picture> content;
};

}  // namespace engine
