#include "services/sdk/NativeSdkEventHub.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "base/Collections.h"
#include "base/Describe.h"
#include "base/Log.h"
#include "core/EventName.h"
#include "core/root/GameRoot.h"
#include "services/sdk/NativeSdkBridge.h"
#include "services/sdk/NativeSdkReceiver.h"

namespace game {
namespace {

constexpr char kItemPrefix[] = "Item: ";
constexpr char kPagePrefix[] = "Page ";
constexpr char kPageSeparator[] = " of ";
constexpr char kEmptyPage[] = "An empty page of entries";
constexpr char kTagSeparator[] = " / ";
constexpr char kFailurePrefix[] = "Failed: ";
constexpr char kCode10[] = "The SDK asks to be called again (code 10)";
constexpr char kCode11[] = "The SDK asks to be set up again (code 11)";
/// Codes that the SDK answers with a call of its own.
constexpr int kCallAgainCode = 10;
constexpr int kSetUpAgainCode = 11;

struct HubEvents {
  util::ConcurrentEvent<bool> waitingChanged;
  util::ConcurrentEvent<SdkStatus> resultReceived;
  util::ConcurrentEvent<NativeSdkEventHub::Entries> entryListReceived;
  util::ConcurrentEvent<NativeSdkEventHub::Items, NativeSdkEventHub::Texts> itemListsReceivedA;
  util::ConcurrentEvent<NativeSdkEventHub::Items, NativeSdkEventHub::Texts> itemListsReceivedB;
  util::ConcurrentEvent<NativeSdkItem> itemReceivedA;
  util::ConcurrentEvent<NativeSdkItem> itemReceivedB;
  util::ConcurrentEvent<NativeSdkItem, std::string> itemTextReceived;
  util::ConcurrentEvent<std::string, std::string> logWritten;
};

HubEvents& Events() { return WorldState<HubEvents>(); }

/// The order of an entry; none for a text that is not a whole number.
std::optional<long long> SortKey(const NativeSdkEntry& entry) {
  long long value = 0;
  const std::string& text = entry.textC;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

void NativeSdkEventHub::Describe(TypeBuilder<NativeSdkEventHub>& type) {
  type.Base<Behaviour>()
      .Method("Subscribe", &NativeSdkEventHub::Subscribe)
      .Method("Unsubscribe", &NativeSdkEventHub::Unsubscribe);
}

util::ConcurrentEvent<bool>& NativeSdkEventHub::WaitingChanged() { return Events().waitingChanged; }
util::ConcurrentEvent<SdkStatus>& NativeSdkEventHub::ResultReceived() { return Events().resultReceived; }
util::ConcurrentEvent<NativeSdkEventHub::Entries>& NativeSdkEventHub::EntryListReceived() {
  return Events().entryListReceived;
}
util::ConcurrentEvent<NativeSdkEventHub::Items, NativeSdkEventHub::Texts>&
NativeSdkEventHub::ItemListsReceivedA() {
  return Events().itemListsReceivedA;
}
util::ConcurrentEvent<NativeSdkEventHub::Items, NativeSdkEventHub::Texts>&
NativeSdkEventHub::ItemListsReceivedB() {
  return Events().itemListsReceivedB;
}
util::ConcurrentEvent<NativeSdkItem>& NativeSdkEventHub::ItemReceivedA() { return Events().itemReceivedA; }
util::ConcurrentEvent<NativeSdkItem>& NativeSdkEventHub::ItemReceivedB() { return Events().itemReceivedB; }
util::ConcurrentEvent<NativeSdkItem, std::string>& NativeSdkEventHub::ItemTextReceived() {
  return Events().itemTextReceived;
}
util::ConcurrentEvent<std::string, std::string>& NativeSdkEventHub::LogWritten() {
  return Events().logWritten;
}

// The receiver's events, in its order: the start's status, then each result's success and failure.
void NativeSdkEventHub::Subscribe() {
  NativeSdkReceiver::E1().Add({this, &NativeSdkEventHub::OnResult});
  NativeSdkReceiver::E2().Add({this, &NativeSdkEventHub::OnItemPageA});
  NativeSdkReceiver::E3().Add({this, &NativeSdkEventHub::OnItemListAFailed});
  NativeSdkReceiver::E4().Add({this, &NativeSdkEventHub::OnItemPageB});
  NativeSdkReceiver::E5().Add({this, &NativeSdkEventHub::OnItemListBFailed});
  NativeSdkReceiver::E6().Add({this, &NativeSdkEventHub::OnEntryPage});
  NativeSdkReceiver::E7().Add({this, &NativeSdkEventHub::OnEntriesFailed});
  NativeSdkReceiver::E8().Add({this, &NativeSdkEventHub::OnItemB});
  NativeSdkReceiver::E9().Add({this, &NativeSdkEventHub::OnItemFailed});
  NativeSdkReceiver::E10().Add({this, &NativeSdkEventHub::OnItemA});
  NativeSdkReceiver::E11().Add({this, &NativeSdkEventHub::OnItemFailed});
  NativeSdkReceiver::E12().Add({this, &NativeSdkEventHub::OnItemText});
  NativeSdkReceiver::E13().Add({this, &NativeSdkEventHub::OnItemTextFailed});
  NativeSdkReceiver::E14().Add({this, &NativeSdkEventHub::OnText});
  NativeSdkReceiver::E15().Add({this, &NativeSdkEventHub::OnStatusA});
  NativeSdkReceiver::E16().Add({this, &NativeSdkEventHub::OnStatusB});
}

void NativeSdkEventHub::Unsubscribe() {
  NativeSdkReceiver::E1().Remove({this, &NativeSdkEventHub::OnResult});
  NativeSdkReceiver::E2().Remove({this, &NativeSdkEventHub::OnItemPageA});
  NativeSdkReceiver::E3().Remove({this, &NativeSdkEventHub::OnItemListAFailed});
  NativeSdkReceiver::E4().Remove({this, &NativeSdkEventHub::OnItemPageB});
  NativeSdkReceiver::E5().Remove({this, &NativeSdkEventHub::OnItemListBFailed});
  NativeSdkReceiver::E6().Remove({this, &NativeSdkEventHub::OnEntryPage});
  NativeSdkReceiver::E7().Remove({this, &NativeSdkEventHub::OnEntriesFailed});
  NativeSdkReceiver::E8().Remove({this, &NativeSdkEventHub::OnItemB});
  NativeSdkReceiver::E9().Remove({this, &NativeSdkEventHub::OnItemFailed});
  NativeSdkReceiver::E10().Remove({this, &NativeSdkEventHub::OnItemA});
  NativeSdkReceiver::E11().Remove({this, &NativeSdkEventHub::OnItemFailed});
  NativeSdkReceiver::E12().Remove({this, &NativeSdkEventHub::OnItemText});
  NativeSdkReceiver::E13().Remove({this, &NativeSdkEventHub::OnItemTextFailed});
  NativeSdkReceiver::E14().Remove({this, &NativeSdkEventHub::OnText});
  NativeSdkReceiver::E15().Remove({this, &NativeSdkEventHub::OnStatusA});
  NativeSdkReceiver::E16().Remove({this, &NativeSdkEventHub::OnStatusB});
}

std::string NativeSdkEventHub::ItemText(const NativeSdkItem& item) {
  return fmt::format(
      "textA: {}, textB: {}, textC: {}, number: {}, textD: {}, textE: {}, textF: {}, valueA: {}, "
      "valueB: {}, valueC: {}",
      item.textA, item.textB, item.textC, item.number, item.textD, item.textE, item.textF, item.valueA,
      item.valueB, item.valueC);
}

void NativeSdkEventHub::Log(const std::string& text) { LogWritten().Invoke(kLogTag, text); }

void NativeSdkEventHub::WaitOff() { WaitingChanged().Invoke(false); }

void NativeSdkEventHub::OnResult(SdkStatus result) {
  WaitOff();
  ResultReceived().Invoke(result);
}

void NativeSdkEventHub::Fail(std::string_view tag, const SdkStatus& result) {
  WaitOff();
  HandleFailure(tag, result);
}

void NativeSdkEventHub::Check(std::string_view tag, const SdkStatus& result) {
  WaitOff();
  if (result.Code != 0) HandleFailure(tag, result);
}

void NativeSdkEventHub::OnItemA(NativeSdkItem item) { OnItem(item, ItemReceivedA()); }
void NativeSdkEventHub::OnItemB(NativeSdkItem item) { OnItem(item, ItemReceivedB()); }

void NativeSdkEventHub::OnItem(const NativeSdkItem& item,
                               const util::ConcurrentEvent<NativeSdkItem>& received) {
  Log(kItemPrefix + ItemText(item));
  WaitOff();
  received.Invoke(item);
}

void NativeSdkEventHub::OnItemText(NativeSdkItem item, std::string text) {
  Log(kItemPrefix + ItemText(item));
  WaitOff();
  ItemTextReceived().Invoke(item, text);
}

void NativeSdkEventHub::OnText(std::string) { WaitOff(); }

void NativeSdkEventHub::OnEntryPage(NativeSdkEntry entry, int position, int total) {
  if (total <= 0) {
    WaitOff();
    return Log(kEmptyPage);
  }
  Log(fmt::format("{}{}{}{}", kPagePrefix, position, kPageSeparator, total));
  if (position == 1) entries.clear();
  entries.push_back(std::move(entry));
  if (position != total) return;
  SortEntries();
  WaitOff();
  EntryListReceived().Invoke(entries);
}

// An entry without a whole number sorts last, and is told of, rather than spoiling the order of the rest.
void NativeSdkEventHub::SortEntries() {
  for (const NativeSdkEntry& entry : entries) {
    if (!SortKey(entry))
      base::Log::Warning("The SDK entry {} has no number to sort by: \"{}\"", entry.textA, entry.textC);
  }
  SortBy(entries, [](const NativeSdkEntry& entry) {
    return SortKey(entry).value_or(std::numeric_limits<long long>::max());
  });
}

void NativeSdkEventHub::OnItemPageA(NativeSdkItem item, std::string text, int position, int total) {
  OnItemPage(std::move(item), std::move(text), position, total, "A", ItemListsReceivedA());
}

void NativeSdkEventHub::OnItemPageB(NativeSdkItem item, std::string text, int position, int total) {
  OnItemPage(std::move(item), std::move(text), position, total, "B", ItemListsReceivedB());
}

void NativeSdkEventHub::OnItemPage(NativeSdkItem item, std::string text, int position, int total,
                                   std::string_view side, const util::ConcurrentEvent<Items, Texts>& done) {
  if (total <= 0) {
    WaitOff();
    return Log(fmt::format("An empty page of items {}", side));
  }
  Log(fmt::format("{}{} {}{}{}", kPagePrefix, side, position, kPageSeparator, total));
  if (position == 1) {
    items.clear();
    texts.clear();
  }
  items.push_back(std::move(item));
  texts.push_back(std::move(text));
  if (position != total) return;
  WaitOff();
  done.Invoke(items, texts);
}

void NativeSdkEventHub::HandleFailure(std::string_view tag, const SdkStatus& result) {
  if (LogWritten())
    LogWritten().Invoke(fmt::format("{}{}{}", kLogTag, kTagSeparator, tag), kFailurePrefix + result.Message);
  if (result.Code == kSetUpAgainCode) {
    Log(kCode11);
    NativeSdkBridge::CallPlainC();
  } else if (result.Code == kCallAgainCode) {
    Log(kCode10);
    NativeSdkBridge::CallPlainB();
  } else {
    GameRoot::DispatchEvent(EventName::SdkError, {Value(result.Code), Value(result.Message)});
  }
}

}  // namespace game
