#pragma once

#include <string>
#include <string_view>

#include "base/OrderedMap.h"
#include "core/Game.h"
#include "core/settings/LocalAccountRecord.h"
#include "util/Singletons.h"

namespace game {

/// The accounts known on this machine, kept in the preferences. They play no part in the sign-in.
class LocalAccounts : public MonoSingleton<LocalAccounts> {
 public:
  static void Describe(TypeBuilder<LocalAccounts>& type);

  LocalAccountRecord current;
  OrderedMap<std::string, LocalAccountRecord> accounts;  ///< By key.

  /// Adds the stored accounts, and reads the current one.
  void Load();
  /// The stored current account; on first use it is made from the legacy texts.
  static LocalAccountRecord GetOrCreateCurrent();

  /// Both save at once. A record with an empty key cannot be removed.
  void Add(const LocalAccountRecord& record);
  void Remove(std::string_view key);
  void Save() const;

 protected:
  void Awake() override;
};

}  // namespace game
