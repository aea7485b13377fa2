/*
 * Turns asset files into engine objects, with one function for each kind of file, tied to its
 * extension in `RegisterRenderImporters`. Bitmaps and SVG files become a sprite over a texture
 * decoded from the same bytes, while a sprite file refers to a texture that is an asset of its
 * own. Settings that a file leaves out take defaults, and a wrong count of numbers in an SVG
 * attribute is an error.
 */
#include "engine/render/RenderImporters.h"

#include <string>
#include <vector>

#include "engine/assets/Importers.h"
#include "engine/assets/JsonReader.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SvgRoot.h"

namespace engine {
namespace {

constexpr Vector2 kCenter = {0.5f, 0.5f};

/// Files give margins as left, top, right, bottom, like those of a rectangle.
Vector4 ToBorder(Vector4 margins) { return {margins.x, margins.w, margins.z, margins.y}; }

/// One number in the file stands for all.
std::vector<float> NumbersOr(const SvgRoot& root, const std::string& attribute, std::vector<float> fallback) {
  // The fallback also sets how many numbers are expected. For a pivot, "0.25" gives 0.25 twice,
  // two numbers are taken as they are, and three are a `FormatError`.
  const std::vector<float> numbers = root.Numbers(attribute);
  if (numbers.empty()) return fallback;
  if (numbers.size() == 1) return std::vector(fallback.size(), numbers.front());
  if (numbers.size() == fallback.size()) return numbers;
  throw FormatError(fmt::format("{} has {} numbers", attribute, numbers.size()));
}

template <class T>
T ReadOr(const Json& json, std::string_view key, T fallback) {
  const Json* value = json.Find(key);
  return value ? ReadJson<T>(*value) : fallback;
}

Rect Whole(const Texture& texture) { return {Vector2::Zero(), texture.Size()}; }

Texture2D& DecodeTexture(const AssetSource& source) {
  Texture2D& texture = Texture2D::Decode(source.bytes);
  texture.SetName(source.name);
  return texture;
}

Object& ImportBitmap(const AssetSource& source) {
  Texture2D& texture = DecodeTexture(source);
  return Sprite::Create(texture, Whole(texture));
}

Object& ImportSvg(const AssetSource& source) {
  const SvgRoot root(source.bytes);
  const auto pivot = NumbersOr(root, "data-pivot", {kCenter.x, kCenter.y});
  const auto density = NumbersOr(root, "data-pixels-per-unit", {Sprite::kDefaultPixelsPerUnit});
  const auto margins = NumbersOr(root, "data-border", {0, 0, 0, 0});
  Texture2D& texture = DecodeTexture(source);
  // Margins of 1, 2, 3, 4 in the file (left, top, right, bottom) reach the sprite as 1, 4, 3, 2.
  return Sprite::Create(texture, Whole(texture), {pivot[0], pivot[1]}, density[0],
                        ToBorder({margins[0], margins[1], margins[2], margins[3]}));
}

Object& ImportSprite(const AssetSource& source) {
  const Json json = source.ParseJson();
  // The texture is the one key read without a fallback; a missing `rect` means the whole texture.
  json.AllowOnly({"texture", "rect", "pivot", "pixelsPerUnit", "border"});
  auto& texture = source.Require<Texture2D>(json.At("texture"));
  return Sprite::Create(texture, ReadOr(json, "rect", Whole(texture)), ReadOr(json, "pivot", kCenter),
                        json.Get("pixelsPerUnit", Sprite::kDefaultPixelsPerUnit),
                        ToBorder(ReadOr(json, "border", Vector4())));
}

Object& ImportShader(const AssetSource& source) {
  const Json json = source.ParseJson();
  json.AllowOnly({"blend", "grayscale", "defaults"});
  Shader& shader = Shader::Create(source.name, ReadOr(json, "defaults", MaterialProperties()));
  shader.blend = ReadOr(json, "blend", BlendMode::Normal);
  shader.grayscale = json.Get("grayscale", false);
  return shader;
}

Object& ImportMaterial(const AssetSource& source) {
  Json json = source.ParseJson();
  const Json& shaderName = json.At("shader");
  // A shader already known by that name comes first; only otherwise is the name taken as that of a
  // shader asset.
  const Ref<Shader> known = Shader::Find(shaderName.AsText());
  Material& material = Material::Create(known ? *known : source.Require<Shader>(shaderName));
  // What remains is read straight into the material's described fields, and the shader has been
  // dealt with above. `shaderName` refers into `json`, so it must not be used after this.
  json.Remove("shader");
  JsonReader().Read(json, Place(&material, TypeOf<Material>()));
  return material;
}

}  // namespace

void RegisterRenderImporters() {
  RegisterImporter("svg", ImportSvg);
  for (const char* kind : {"png", "jpg", "jpeg"}) RegisterImporter(kind, ImportBitmap);
  RegisterImporter("sprite.json", ImportSprite);
  RegisterImporter("shader.json", ImportShader);
  RegisterImporter("material.json", ImportMaterial);
  // Images import as sprites, so the texture is registered as a part of the sprite, under its own
  // type and under the base type.
  RegisterAssetPart<Sprite, Texture2D>(&Sprite::GetTexture);
  RegisterAssetPart<Sprite, Texture>(&Sprite::GetTexture);
}

}  // namespace engine
