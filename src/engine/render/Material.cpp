/*
 * Stores shaders and materials as sets of named values and resolves names to them. Reads go
 * through `Lookup`, which prefers the material's own value to the shader's default; setters write
 * only to the material, so materials that share a shader do not disturb each other. Shaders are
 * registered per world under their names, and the built-in ones are made when `Find` first needs
 * them.
 */
#include "engine/render/Material.h"

#include <algorithm>
#include <utility>

#include "base/Describe.h"
#include "engine/assets/Resources.h"

namespace engine {
namespace {

struct ShaderLibrary {
  // The transparent comparison lets `Find` search with a `string_view` without building a string.
  std::map<std::string, Ref<Shader>, std::less<>> shaders;
  Ref<Material> defaultMaterial;
};

// Returns null for any other name. `Shader::Create` registers the result, so the next `Find` meets
// it in the library.
Ref<Shader> CreateBuiltIn(std::string_view name) {
  if (name != ShaderName::kDefault && name != ShaderName::kGray && name != ShaderName::kAdditive)
    return nullptr;
  Shader& shader = Shader::Create(name);
  shader.grayscale = name == ShaderName::kGray;
  shader.blend = name == ShaderName::kAdditive ? BlendMode::Additive : BlendMode::Normal;
  return shader;
}

template <class T>
T OrZero(const T* value) {
  // A missing texture slot is not all zero: it has no texture, but its scale is one.
  return value ? *value : T();
}

}  // namespace

void Describe(TypeBuilder<BlendMode>& type) {
  type.Enumerator("Normal", BlendMode::Normal).Enumerator("Additive", BlendMode::Additive);
}

void Describe(TypeBuilder<TextureSlot>& type) {
  type.Field("texture", &TextureSlot::texture)
      .Field("offset", &TextureSlot::offset)
      .Field("scale", &TextureSlot::scale);
}

void Describe(TypeBuilder<MaterialProperties>& type) {
  type.Field("floats", &MaterialProperties::floats)
      .Field("colors", &MaterialProperties::colors)
      .Field("vectors", &MaterialProperties::vectors)
      .Field("textures", &MaterialProperties::textures);
}

void Shader::Describe(TypeBuilder<Shader>& type) {
  type.Base<Object>()
      .Field("blend", &Shader::blend)
      .Field("grayscale", &Shader::grayscale)
      .Field("defaults", &Shader::defaults);
}

Shader& Shader::Create(std::string_view name, MaterialProperties defaults) {
  auto& shader = CreateObject<Shader>();
  shader.SetName(std::string(name));
  shader.defaults = std::move(defaults);
  // `emplace` leaves an entry alone if the caller's defaults already have it, so white and the
  // empty slot only fill gaps.
  shader.defaults.colors.emplace(ShaderProperty::kColor, Color::White());
  shader.defaults.textures.emplace(ShaderProperty::kMainTexture, TextureSlot());
  // A second shader of the same name takes the first one's place in the library; materials that
  // use the first keep it.
  WorldState<ShaderLibrary>().shaders[shader.Name()] = shader;
  return shader;
}

Ref<Shader> Shader::Find(std::string_view name) {
  const auto& shaders = WorldState<ShaderLibrary>().shaders;
  // An entry can outlive its shader. Its reference is then null, and the search goes on as if the
  // name were unknown.
  if (const auto found = shaders.find(name); found != shaders.end() && found->second) return found->second;
  const Ref<Shader> builtIn = CreateBuiltIn(name);
  return builtIn ? builtIn : Resources::Load<Shader>(name);
}

void Material::Describe(TypeBuilder<Material>& type) {
  type.Base<Object>()
      .Field("shader", &Material::shader)
      .Field("properties", &Material::properties)
      .Field("keywords", &Material::keywords);
}

Material& Material::Create(Ref<Shader> shader) {
  if (!shader) throw ArgumentError("A material needs a shader");
  auto& material = CreateObject<Material>();
  material.SetName(shader->Name());
  material.shader = shader;
  return material;
}

Material& Material::Copy(const Material& source) {
  auto& material = CreateObject<Material>();
  material.SetName(source.Name());
  material.shader = source.shader;
  // The maps are copied, so later changes to one material's values do not reach the other; the
  // shader and textures are shared.
  material.CopyPropertiesFromMaterial(source);
  return material;
}

Material& Material::Default() {
  Ref<Material>& material = WorldState<ShaderLibrary>().defaultMaterial;
  // Made on first use, and again if the material has been destroyed since.
  if (!material) material = Create(Shader::Find(ShaderName::kDefault));
  return *material;
}

// `kind` picks one of the four maps, so a single search serves every type of value. The result
// points into a map and must not be kept across changes to it.
template <class T>
const T* Material::Lookup(std::map<std::string, T> MaterialProperties::* kind, std::string_view name) const {
  const auto in = [key = std::string(name)](const std::map<std::string, T>& values) {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
  };
  const T* own = in(properties.*kind);
  // Without a shader there are no defaults, so a missing value stays null.
  return own || !shader ? own : in(shader->defaults.*kind);
}

bool Material::HasProperty(std::string_view name) const {
  return Lookup(&MaterialProperties::floats, name) || Lookup(&MaterialProperties::colors, name) ||
         Lookup(&MaterialProperties::vectors, name) || Lookup(&MaterialProperties::textures, name);
}

void Material::CopyPropertiesFromMaterial(const Material& source) {
  properties = source.properties;
  keywords = source.keywords;
}

float Material::GetFloat(std::string_view name) const {
  return OrZero(Lookup(&MaterialProperties::floats, name));
}

void Material::SetFloat(std::string_view name, float value) { properties.floats[std::string(name)] = value; }

// Integers have no map of their own; they share names with the floats.
int Material::GetInt(std::string_view name) const { return TruncateToInt(GetFloat(name)); }

Color Material::GetColor(std::string_view name) const {
  return OrZero(Lookup(&MaterialProperties::colors, name));
}

void Material::SetColor(std::string_view name, Color value) { properties.colors[std::string(name)] = value; }

Vector4 Material::GetVector(std::string_view name) const {
  return OrZero(Lookup(&MaterialProperties::vectors, name));
}

void Material::SetVector(std::string_view name, Vector4 value) {
  properties.vectors[std::string(name)] = value;
}

TextureSlot Material::Slot(std::string_view name) const {
  return OrZero(Lookup(&MaterialProperties::textures, name));
}

// A slot's first edit copies the current one, shader default included. If the default has scale
// (2, 2), setting only the offset keeps that scale and texture. From then on the material no
// longer follows the shader's default for this slot. If it already has its own, `emplace` returns
// that unchanged.
TextureSlot& Material::EditSlot(std::string_view name) {
  return properties.textures.emplace(name, Slot(name)).first->second;
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
  return std::ranges::find(keywords, keyword) != keywords.end();
}

void Material::EnableKeyword(std::string_view keyword) {
  if (!IsKeywordEnabled(keyword)) keywords.emplace_back(keyword);
}

// Removes every copy, since `SetShaderKeywords` accepts lists with duplicates.
void Material::DisableKeyword(std::string_view keyword) { std::erase(keywords, keyword); }

void ShaderVariantCollection::Describe(TypeBuilder<ShaderVariantCollection>& type) { type.Base<Object>(); }

}  // namespace engine
