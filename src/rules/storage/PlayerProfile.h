#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "protocol/Proto.h"
#include "rules/storage/IAccountTable.h"

namespace rules {

/// Table 0 of an account. Each property is a database row of its own, as text; only the operations save.
class PlayerProfile final : public IAccountTable {
 public:
  static constexpr int64_t kTableNumber = 0;

  std::string ownerId;
  std::string displayName;
  int level = 0;
  int experience = 0;
  int selectedItemId = 0;  ///< The avatar.
  int summaryValueA = 0;
  int summaryValueB = 0;
  int extraValue = 0;
  std::string createdAt;
  int watermark = 0;  ///< How much of the premium currency was paid for.

  void Setup(const std::string& owner, DateTime now);
  void SetDisplayName(const std::string& name);
  void SetLevel(int value);
  void SetExperience(int value);
  void SetSelectedItemId(int value);
  void SetWatermark(int value);
  /// Only a positive amount counts.
  void AddWatermark(int amount);
  void LowerWatermark(int value);

  /// Saves bytes under a name without touching any property.
  void PutPending(std::string_view name, Bytes bytes);

  /// An unknown name is ignored.
  void LoadRow(std::string_view name, BytesView value) override;
  void CollectSaveRows(std::vector<PlayerDbRow>& changes) const override;
  void ForgetChanges() override;

 private:
  void Store(int PlayerProfile::* property, int value);
  void Store(std::string PlayerProfile::* property, std::string value);

  OrderedMap<std::string, Bytes> pendingChanges;
};

}  // namespace rules
