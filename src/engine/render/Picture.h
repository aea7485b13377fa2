#pragma once

#include <span>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {

/// All that a screen or a render texture shows, as flat triangles in pixels from the bottom left. A painter
/// makes pixels of it: `WindowPainter` on the graphics card, or `Rasterizer` without one.
struct Picture {
  struct Corner {
    Vector2 position;
    Vector2 uv;
    Color32 color;
  };

  /// A run of triangles that are filled alike.
  struct Batch {
    /// None for plain colour. When it is gone, the batch is not drawn.
    Ref<Texture> texture;
    /// How many pixels of the picture one pixel of the texture covers.
    float magnification = 1;
    bool grayscale = false;
    BlendMode blend = BlendMode::Normal;
    Rect clip;
    size_t firstCorner = 0;
    size_t cornerCount = 0;
  };

  Rect Area() const { return Rect(0, 0, width, height); }
  std::span<const Corner> CornersOf(const Batch& batch) const {
    return std::span(corners).subspan(batch.firstCorner, batch.cornerCount);
  }

  /// Draws another picture over this one, stretched to the same size.
  void Append(const Picture& other, Ref<Material> material = {});

  int width = 0;
  int height = 0;
  /// Three for each triangle.
  std::vector<Corner> corners;
  std::vector<Batch> batches;
};

/// What a material does to the triangles drawn with it.
struct Shading {
  explicit Shading(Ref<Material> material);

  Color Shade(Color color) const;

  Color tint = Color::White();
  bool grayscale = false;
  bool additive = false;
};

}  // namespace engine
