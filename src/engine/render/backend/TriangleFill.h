#pragma once

#include <span>

#include "engine/render/Bitmap.h"
#include "engine/render/Picture.h"

namespace engine {

/// Draws the triangles of a batch as a graphics card would: a pixel belongs to the triangle that holds its
/// centre, and `texture` is filtered linearly.
/// `within`, in whole pixels, narrows the clip further; where it is empty it does not.
void FillTriangles(Bitmap& target, std::span<const Picture::Corner> corners, const Bitmap& texture,
                   BlendMode blend, Rect clip, Rect within = {});

namespace detail {

/// How the rows of a textured triangle are shaded. `FillTriangles` takes the lanes wherever the processor has
/// them; the two give the same pixels to the bit, and tests hold one against the other.
enum class RowLoop {
  OnePixel,
  /// Eight pixels at once where `HasWideLanes`; one by one elsewhere.
  WideLanes,
};

/// Whether this processor has the lanes (AVX2) that `RowLoop::WideLanes` shades in.
bool HasWideLanes();

/// As `engine::FillTriangles`, with the textured rows shaded by `rows`.
void FillTriangles(Bitmap& target, std::span<const Picture::Corner> corners, const Bitmap& texture,
                   BlendMode blend, Rect clip, Rect within, RowLoop rows);

}  // namespace detail

}  // namespace engine
