#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "base/Describe.h"
#include "base/OrderedMap.h"
#include "base/Shared.h"
#include "base/Text.h"
#include "engine/render/Texture.h"
#include "mobile/hubs/SdkPictureRecord.h"
#include "mobile/records/StatusResults.h"
#include "util/Singletons.h"

namespace mobile {

/// The kinds of items the native service lists.
enum class SdkEnumH : int32_t {
  Consumable = 0,
  Durable = 1,
  Subscription = 2,
  Bundle = 3,
  Currency = 4,
  Pass = 5,
  Cosmetic = 6,
  Booster = 7,
};

/// One item the native service describes.
class SdkItemRecord : public base::SharedObject {
 public:
  /// Fetches a picture unless it is present; it lands here later, or never for an address that fails.
  void FetchFirstPicture();
  void FetchSecondPicture();

  std::string Id;
  std::string TextA;
  std::string TextB;
  std::string FirstPictureUrl;
  std::string SecondPictureUrl;
  int32_t Kind = 0;
  int64_t NumberA = 0;
  int64_t NumberB = 0;
  int64_t NumberC = 0;
  base::Bytes Payload;
  int64_t NumberD = 0;
  int64_t NumberE = 0;
  base::Ref<engine::Texture2D> FirstPicture;
  base::Ref<engine::Texture2D> SecondPicture;
};

/// A status with an item.
class SdkItemResult : public SdkStatusResult {
 public:
  explicit SdkItemResult(const SdkStatusResult& status) : SdkStatusResult(status) {}
  base::Shared<SdkItemRecord> Item;
};

/// A small record of a list answer whose third text is a picture address.
class SdkPictureEntry : public SdkPictureRecord {
 public:
  using SdkPictureRecord::SdkPictureRecord;
  void FetchPicture() { LoadPicture(); }
};

/// Asks the native service for items by kind while hub C is ready, keeps every item it describes by id, and
/// hands results to three callbacks.
class SdkItemReceiver : public util::PluginMonoSingleton<SdkItemReceiver> {
 public:
  static constexpr std::array<SdkEnumH, 8> kDefaultKinds = {
      SdkEnumH::Consumable, SdkEnumH::Durable, SdkEnumH::Subscription, SdkEnumH::Bundle,
      SdkEnumH::Currency,   SdkEnumH::Pass,    SdkEnumH::Cosmetic,     SdkEnumH::Booster};
  static constexpr std::string_view kCountLogPrefix = "Items known: ";

  static void Describe(base::TypeBuilder<SdkItemReceiver>& type);
  /// Each kind's number followed by a comma, the trailing commas cut off.
  static std::string KindListText(const std::vector<SdkEnumH>& kinds);

  void Awake() override;
  void RequestDefaultKinds(int32_t flag);
  void RequestKinds(int32_t flag, const std::vector<SdkEnumH>& kinds);
  void RequestDefaultKindsPlain();
  void RequestKindsPlain(const std::vector<SdkEnumH>& kinds);
  void RequestById(std::optional<std::string> id);

  /// The stored item, or a new one with only the id that is not stored.
  base::Shared<SdkItemRecord> GetOrCreateItem(const std::string& id) const;
  std::vector<base::Shared<SdkItemRecord>> GetAllItems() const;
  std::vector<base::Shared<SdkItemRecord>> GetItemsOfKind(int32_t kind) const;

  void OnItemResultA(std::optional<std::string> message);
  void OnItemResultB(std::optional<std::string> message);
  void OnItem(std::optional<std::string> message);
  /// Stores a list's items all or, when one does not read, none.
  void OnItemList(std::optional<std::string> message);

  base::Event<const SdkItemResult&> ListReceived;
  base::Event<const SdkItemResult&> ItemResultA;
  base::Event<const SdkItemResult&> ItemResultB;
  base::OrderedMap<std::string, base::Shared<SdkItemRecord>> Items;

 private:
  void OnItemResult(const std::optional<std::string>& message, base::Event<const SdkItemResult&>& callback,
                    std::string_view where);
  void StoreItem(const SdkItemRecord& read);
};

}  // namespace mobile
