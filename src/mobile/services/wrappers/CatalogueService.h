#pragma once

#include <cstdint>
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

/// One catalogue entry, as eight texts.
class CatalogueItem : public base::SharedObject {
 public:
  static constexpr size_t kFieldCount = 8;

  CatalogueItem(std::string id, std::string name, std::string detailA, std::string detailB,
                std::string detailC, std::string detailD, std::string detailE, std::string detailF)
      : id(std::move(id)),
        name(std::move(name)),
        detailA(std::move(detailA)),
        detailB(std::move(detailB)),
        detailC(std::move(detailC)),
        detailD(std::move(detailD)),
        detailE(std::move(detailE)),
        detailF(std::move(detailF)) {}

  std::string id;
  std::string name;
  std::string detailA;
  std::string detailB;
  std::string detailC;
  std::string detailD;
  std::string detailE;
  std::string detailF;
};

using CatalogueItems = std::vector<base::Shared<CatalogueItem>>;

/// A catalogue list, or the error that came instead (no list then).
class CatalogueListResult : public CodeMessageResultList {
 public:
  CatalogueListResult() = default;
  /// Throws as `CodeMessageResult::Parse` does.
  explicit CatalogueListResult(std::string_view errorText);

  /// Null after an error.
  base::Shared<CatalogueItems> items;
};

/// The catalogue's state as the phone numbers it; passed on unchanged.
enum class CatalogueState : int32_t { Unknown = 0 };

/// Receives the phone's catalogue: lists of items (eight '|' fields each, one item after the other, closed
/// by the end marker or not), single items and a numeric state, keeping the last of each. A reply that does
/// not read is one warning and changes nothing.
class ServiceWrapperB13 : public util::PluginMonoSingleton<ServiceWrapperB13> {
 public:
  static void Describe(base::TypeBuilder<ServiceWrapperB13>& type);

  static base::Event<const CatalogueListResult&>& ListEventA();
  static base::Event<const CatalogueListResult&>& ListEventB();
  static base::Event<const CatalogueItem&>& ItemEvent();
  static base::Event<CatalogueState>& StateEvent();

  /// The items from `start` on, eight pieces each, up to the end marker in an item's first place. Throws
  /// `RangeError` for a last item with fewer than eight pieces.
  static CatalogueItems ParseItems(const std::vector<std::string>& pieces, size_t start);
  static base::Shared<CatalogueItem> ParseItem(const std::vector<std::string>& pieces, size_t index);

  /// The items' ids in order. Throws `NullError` for a missing item.
  std::vector<std::string> ItemIds(const CatalogueItems& items) const;

  void Awake() override;

  void OnListReplyA(std::optional<std::string> text);
  void OnListReplyB(std::optional<std::string> text);
  void OnListFailedA(std::optional<std::string> text);
  void OnListFailedB(std::optional<std::string> text);
  void OnItemReply(std::optional<std::string> text);
  void OnStateReply(std::optional<std::string> text);

  /// Null until an item arrives.
  const base::Shared<CatalogueItem>& CurrentItem() const { return currentItem; }
  int32_t State() const { return state; }
  const base::Shared<CatalogueItems>& Items() const { return items; }

  /// Requests whose answers arrive above; the phone's part is absent here.
  void RequestList();
  void RequestListB();
  void RequestItem(std::string_view id);
  void RequestItems(const std::vector<std::string>& ids);
  void RequestState();
  void Buy(std::string_view id);
  void Restore();
  void Consume(std::string_view id);
  void Confirm(const std::vector<std::string>& ids);
  void Refresh();

 private:
  std::optional<base::Shared<CatalogueItems>> ReadList(const std::optional<std::string>& text,
                                                       std::string_view where);

  base::Shared<CatalogueItem> currentItem;
  int32_t state = 0;
  base::Shared<CatalogueItems> items = base::MakeShared<CatalogueItems>();
};

}  // namespace mobile
