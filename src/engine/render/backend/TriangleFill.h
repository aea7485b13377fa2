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

}  // namespace engine
