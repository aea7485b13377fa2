#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "util/text/StringUtil.h"

namespace util {

/// Paths as texts.
namespace PathTools {

/// Backslashes become slashes.
std::string NormalizeSeparators(std::string_view path);
/// Whether the folder, with a separator after it, occurs anywhere in the path.
bool IsUnder(std::string_view path, std::string_view folder);
/// An absolute part starts anew. Throws `ArgumentError` when there are none.
std::string CombineAll(std::span<const std::string> parts);
/// With "Assets" in place of the content folder. Nothing, and a warning, for a path outside it.
std::optional<std::string> ToAssetPath(std::string_view path);

}  // namespace PathTools

namespace PathUtil {

/// What the web and bundle loaders want in front of an absolute path.
inline constexpr char kFileUrlPrefix[] = "file://";

/// A file address stays as it is.
std::string ToPlatformFileUrl(std::string_view path);
inline bool IsUnderDirectory(std::string_view path, std::string_view folder) {
  return PathTools::IsUnder(path, folder);
}
using StringUtil::Concat;

}  // namespace PathUtil

namespace DirectoryUtil {

/// The folder itself or its nearest ancestor with that name, in any letter case; never the root.
std::optional<std::filesystem::path> FindAncestorNamed(const std::filesystem::path& folder,
                                                       std::string_view name);
bool IsSameOrAncestor(const std::filesystem::path& ancestor, const std::filesystem::path& folder);

}  // namespace DirectoryUtil
}  // namespace util
