#pragma once

#include <string>

#include "util/Util.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace util {

/// Slides a texture of its renderer's material steadily, for water, clouds and belts.
class UvScroller : public Behaviour {
 public:
  static void Describe(TypeBuilder<UvScroller>& type);

  /// Texture widths a second.
  float speedX = 1;
  float speedY = 0;
  bool useUnscaledTime = true;
  /// Keeps the offset within 0..1.
  bool wrap = true;
  int materialIndex = 0;
  /// Empty for the main texture.
  std::string textureProperty;

  Ref<Material> GetScrolledMaterial() const { return material; }

 private:
  void Start() override;
  void Update() override;

  Ref<Material> material;
};

/// Moves the main texture of its renderer's material by whole steps, for frames laid side by side.
class UvStepScroller : public Behaviour {
 public:
  static void Describe(TypeBuilder<UvStepScroller>& type);

  float stepX = 0.5f;
  float stepY = 0;
  /// Seconds between steps.
  float interval = 0.5f;
  bool useUnscaledTime = true;
  /// Jumps to the other end on leaving 0..1.
  bool wrap = true;
  int materialIndex = 0;
  /// The one on this object when unset.
  Ref<Renderer> targetRenderer;

  void ResetTimer() { timer = 0; }
  /// Back to where it was at the start; nothing before the start.
  void ResetOffset();
  Ref<Material> GetScrolledMaterial() const { return material; }

 private:
  void OnEnable() override { Begin(); }
  void Start() override { Begin(); }
  void Update() override;
  void Begin();

  Ref<Material> material;
  float timer = 0;
  Vector3 startOffset;
};

}  // namespace util
