#include "mobile/services/ServiceUtil.h"

#include <chrono>
#include <cmath>
#include <map>
#include <numbers>
#include <random>
#include <tuple>

#include "base/OrderedMap.h"
#include "engine/assets/Resources.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/WorldState.h"

namespace mobile {
namespace {

// Keyed by the exact colour and size, so that no two of them share a texture.
using ColorKey = std::tuple<float, float, float, float, int, int>;

struct TextureCaches {
  std::map<ColorKey, base::Ref<engine::Texture2D>> colors;
  base::OrderedMap<std::string, base::Ref<engine::Texture2D>> resources;
};

TextureCaches& Caches() { return engine::WorldState<TextureCaches>(); }

float Radians(float degrees) { return degrees / 180.0f * std::numbers::pi_v<float>; }

}  // namespace

engine::Texture2D& ServiceUtil::ColorTexture(engine::Color color, int width, int height) {
  base::Ref<engine::Texture2D>& cached = Caches().colors[{color.r, color.g, color.b, color.a, width, height}];
  if (!cached) cached = &engine::Texture2D::Create(engine::Bitmap(width, height, engine::Color32(color)));
  return *cached;
}

engine::Texture2D& ServiceUtil::BlackTexture() { return ColorTexture(engine::Color(0, 0, 0, 1)); }

base::Ref<engine::Texture2D> ServiceUtil::ResourceTexture(std::string_view path) {
  if (const base::Ref<engine::Texture2D>* kept = Caches().resources.Find(path)) return *kept;
  base::Ref<engine::Texture2D> texture = engine::Resources::Load(path).As<engine::Texture2D>();
  if (!texture) texture = &engine::Texture2D::Create(engine::Bitmap(1, 1));
  Caches().resources.Set(path, texture);
  return texture;
}

engine::Color32 ServiceUtil::SampleOrClear(const engine::Bitmap& bitmap, float x, float y) {
  const int ix = static_cast<int>(std::floor(x));
  const int iy = static_cast<int>(std::floor(y));
  if (ix < 0 || ix >= bitmap.width || iy < 0 || iy >= bitmap.height) return engine::Color32(0, 0, 0, 0);
  return bitmap.At(ix, iy);
}

engine::Texture2D& ServiceUtil::RotateTexture(const engine::Texture2D& source, float degrees) {
  const engine::Bitmap pixels = source.Pixels();
  const int w = pixels.width;
  const int h = pixels.height;
  const float t = Radians(degrees);
  const float cx = std::cos(t);
  const float sx = std::sin(t);
  const float halfW = static_cast<float>(w) / 2;
  const float halfH = static_cast<float>(h) / 2;
  float rowX = -halfW * cx + halfH * sx + halfW;
  float rowY = -halfW * sx - halfH * cx + halfH;
  engine::Bitmap result(w, h);
  for (int x = 0; x < w; ++x) {
    float sampleX = rowX;
    float sampleY = rowY;
    for (int y = 0; y < h; ++y) {
      sampleX += cx;
      sampleY += sx;
      result.At(x, y) = SampleOrClear(pixels, sampleX, sampleY);
    }
    rowX -= sx;
    rowY += cx;
  }
  return engine::Texture2D::Create(std::move(result));
}

float ServiceUtil::RotateX(float degrees, float x, float y) {
  const float t = Radians(degrees);
  return x * std::cos(t) - y * std::sin(t);
}

float ServiceUtil::RotateY(float degrees, float x, float y) {
  const float t = Radians(degrees);
  return x * std::sin(t) + y * std::cos(t);
}

std::string ServiceUtil::RandomString() {
  static constexpr std::string_view kAlphabet =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::mt19937 random(static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  std::uniform_int_distribution<size_t> pick(0, kAlphabet.size() - 1);
  std::string text;
  for (int i = 0; i < 8; ++i) text += kAlphabet[pick(random)];
  return text;
}

int32_t IncrementPrefsCounter() {
  const int32_t next = engine::PlayerPrefs::HasKey(kRequestCounterKey)
                           ? engine::PlayerPrefs::GetInt(kRequestCounterKey) + 1
                           : 1;
  engine::PlayerPrefs::SetInt(kRequestCounterKey, next);
  return next;
}

}  // namespace mobile
