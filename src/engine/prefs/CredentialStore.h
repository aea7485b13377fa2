#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Secrets that outlast the run, such as access tokens, kept apart from the preferences. On the desktop each
/// key is a file of its own in the data folder's `credentials` folder, which only the user may open (folder
/// 0700, files 0600); a file is replaced in one step, so a crash leaves the old secret or the new. A scripted
/// world, or one without a data folder, keeps them in memory only. Values are never logged.
///
/// A key is a file name: letters, digits, `-`, `_` and `.`, not starting with a dot; any other key is an
/// `ArgumentError`. Failures of the file system are `IoError`s.
namespace engine::CredentialStore {

inline constexpr char kFolderName[] = "credentials";

/// None when the key holds nothing.
std::optional<std::string> Get(std::string_view key);
bool HasKey(std::string_view key);
void Set(std::string_view key, std::string_view value);
/// What is not there is no failure.
void DeleteKey(std::string_view key);

}  // namespace engine::CredentialStore
