/*
 * Turns the JSON of a service configuration into a `SettingsDocument` and looks up its settings by
 * key. The `Describe` functions tie JSON names to members, `Parse` reads the text and then has
 * `OnAfterRead` build the map `values`, and `SettingsLookup::GetText` searches that map in the
 * document that `LocalSettingsStore` holds.
 */
#include "model/SettingsDocument.h"

#include "base/Describe.h"
#include "core/settings/LocalSettingsStore.h"
#include "engine/assets/JsonUtility.h"

namespace game {

void Describe(TypeBuilder<SettingsDocumentEntryA>& type) {
  using Server = SettingsDocumentEntryA;
  type.Field("name", &Server::name).Field("port", &Server::port).Field("host", &Server::host);
}

void Describe(TypeBuilder<SettingsDocumentEntryB>& type) {
  type.Field("name", &SettingsDocumentEntryB::name).Field("address", &SettingsDocumentEntryB::address);
}

void Describe(TypeBuilder<SettingsPair>& type) {
  type.Field("key", &SettingsPair::key).Field("value", &SettingsPair::value);
}

void Describe(TypeBuilder<SettingsDocument>& type) {
  type.Field("status", &SettingsDocument::status);
  type.Field("revision", &SettingsDocument::revision);
  type.Field("text", &SettingsDocument::text);
  type.Field("clientVersion", &SettingsDocument::clientVersion);
  type.Field("contentVersion", &SettingsDocument::contentVersion);
  type.Field("servers", &SettingsDocument::servers);
  type.Field("pairs", &SettingsDocument::pairs);
  type.Field("downloads", &SettingsDocument::downloads);
}

std::string SettingsDocumentEntryA::ToString() const { return fmt::format("{} ({}:{})", name, host, port); }

SettingsDocument SettingsDocument::Parse(std::string_view json) {
  auto document = JsonUtility::FromJson<SettingsDocument>(json);
  // `values` is not among the described fields, so it stays empty until this call fills it from
  // `pairs`.
  document.OnAfterRead();
  return document;
}

void SettingsDocument::OnAfterRead() {
  // Cleared first, so that a second call after `pairs` changed keeps no key that is gone.
  values.Clear();
  for (const SettingsPair& pair : pairs) values.Set(pair.key, pair.value);
}

std::optional<std::string> SettingsLookup::GetText(std::string_view key) {
  const std::optional<SettingsDocument>& document = LocalSettingsStore::ServiceConfiguration();
  const std::string* value = document ? document->values.Find(key) : nullptr;
  // Hands out a copy. A key with an empty value gives an empty text, not nothing.
  return value ? std::optional(*value) : std::nullopt;
}

}  // namespace game
