#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/Text.h"

/// Downloaded bundles, kept in the data folder by their address and version.
namespace engine::Caching {

/// The cache is a plain folder, so it always is.
constexpr bool IsReady() { return true; }

bool IsVersionCached(std::string_view url, uint32_t version);
std::optional<base::Bytes> Fetch(std::string_view url, uint32_t version);
/// Replaces the bundle's other versions.
void Store(std::string_view url, uint32_t version, base::BytesView bytes);
/// False when something could not be deleted.
bool ClearCache();

}  // namespace engine::Caching
