/*
 * Makes lights on objects of their own, turns layer names and numbers into bit masks and back, and
 * changes meshes, particle systems and audio sources in place. The directional, point and spot
 * forms start from `CreateLight`, which settles layer, colour, shadows and intensity, and then add
 * type, pose and range; the default rig is put together from two of them. Nothing is kept between
 * calls, so the results live in the engine's objects.
 */
#include "util/scene/ComponentHelpers.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/LayerMask.h"

namespace util {
namespace {

constexpr int kLayers = 32;
constexpr int kNoLayer = -1;

// An unknown name gives an empty mask here instead of going through `LayerMask::Of(-1)`, so that a
// light with a mistyped layer lights nothing rather than layer 31.
int MaskOf(std::string_view layerName) {
  const int layer = LayerMask::NameToLayer(layerName);
  return layer == kNoLayer ? 0 : LayerMask::Of(layer);
}

}  // namespace

namespace LightUtil {

Light& CreateLight(Color color, LightShadows shadows, float intensity, std::string_view layerName) {
  GameObject& object = GameObject::Create("New Game Object");
  const int layer = LayerMask::NameToLayer(layerName);
  // The light is made and returned even for an unknown layer; its object then stays on the layer
  // it was created with.
  if (layer == kNoLayer) {
    Log::Error("There is no layer \"{}\" to put a light on", layerName);
  } else {
    object.SetLayer(layer);
  }
  Light& light = object.AddComponent<Light>();
  light.cullingMask = MaskOf(layerName);
  light.color = color;
  light.shadows = shadows;
  light.intensity = intensity;
  return light;
}

Light& CreateDirectionalLight(Vector3 target, Color color, std::string_view layerName, LightShadows shadows,
                              float intensity) {
  Light& light = CreateLight(color, shadows, intensity, layerName);
  // No position is set, so the target only gives a direction, seen from where a new object stands.
  light.GetTransform().LookAt(target);
  light.type = LightType::Directional;
  return light;
}

Light& CreatePointLight(Vector3 position, float range, Color color, std::string_view layerName,
                        LightShadows shadows, float intensity) {
  Light& light = CreateLight(color, shadows, intensity, layerName);
  light.GetTransform().SetPosition(position);
  light.type = LightType::Point;
  light.range = range;
  return light;
}

Light& CreateSpotLight(Vector3 position, Vector3 target, float range, float spotAngle, Color color,
                       std::string_view layerName, LightShadows shadows, float intensity) {
  Light& light = CreateLight(color, shadows, intensity, layerName);
  light.GetTransform().SetPosition(position);
  // `LookAt` turns from the current position, so the position has to be set first.
  light.GetTransform().LookAt(target);
  light.type = LightType::Spot;
  light.range = range;
  light.spotAngle = spotAngle;
  return light;
}

std::array<Ref<Light>, 3> CreateDefaultRig(std::string_view layerName) {
  Light& key = CreateDirectionalLight({-1, 1, 0}, Color::White(), layerName, LightShadows::Soft, 1);
  // From (-2, -2, 0) the origin is about 2.83 away, just inside the range of 3.
  Light& fill = CreatePointLight({-2, -2, 0}, 3, Color::Yellow(), layerName, LightShadows::None, 0.25f);
  Light& back = CreateDirectionalLight({1, -1, 0}, Color::White(), layerName, LightShadows::Soft, 1);
  return {&key, &fill, &back};
}

}  // namespace LightUtil

namespace LayerMaskUtil {

// The bits are joined with OR, so order and duplicates do not matter, and no names give 0. Layers
// 0 and 5 give 1 | 32 = 33.
int FromNames(std::span<const std::string> names) {
  int mask = 0;
  for (const std::string& name : names) mask |= LayerMask::Of(LayerMask::NameToLayer(name));
  return mask;
}

int FromLayers(std::span<const int> layers) {
  int mask = 0;
  for (const int layer : layers) mask |= LayerMask::Of(layer);
  return mask;
}

int AddNames(int mask, std::span<const std::string> names) { return mask | FromNames(names); }
// Taking the name of layer 5 from mask 33 leaves 1. An unknown name clears bit 31.
int RemoveNames(int mask, std::span<const std::string> names) { return mask & ~FromNames(names); }

// Bits of unnamed layers are dropped, so turning the names back into a mask can give fewer bits
// than went in.
std::vector<std::string> ToNames(int mask) {
  std::vector<std::string> names;
  for (int layer = 0; layer < kLayers; ++layer) {
    if (!LayerMask::Contains(mask, layer)) continue;
    if (const std::string_view name = LayerMask::LayerToName(layer); !name.empty()) names.emplace_back(name);
  }
  return names;
}

std::string ToText(int mask, std::string_view separator) { return base::Join(separator, ToNames(mask)); }

}  // namespace LayerMaskUtil

namespace MeshUtil {

// Scales about the mesh's own origin, so a mesh that is not centred there shifts too: with factor
// 3, a vertex at x = 2 goes to x = 6.
void Scale(Mesh& mesh, float factor) {
  for (Vector3& vertex : mesh.vertices) vertex = vertex * factor;
}

void Scale(Mesh& mesh, Vector3 scale) {
  for (Vector3& vertex : mesh.vertices) vertex = Vector3::Scale(vertex, scale);
}

void FlipNormals(Mesh& mesh) {
  for (Vector3& normal : mesh.normals) normal = -normal;
}

}  // namespace MeshUtil

void ParticleUtil::SetEmission(ParticleSystem& particles, bool on) { particles.emissionEnabled = on; }

void ParticleUtil::Restart(ParticleSystem& particles) {
  particles.Simulate(0, true, true);
  // Switched on again before playing, since an earlier `SetEmission(false)` would otherwise leave
  // the restarted system without new particles.
  particles.emissionEnabled = true;
  particles.Play();
}

void AudioUtil::PlayClip(AudioSource& source, Ref<AudioClip> clip, bool loop, float volume) {
  // Leaves before the source is touched, so its present clip, loop and volume stay as they are.
  if (!clip) return;
  source.SetClip(clip);
  source.SetLoop(loop);
  source.SetVolume(volume);
  source.Play();
}

}  // namespace util
