/*
 * Tweens a color, a number or a texture's offset and scale on the material of an actor's renderer.
 * The base class maps the clip's callbacks to two actions: entering from either side captures the
 * originals, while updating or leaving writes a weighted mix. Derived classes hold the originals
 * and supply Capture and Apply.
 */
#pragma once

#include "cutscene/core/CutsceneClip.h"
#include "cutscene/core/Easing.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace cutscene {

/// Eases a property of the actor's material to a target as it blends in, and back as it blends out. Other
/// users of that material are not touched.
class MaterialTweenClip : public ActorComponentClip<Renderer, BlendedClip> {
 public:
  static void Describe(TypeBuilder<MaterialTweenClip>& type);

  bool IsValid() const override;
  std::string Info() const override { return "Animate " + propertyName; }

  std::string propertyName;
  EaseType easeType = EaseType::QuadInOut;

 protected:
  explicit MaterialTweenClip(std::string_view defaultProperty)
      : ActorComponentClip(1, 0.2f), propertyName(defaultProperty) {}

  // Called from OnEnter only after IsValid has passed, so the material has the property. It must
  // store everything that Apply later eases from.
  virtual void Capture(const Material& material) = 0;
  /// At weight 0, exactly what was captured.
  virtual void Apply(Material& material, float weight) const = 0;

  void OnEnter() override;
  // Weight 0 writes the captured originals back, and does nothing if the entry captured none.
  void OnExit() override { ApplyWeight(0); }

 private:
  // Coming back in from the end captures again, which relies on OnExit having put the originals
  // back; otherwise a tweened value would be taken for the original.
  void OnReverseEnter() override { OnEnter(); }
  void OnUpdate(float time) override { ApplyWeight(GetClipWeight(time)); }
  void OnReverse() override { OnExit(); }

  Material& TargetMaterial() const;
  void ApplyWeight(float weight) const;

  // Set anew by each OnEnter; while it is false, ApplyWeight writes nothing.
  bool hasCaptured = false;
};

class MaterialColorTweenClip : public MaterialTweenClip {
 public:
  static void Describe(TypeBuilder<MaterialColorTweenClip>& type);

  MaterialColorTweenClip() : MaterialTweenClip(ShaderProperty::kColor) {}

  Color color = Color::White();

 private:
  // Entering and leaving the timeline capture and restore just as the clip itself does.
  void OnTimelineEntered() override { OnEnter(); }
  void OnTimelineExited() override { OnExit(); }
  void Capture(const Material& material) override { originalColor = material.GetColor(propertyName); }
  void Apply(Material& material, float weight) const override;

  Color originalColor;
};

class MaterialFloatTweenClip : public MaterialTweenClip {
 public:
  static void Describe(TypeBuilder<MaterialFloatTweenClip>& type);

  MaterialFloatTweenClip() : MaterialTweenClip("") {}

  float value = 0;

 private:
  void OnTimelineEntered() override { OnEnter(); }
  void OnTimelineExited() override { OnExit(); }
  void Capture(const Material& material) override { originalValue = material.GetFloat(propertyName); }
  void Apply(Material& material, float weight) const override;

  float originalValue = 0;
};

// Offset and scale are captured together and eased by the same weight. Unlike the color and float
// clips, it does not override the timeline callbacks.
class MaterialTextureTransformClip : public MaterialTweenClip {
 public:
  static void Describe(TypeBuilder<MaterialTextureTransformClip>& type);

  MaterialTextureTransformClip() : MaterialTweenClip(ShaderProperty::kMainTexture) {}

  Vector2 textureOffset;
  Vector2 textureScale = Vector2::One();

 private:
  void Capture(const Material& material) override;
  void Apply(Material& material, float weight) const override;

  Vector2 originalOffset;
  Vector2 originalScale;
};

}  // namespace cutscene
