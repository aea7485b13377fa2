/*
 * Translates between layer names and numbers through one table, in which a name's position is its
 * layer number.
 */
#include "engine/scene/LayerMask.h"

#include <algorithm>
#include <array>

namespace engine::LayerMask {
namespace {

constexpr std::array<std::string_view, 32> kNames{
    "Default", "TransparentFX", "Ignore Raycast",  "",       "Water",  "UI", "", "", "Scenery", "", "Field",
    "CloseUp", "Preview",       "EffectAlternate", "Hidden", "Victory"};

}  // namespace

int NameToLayer(std::string_view name) {
  const auto found = std::ranges::find(kNames, name);
  // Slots past the listed names are empty views, so without the first test an empty name would
  // pass for a layer.
  return name.empty() || found == kNames.end() ? -1 : static_cast<int>(found - kNames.begin());
}

std::string_view LayerToName(int layer) {
  return layer >= 0 && layer < std::ssize(kNames) ? kNames[layer] : "";
}

}  // namespace engine::LayerMask
