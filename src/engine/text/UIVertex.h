#pragma once

#include <array>

#include "engine/math/Math.h"

namespace engine {

/// A corner of a text's or graphic's mesh. Only position, colour and `uv0` are drawn; the other channels are
/// carried for the effects that write them.
struct UIVertex {
  Vector3 position;
  Vector3 normal = Vector3::Back();
  Vector4 tangent = {1, 0, 0, -1};
  Color32 color = {255, 255, 255, 255};
  Vector4 uv0;
  Vector4 uv1;
  Vector4 uv2;
  Vector4 uv3;

  static UIVertex SimpleVert() { return {}; }
  static UIVertex At(Vector3 position, Color32 color, Vector2 uv) {
    return {.position = position, .color = color, .uv0 = {uv.x, uv.y, 0, 0}};
  }
};

using UIQuad = std::array<UIVertex, 4>;

}  // namespace engine
