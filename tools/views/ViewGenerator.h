#pragma once

#include <filesystem>
#include <string>

#include "source/SourceTree.h"

namespace tools {

/// The text of the header that declares a prefab's view class.
std::string ViewHeader(const std::string& prefabName, const Json& expandedPrefab);

/// Brings the headers in `folder` up to date, one for each prefab.
void GenerateViews(const SourceTree& sources, const std::filesystem::path& folder);

}  // namespace tools
