#pragma once

namespace util {

/// Makes the helper library's classes known by name to prefabs, scenes and graphs.
void RegisterUtilTypes();

}  // namespace util
