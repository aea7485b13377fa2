#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/Texture.h"

namespace engine {

enum class BlendMode { Normal, Additive };

/// The shaders that are always there.
namespace ShaderName {
inline constexpr std::string_view kDefault = "Default";
inline constexpr std::string_view kGray = "Gray";
inline constexpr std::string_view kAdditive = "Additive";
}  // namespace ShaderName

/// The properties that every shader has, and the only ones that change the picture.
namespace ShaderProperty {
inline constexpr std::string_view kColor = "color";
inline constexpr std::string_view kMainTexture = "mainTexture";
}  // namespace ShaderProperty

struct TextureSlot {
  Ref<Texture> texture;
  Vector2 offset;
  Vector2 scale = Vector2::One();
};

/// The values of a material, by name.
struct MaterialProperties {
  std::map<std::string, float> floats;
  std::map<std::string, Color> colors;
  std::map<std::string, Vector4> vectors;
  std::map<std::string, TextureSlot> textures;
};

void Describe(TypeBuilder<BlendMode>& type);
void Describe(TypeBuilder<TextureSlot>& type);
void Describe(TypeBuilder<MaterialProperties>& type);

/// A way of drawing, and the properties that its materials start with.
class Shader : public Object {
 public:
  static void Describe(TypeBuilder<Shader>& type);

  /// Makes a shader that `Find` will know.
  static Shader& Create(std::string_view name, MaterialProperties defaults = {});
  /// A built-in or created shader, or a resource of that name; else null.
  static Ref<Shader> Find(std::string_view name);

  BlendMode blend = BlendMode::Normal;
  bool grayscale = false;
  MaterialProperties defaults;
};

/// A shader with values for its properties. A property that it lacks reads as zero; setting one adds it.
class Material : public Object {
 public:
  static void Describe(TypeBuilder<Material>& type);

  /// Named after its shader. Throws for a null shader.
  static Material& Create(Ref<Shader> shader);
  static Material& Copy(const Material& source);
  /// Shared by all renderers that were given no material.
  static Material& Default();

  Ref<Shader> GetShader() const { return shader; }
  void SetShader(Ref<Shader> value) { shader = value; }

  bool HasProperty(std::string_view name) const;
  /// Takes over the values and keywords, and keeps shader and name.
  void CopyPropertiesFromMaterial(const Material& source);

  float GetFloat(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  int GetInt(std::string_view name) const;
  void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  Color GetColor(std::string_view name) const;
  void SetColor(std::string_view name, Color value);
  Vector4 GetVector(std::string_view name) const;
  void SetVector(std::string_view name, Vector4 value);
  Ref<Texture> GetTexture(std::string_view name) const { return Slot(name).texture; }
  void SetTexture(std::string_view name, Ref<Texture> value) { EditSlot(name).texture = value; }
  Vector2 GetTextureOffset(std::string_view name) const { return Slot(name).offset; }
  void SetTextureOffset(std::string_view name, Vector2 value) { EditSlot(name).offset = value; }
  Vector2 GetTextureScale(std::string_view name) const { return Slot(name).scale; }
  void SetTextureScale(std::string_view name, Vector2 value) { EditSlot(name).scale = value; }

  /// Tints all that is drawn with the material.
  Color GetColor() const { return GetColor(ShaderProperty::kColor); }
  void SetColor(Color value) { SetColor(ShaderProperty::kColor, value); }
  Ref<Texture> MainTexture() const { return GetTexture(ShaderProperty::kMainTexture); }
  void SetMainTexture(Ref<Texture> value) { SetTexture(ShaderProperty::kMainTexture, value); }
  Vector2 MainTextureOffset() const { return GetTextureOffset(ShaderProperty::kMainTexture); }
  void SetMainTextureOffset(Vector2 value) { SetTextureOffset(ShaderProperty::kMainTexture, value); }
  Vector2 MainTextureScale() const { return GetTextureScale(ShaderProperty::kMainTexture); }
  void SetMainTextureScale(Vector2 value) { SetTextureScale(ShaderProperty::kMainTexture, value); }

  const std::vector<std::string>& ShaderKeywords() const { return keywords; }
  void SetShaderKeywords(std::vector<std::string> value) { keywords = std::move(value); }
  bool IsKeywordEnabled(std::string_view keyword) const;
  void EnableKeyword(std::string_view keyword);
  void DisableKeyword(std::string_view keyword);

 private:
  /// The material's own value, else the shader's default, else null.
  template <class T>
  const T* Lookup(std::map<std::string, T> MaterialProperties::* kind, std::string_view name) const;
  TextureSlot Slot(std::string_view name) const;
  TextureSlot& EditSlot(std::string_view name);

  Ref<Shader> shader;
  MaterialProperties properties;
  std::vector<std::string> keywords;
};

class ShaderVariantCollection : public Object {
 public:
  static void Describe(TypeBuilder<ShaderVariantCollection>& type);

  /// Our shaders are not compiled, so they are always warm.
  void WarmUp() {}
};

}  // namespace engine
