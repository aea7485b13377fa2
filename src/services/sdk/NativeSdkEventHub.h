#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Game.h"
#include "services/sdk/NativeSdkRecords.h"
#include "util/callbacks/ConcurrentEvent.h"

namespace game {

/// Turns the native SDK's results, as `NativeSdkReceiver` raises them, into what screens listen to: a wait
/// that ends, whole lists out of pages, items, and failures, of which codes 10 and 11 are answered with a
/// call and the others become the `SdkError` game event. Its events are the running world's; the owner of a
/// hub subscribes it and unsubscribes it around its life.
class NativeSdkEventHub : public Behaviour {
 public:
  static void Describe(TypeBuilder<NativeSdkEventHub>& type);

  static constexpr char kLogTag[] = "NativeSdkHub";

  using Items = std::vector<NativeSdkItem>;
  using Texts = std::vector<std::string>;
  using Entries = std::vector<NativeSdkEntry>;

  static util::ConcurrentEvent<bool>& WaitingChanged();
  static util::ConcurrentEvent<SdkStatus>& ResultReceived();
  /// Sorted by the integer of each entry's `textC`.
  static util::ConcurrentEvent<Entries>& EntryListReceived();
  static util::ConcurrentEvent<Items, Texts>& ItemListsReceivedA();
  static util::ConcurrentEvent<Items, Texts>& ItemListsReceivedB();
  static util::ConcurrentEvent<NativeSdkItem>& ItemReceivedA();
  static util::ConcurrentEvent<NativeSdkItem>& ItemReceivedB();
  static util::ConcurrentEvent<NativeSdkItem, std::string>& ItemTextReceived();
  /// (title, message): where the hub logs to; nothing is logged without a listener.
  static util::ConcurrentEvent<std::string, std::string>& LogWritten();

  void Subscribe();
  void Unsubscribe();

  /// One page of an entry result; a total of 0 or less is an empty page.
  void OnEntryPage(NativeSdkEntry entry, int position, int total);
  void OnItemPageA(NativeSdkItem item, std::string text, int position, int total);
  void OnItemPageB(NativeSdkItem item, std::string text, int position, int total);
  void HandleFailure(std::string_view tag, const SdkStatus& result);

  /// An item's text form, each field's name with its value.
  static std::string ItemText(const NativeSdkItem& item);

 private:
  static void Log(const std::string& text);
  static void WaitOff();

  void OnResult(SdkStatus result);
  void OnItemListAFailed(SdkStatus result) { Fail("itemListA", result); }
  void OnItemListBFailed(SdkStatus result) { Fail("itemListB", result); }
  void OnEntriesFailed(SdkStatus result) { Fail("entries", result); }
  void OnItemFailed(SdkStatus result) { Fail("item", result); }
  void OnItemTextFailed(SdkStatus result) { Fail("itemText", result); }
  void OnStatusA(SdkStatus result) { Check("statusA", result); }
  void OnStatusB(SdkStatus result) { Check("statusB", result); }
  void OnItemA(NativeSdkItem item);
  void OnItemB(NativeSdkItem item);
  void OnItem(const NativeSdkItem& item, const util::ConcurrentEvent<NativeSdkItem>& received);
  void OnItemText(NativeSdkItem item, std::string text);
  void OnText(std::string text);
  void Fail(std::string_view tag, const SdkStatus& result);
  void Check(std::string_view tag, const SdkStatus& result);
  void OnItemPage(NativeSdkItem item, std::string text, int position, int total, std::string_view side,
                  const util::ConcurrentEvent<Items, Texts>& done);
  void SortEntries();

  Items items;
  Texts texts;
  Entries entries;
};

}  // namespace game
