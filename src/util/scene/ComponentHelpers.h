#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Light.h"
#include "util/Util.h"

namespace engine {
class AudioClip;
class AudioSource;
class Mesh;
class ParticleSystem;
}  // namespace engine

namespace util {

/// Lights on new objects of their own, which light one layer only.
namespace LightUtil {

/// Of the light component's default type. An unknown layer is logged, and lights nothing.
Light& CreateLight(Color color, LightShadows shadows, float intensity, std::string_view layerName);
Light& CreateDirectionalLight(Vector3 target, Color color, std::string_view layerName, LightShadows shadows,
                              float intensity);
Light& CreatePointLight(Vector3 position, float range, Color color, std::string_view layerName,
                        LightShadows shadows, float intensity);
Light& CreateSpotLight(Vector3 position, Vector3 target, float range, float spotAngle, Color color,
                       std::string_view layerName, LightShadows shadows, float intensity);
/// A white key light, a faint yellow point light below and a white back light.
std::array<Ref<Light>, 3> CreateDefaultRig(std::string_view layerName);

}  // namespace LightUtil

/// An unknown layer name counts as layer -1, which is bit 31.
namespace LayerMaskUtil {

inline constexpr std::string_view kSeparator = ", ";

int FromNames(std::span<const std::string> names);
int FromLayers(std::span<const int> layers);
constexpr int Invert(int mask) { return ~mask; }
int AddNames(int mask, std::span<const std::string> names);
int RemoveNames(int mask, std::span<const std::string> names);
/// In bit order, without the layers that have no name.
std::vector<std::string> ToNames(int mask);
std::string ToText(int mask, std::string_view separator = kSeparator);

}  // namespace LayerMaskUtil

namespace MeshUtil {

void Scale(Mesh& mesh, float factor);
void Scale(Mesh& mesh, Vector3 scale);
/// The triangles stay as they are.
void FlipNormals(Mesh& mesh);

}  // namespace MeshUtil

namespace ParticleUtil {

void SetEmission(ParticleSystem& particles, bool on);
/// Back to its start, with its children, emitting and playing.
void Restart(ParticleSystem& particles);

}  // namespace ParticleUtil

namespace AudioUtil {

/// Nothing at all for a missing clip.
void PlayClip(AudioSource& source, Ref<AudioClip> clip, bool loop, float volume);

}  // namespace AudioUtil
}  // namespace util
