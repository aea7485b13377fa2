#pragma once

#include <filesystem>

#include "pack/Content.h"

namespace tools {

/// Makes `folder` the content folder of a game: the resources with the registry and the scenes, and in its
/// streaming assets the bundles, their manifest and versions, and the rules' configuration. Only what has
/// changed is written.
void ShipContent(const Content& content, const std::filesystem::path& folder);

}  // namespace tools
