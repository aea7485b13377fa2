#pragma once

#include "engine/ui/VertexHelper.h"

/// The shapes in which an image can show a sprite. `area` is in local units and `uv` is the sprite's place in
/// its texture. Borders are (left, bottom, right, top).
namespace engine::ImageMesh {

/// The largest rectangle of that shape inside `area`, lying towards the pivot.
Rect FitAspect(const Rect& area, Vector2 shape, Vector2 pivot);

/// Nine pieces, of which the corners keep their size. They shrink together where `area` is too small for
/// them.
void AddSliced(VertexHelper& mesh, const Rect& area, Vector4 border, const Rect& uv, Vector4 uvBorder,
               Color32 color, bool fillCenter);

/// The part of the sprite that is left by cutting it to `amount` along an axis.
void AddBar(VertexHelper& mesh, const Rect& area, const Rect& uv, Color32 color, int axis, bool fromEnd,
            float amount);

/// A pie slice of the sprite around `hub`, a point of the unit square. Angles are in degrees,
/// counter-clockwise from the right.
void AddSweep(VertexHelper& mesh, const Rect& area, const Rect& uv, Color32 color, Vector2 hub, float from,
              float sweep);

}  // namespace engine::ImageMesh
