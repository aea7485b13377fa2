#pragma once

#include <optional>
#include <span>

#include "engine/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {

class Camera;
struct Picture;

struct Vertex {
  Vector3 position;
  Vector2 uv;
  Color32 color = Color::White();
};

/// How triangles are filled.
struct Paint {
  /// Null for the material's main texture, or else plain colour.
  Ref<Texture> texture;
  /// Adds its tint, and its shader's greying or additive blending. May be null.
  Ref<Material> material;
  Color tint = Color::White();
  BlendMode blend = BlendMode::Normal;
  /// In pixels of the screen or target texture; see `DrawContext::ToScreen`.
  std::optional<Rect> clip;
};

/// Takes the triangles that one camera sees, or those of the overlay. Later ones cover earlier ones, and both
/// faces show.
class DrawContext {
 public:
  /// For the overlay, whose world is the picture itself, in pixels.
  explicit DrawContext(Picture& picture);
  DrawContext(Picture& picture, const Camera& camera);

  /// Three indices make a triangle. Vector art is made sharp for the size of the first one, so give each
  /// image a call of its own.
  void Draw(std::span<const Vertex> vertices, std::span<const int> indices, const Matrix4x4& localToWorld,
            const Paint& paint);
  void DrawQuad(Rect rect, Rect uv, const Matrix4x4& localToWorld, const Paint& paint);

  /// The upright rectangle of pixels around `rect`, as a mask needs it.
  Rect ToScreen(Rect rect, const Matrix4x4& localToWorld) const;

  /// Null for the overlay.
  const Camera* GetCamera() const { return camera; }

 private:
  Picture& picture;
  const Camera* camera = nullptr;
  Rect viewport;
  Matrix4x4 worldToClip;
};

/// Lower layers draw first, then lower orders, then what is further from the camera, then in hierarchy order.
struct DrawOrder {
  int sortingLayerId = 0;
  int sortingOrder = 0;
  /// In the world.
  Vector3 position;
};

/// A component that shows something. Those on active objects are found for each picture; nothing registers.
class Drawable {
 public:
  virtual ~Drawable() = default;

  /// Its place in the picture of `camera`, or nothing when it is not in it: disabled, culled
  /// (`Camera::Sees`), or another camera's. A null camera asks for the overlay, which is drawn over all
  /// cameras.
  virtual std::optional<DrawOrder> OrderIn(const Camera* camera) = 0;
  /// Called only for a picture that someone will see, so the game must not depend on it.
  virtual void Draw(DrawContext& context) = 0;
};

}  // namespace engine
