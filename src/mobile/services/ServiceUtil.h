#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/render/Texture.h"

// Textures and numbers that the service layer's panels and requests share.
namespace mobile {

namespace ServiceUtil {

/// A texture of one colour, kept per exact colour and size while it lives.
engine::Texture2D& ColorTexture(engine::Color color, int width, int height);
inline engine::Texture2D& ColorTexture(engine::Color color) { return ColorTexture(color, 1, 1); }
/// One pixel of opaque black.
engine::Texture2D& BlackTexture();
/// The texture of the resource at the path, kept; a path that names no texture gives a 1 x 1 one. A kept
/// texture that was destroyed since is handed out as it is, gone.
base::Ref<engine::Texture2D> ResourceTexture(std::string_view path);
/// A new texture of the same size, sampled from the source turned by the angle in degrees. Rows step along
/// the turned x axis and columns along the turned y axis, so the result is also transposed: at 0 degrees it
/// is the source mirrored across its diagonal and moved by one pixel.
engine::Texture2D& RotateTexture(const engine::Texture2D& source, float degrees);
/// The pixel at the point, or transparent black outside the bitmap.
engine::Color32 SampleOrClear(const engine::Bitmap& bitmap, float x, float y);
float RotateX(float degrees, float x, float y);
float RotateY(float degrees, float x, float y);
/// Eight characters from letters and digits, from a generator seeded by the clock.
std::string RandomString();

}  // namespace ServiceUtil

/// The player-preference key of the request counter.
inline constexpr std::string_view kRequestCounterKey = "mobile.requestCounter";

/// The next request number: 1 on a device that has none yet, then one more each time, across sessions. It is
/// kept in player preferences, which it does not save.
int32_t IncrementPrefsCounter();

}  // namespace mobile
