#pragma once

#include <string_view>

/// An object is on one of 32 layers; cameras and rays choose theirs with a mask of one bit a layer.
namespace engine::LayerMask {

inline constexpr int kEverything = -1;
inline constexpr int kDefaultLayer = 0;
inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr int kUiLayer = 5;

/// -1 for an unknown name.
int NameToLayer(std::string_view name);
/// Empty for a layer without a name.
std::string_view LayerToName(int layer);

constexpr int Of(int layer) { return static_cast<int>(1u << (layer & 31)); }
constexpr bool Contains(int mask, int layer) { return (mask & Of(layer)) != 0; }

}  // namespace engine::LayerMask
