#pragma once

// Marks for `Describe` functions: `.Mark(...)` on a type, `.With(...)` on the member described last.

#include <optional>
#include <string>

#include "cutscene/Cutscene.h"

namespace cutscene {

/// On a clip class: what its `Info` says in place of the class's name.
struct ClipDisplayNameAttribute {
  std::string name;
};

/// On a field or property: its owner offers it for animation.
struct AnimatableAttribute {
  /// The range that an editing tool offers.
  std::optional<float> min;
  std::optional<float> max;
  /// Empty for the member's own name.
  std::string displayName;
};

/// On a type: a member of this type is searched for animatable members of its own.
struct AnimatableContainerAttribute {};

/// On an adapter or a handler class: the type of the values that it serves.
struct ParameterAdapterAttribute {
  const Type* valueType = nullptr;
};

}  // namespace cutscene
