#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "base/Describe.h"
#include "base/Shared.h"
#include "mobile/records/CodeMessageResult.h"
#include "util/Singletons.h"

namespace mobile {

class TextPair {
 public:
  std::string key;
  std::string value;
};

class ServiceItem {
 public:
  std::string primaryText;
  std::string secondaryText;
  std::vector<std::string> values;
  std::vector<TextPair> pairs;
};

/// An item list, or the error that came instead (the list is then empty).
class ItemListResult {
 public:
  explicit ItemListResult(std::vector<ServiceItem> items) : items(std::move(items)) {}
  explicit ItemListResult(base::Shared<CodeMessageResult> error) : error(std::move(error)) {}

  /// Null for a list.
  const base::Shared<CodeMessageResult>& Error() const { return error; }
  const std::vector<ServiceItem>& Items() const { return items; }

 private:
  base::Shared<CodeMessageResult> error;
  std::vector<ServiceItem> items;
};

/// What a list request may carry; nothing here sends one.
class ItemListOptions {
 public:
  static constexpr std::string_view kDefaultText = "default";
  bool flag = true;
  std::string textA{kDefaultText};
  std::string textB;
  std::string textC{kDefaultText};
};

/// Hands the native side's replies to two kinds of item-list request to the callbacks that asked, each reply
/// once: the callbacks are dropped as it is delivered. A reply that does not read reaches nobody and keeps
/// them waiting.
class ItemListService : public util::PluginMonoSingleton<ItemListService> {
 public:
  /// Between the items of a list reply, which ends at the end marker.
  static constexpr std::string_view kItemSeparator = "^^";
  /// Between the texts of an item's lists.
  static constexpr std::string_view kSubListSeparator = ",";
  static constexpr std::string_view kCancelledMessage = "The player cancelled the list";
  static constexpr int kLogType = 3;

  static void Describe(base::TypeBuilder<ItemListService>& type);

  /// Throws `RangeError` for an item with fewer than five fields or fewer values than keys.
  static std::vector<ServiceItem> ParseItems(std::string_view text);
  static ServiceItem ParseItem(std::string_view text);

  void Awake() override;
  void RequestFirst(base::Callback<const ItemListResult&> callback);
  void RequestSecond(base::Callback<const ItemListResult&> callback);

  void OnFirstItems(std::optional<std::string> reply);
  void OnFirstError(std::optional<std::string> reply);
  void OnSecondItems(std::optional<std::string> reply);
  void OnSecondCancelled();

  base::Event<const ItemListResult&> firstCompleted;
  base::Event<const ItemListResult&> secondCompleted;

 private:
  static void Deliver(base::Event<const ItemListResult&>& field, const ItemListResult& result);
  void OnItems(const std::optional<std::string>& reply, base::Event<const ItemListResult&>& field,
               std::string_view where, std::string_view line, std::string_view countPrefix);
};

}  // namespace mobile
