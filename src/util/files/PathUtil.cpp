#include "util/files/PathUtil.h"

#include <algorithm>

#include "base/Errors.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/application/Application.h"

namespace util {

using namespace base;
namespace fs = std::filesystem;

namespace {

/// Absolute, and without a separator at the end.
fs::path FullPath(const fs::path& folder) {
  return (fs::absolute(folder) / "").lexically_normal().parent_path();
}

}  // namespace

namespace PathTools {

std::string NormalizeSeparators(std::string_view path) { return Replace(path, "\\", "/"); }

bool IsUnder(std::string_view path, std::string_view folder) {
  return ContainsText(NormalizeSeparators(path), NormalizeSeparators(folder) + '/');
}

std::string CombineAll(std::span<const std::string> parts) {
  if (parts.empty()) throw ArgumentError("There are no path parts to combine");
  fs::path path;
  for (const std::string& part : parts) {
    if (!part.empty()) path /= part;
  }
  return path;
}

std::optional<std::string> ToAssetPath(std::string_view path) {
  const std::string normalized = NormalizeSeparators(path);
  const std::string content = engine::Application::DataPath();
  if (!content.empty() && ContainsText(normalized, content)) return Replace(normalized, content, "Assets");
  Log::Warning("This path is outside the content folder: {}", path);
  return std::nullopt;
}

}  // namespace PathTools

std::string PathUtil::ToPlatformFileUrl(std::string_view path) {
  return kFileUrlPrefix + StringUtil::RemovePrefix(path, kFileUrlPrefix);
}

std::optional<fs::path> DirectoryUtil::FindAncestorNamed(const fs::path& folder, std::string_view name) {
  for (fs::path each = FullPath(folder); each.has_relative_path(); each = each.parent_path()) {
    if (EqualsIgnoreCase(each.filename().string(), name)) return each;
  }
  return std::nullopt;
}

bool DirectoryUtil::IsSameOrAncestor(const fs::path& ancestor, const fs::path& folder) {
  const fs::path upper = FullPath(ancestor);
  const fs::path lower = FullPath(folder);
  return std::mismatch(upper.begin(), upper.end(), lower.begin(), lower.end()).first == upper.end();
}

}  // namespace util
