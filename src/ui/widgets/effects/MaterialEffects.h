#pragma once

// Effects that hand their settings to a shader. Our renderer keeps such values but does not draw them.

#include "ui/widgets/effects/StreamEffect.h"

namespace game {

/// The keywords and properties by which the effects talk to their shaders.
namespace EffectMaterialName {
inline constexpr std::string_view kDualColorKeyword = "dualColor";
inline constexpr std::string_view kFirstColor = "firstColor";
inline constexpr std::string_view kSecondColor = "secondColor";
inline constexpr std::string_view kColorOffset = "colorOffset";
inline constexpr std::string_view kFirstMode = "firstMode";
inline constexpr std::string_view kSecondMode = "secondMode";

inline constexpr std::string_view kTintKeyword = "tint";
inline constexpr std::string_view kTintColor = "tintColor";
inline constexpr std::string_view kTintStrength = "tintStrength";
inline constexpr std::string_view kTintMode = "tintMode";

inline constexpr std::string_view kOverlayKeyword = "overlay";
inline constexpr std::string_view kOverlayTexture = "overlayTexture";
inline constexpr std::string_view kOverlayMode = "overlayMode";

inline constexpr std::string_view kMaskShader = "RectTextureMask";
inline constexpr std::string_view kMaskTexture = "maskTexture";
inline constexpr std::string_view kMaskValue = "maskValue";
inline constexpr std::string_view kMaskSwitchA = "maskSwitchA";
inline constexpr std::string_view kMaskSwitchB = "maskSwitchB";
inline constexpr std::string_view kMaskSwitchC = "maskSwitchC";
}  // namespace EffectMaterialName

/// Base of the effects that draw their graphic with a private copy of its material, which must be one of the
/// marker shader. A setter rebuilds the mesh only: call `RefreshMaterial` for the shader to learn of it.
class MaterialEffect : public StreamEffect, public IMaterialModifier {
 public:
  Material& GetModifiedMaterial(Material& baseMaterial) final;
  void RefreshMaterial() const;
  void RefreshMaterialIfCreated() const;

 protected:
  explicit MaterialEffect(std::string_view keyword) : keyword(keyword) {}

  virtual void WriteProperties(Material& material) const = 0;
  /// Marks the vertex as one of a letter, unless it has a mark.
  static void MarkAsLetter(UIVertex& vertex);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  std::string_view keyword;
  Ref<Material> modifiedMaterial;
};

/// Two colours along the letters' edges. Each vertex's tangent holds its letter's texture axes.
class DualColorMaterialEffect : public MaterialEffect {
 public:
  DualColorMaterialEffect() : MaterialEffect(EffectMaterialName::kDualColorKeyword) {}
  static void Describe(TypeBuilder<DualColorMaterialEffect>& type);

  int FirstMode() const { return firstMode; }
  void SetFirstMode(int value) { Change(firstMode, value); }
  Color FirstColor() const { return firstColor; }
  void SetFirstColor(Color value) { Change(firstColor, value); }
  int SecondMode() const { return secondMode; }
  void SetSecondMode(int value) { Change(secondMode, value); }
  Color SecondColor() const { return secondColor; }
  void SetSecondColor(Color value) { Change(secondColor, value); }
  Vector2 ShaderOffset() const { return shaderOffset; }
  void SetShaderOffset(Vector2 value) { ChangeIfNew(shaderOffset, value); }

 private:
  void ModifyStream(VertexStream& stream) override;
  void WriteProperties(Material& material) const override;

  int firstMode = 0;
  Color firstColor = Color::White();
  int secondMode = 0;
  Color secondColor = Color::Black();
  Vector2 shaderOffset = {1, 1};
};

class TintMaterialEffect : public MaterialEffect {
 public:
  TintMaterialEffect() : MaterialEffect(EffectMaterialName::kTintKeyword) {}
  static void Describe(TypeBuilder<TintMaterialEffect>& type);

  int Mode() const { return mode; }
  void SetMode(int value) { Change(mode, value); }
  Color GetColor() const { return color; }
  void SetColor(Color value) { Change(color, value); }
  float Strength() const { return strength; }
  void SetStrength(float value) { Change(strength, value); }

 private:
  void ModifyStream(VertexStream& stream) override;
  void WriteProperties(Material& material) const override;

  int mode = 0;
  Color color = Color::Black();
  float strength = 1;
};

/// A texture over the letters. Each vertex's `uv1` holds its place in it, from 1 to 2.
class TextureMaterialEffect : public MaterialEffect {
 public:
  TextureMaterialEffect() : MaterialEffect(EffectMaterialName::kOverlayKeyword) {}
  static void Describe(TypeBuilder<TextureMaterialEffect>& type);

  EffectExtent ExtentMode() const { return extentMode; }
  void SetExtentMode(EffectExtent value) { Change(extentMode, value); }
  int Mode() const { return mode; }
  void SetMode(int value) { Change(mode, value); }
  Ref<Texture> GetTexture() const { return texture; }
  void SetTexture(Ref<Texture> value) { Change(texture, value); }

 private:
  void ModifyStream(VertexStream& stream) override;
  void WriteProperties(Material& material) const override;

  EffectExtent extentMode = EffectExtent::EachQuad;
  int mode = 0;
  Ref<Texture> texture;
};

/// Gives the text or image beside it a masking material, and tells that every frame where this rectangle lies
/// in the space of `target`.
class RectTextureMaskEffect : public Behaviour {
 public:
  static void Describe(TypeBuilder<RectTextureMaskEffect>& type);

  void ApplyMapping();
  /// Empty without a target.
  Rect MapRect() const;

  Ref<Component> target;
  Ref<Texture> maskTexture;
  float maskValue = 0;
  bool switchA = false;
  bool switchB = false;
  bool switchC = false;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Update() override;

  Ref<Material> material;
};

}  // namespace game
