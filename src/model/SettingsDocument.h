#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/OrderedMap.h"
#include "core/Game.h"

namespace game {

/// A server to connect to.
struct SettingsDocumentEntryA {
  std::string name;
  std::string port;
  std::string host;

  std::string ToString() const;
};

/// A place to download from.
struct SettingsDocumentEntryB {
  std::string name;
  std::string address;
};

struct SettingsPair {
  std::string key;
  std::string value;
};

/// Settings that a web service would hand down. See `LocalSettingsStore::ServiceConfiguration`.
struct SettingsDocument {
  int status = 0;
  int revision = 0;
  std::string text;
  std::string clientVersion;
  std::string contentVersion;
  std::vector<SettingsDocumentEntryA> servers;
  std::vector<SettingsPair> pairs;
  std::vector<SettingsDocumentEntryB> downloads;
  OrderedMap<std::string, std::string> values;  ///< `pairs` by key; not stored.

  /// Throws `FormatError` for a text that is no JSON.
  static SettingsDocument Parse(std::string_view json);
  void OnAfterRead();
};

void Describe(TypeBuilder<SettingsDocumentEntryA>& type);
void Describe(TypeBuilder<SettingsDocumentEntryB>& type);
void Describe(TypeBuilder<SettingsPair>& type);
void Describe(TypeBuilder<SettingsDocument>& type);

namespace SettingsLookup {

/// Nothing when the service's configuration is absent, as it is in this game, or lacks the key.
std::optional<std::string> GetText(std::string_view key);
inline std::optional<std::string> GetTextB(std::string_view key) { return GetText(key); }

}  // namespace SettingsLookup
}  // namespace game
