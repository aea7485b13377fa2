#pragma once

#include <string>
#include <string_view>

#include "base/Json.h"
#include "engine/Engine.h"

namespace engine {

/// Builds a prefab, to be copied with `Instantiate`, from a document in the form of docs/content.md. Nested
/// prefabs and the theme's names are not understood here: the content is packed with those filled in. Throws
/// a `JsonError`, and then leaves nothing behind.
GameObject& BuildPrefab(std::string name, const Json& document);

inline GameObject& ParsePrefab(std::string name, std::string_view text) {
  const Json document = Json::Parse(text, name);
  return BuildPrefab(std::move(name), document);
}

}  // namespace engine
