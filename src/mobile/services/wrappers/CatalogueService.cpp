/*
 * Receives the catalogue service's replies as text, through handlers registered by name, and turns
 * them into lists, items and a state. Each handler decodes its text inside ReadMessage and returns
 * early when that yields nothing, so stored data and listeners are left alone. Otherwise a reply
 * is first kept in the component and then raised as an event, while a failure is only raised. The
 * events live in the world state and are shared through the accessors.
 */
#include "mobile/services/wrappers/CatalogueService.h"

#include "base/Errors.h"
#include "base/Text.h"
#include "engine/scene/Object.h"
#include "engine/scene/WorldState.h"
#include "mobile/hubs/MessageGuard.h"
#include "mobile/native/Separators.h"
#include "mobile/records/RecordText.h"

namespace mobile {
namespace {

struct CatalogueStatics {
  base::Event<const CatalogueListResult&> listEventA;
  base::Event<const CatalogueListResult&> listEventB;
  base::Event<const CatalogueItem&> itemEvent;
  base::Event<CatalogueState> stateEvent;
};

CatalogueStatics& Statics() { return engine::WorldState<CatalogueStatics>(); }

}  // namespace

// Code and message are parsed from the text by the base's type; no items are filled in here.
CatalogueListResult::CatalogueListResult(std::string_view errorText)
    : CodeMessageResultList(CodeMessageResult::Parse(errorText)) {}

// The handlers are registered under text names, which the compiler does not compare with the
// functions. Renaming a function must therefore leave its text as it is, unless whatever calls by
// that name changes too.
void ServiceWrapperB13::Describe(base::TypeBuilder<ServiceWrapperB13>& type) {
  type.Base<util::SingletonBehaviour>()
      .Method("OnListReplyA", &ServiceWrapperB13::OnListReplyA)
      .Method("OnListReplyB", &ServiceWrapperB13::OnListReplyB)
      .Method("OnListFailedA", &ServiceWrapperB13::OnListFailedA)
      .Method("OnListFailedB", &ServiceWrapperB13::OnListFailedB)
      .Method("OnItemReply", &ServiceWrapperB13::OnItemReply)
      .Method("OnStateReply", &ServiceWrapperB13::OnStateReply);
}

base::Event<const CatalogueListResult&>& ServiceWrapperB13::ListEventA() { return Statics().listEventA; }
base::Event<const CatalogueListResult&>& ServiceWrapperB13::ListEventB() { return Statics().listEventB; }
base::Event<const CatalogueItem&>& ServiceWrapperB13::ItemEvent() { return Statics().itemEvent; }
base::Event<CatalogueState>& ServiceWrapperB13::StateEvent() { return Statics().stateEvent; }

// Walks the pieces one item at a time until the end marker or the end of the pieces. The marker is
// looked for only where an item would start, so a field that happens to equal it does not end the
// list. With eight fields to an item and start 0, pieces 0 to 7 make the first item and piece 8 is
// compared next. A marker in first place gives an empty list.
CatalogueItems ServiceWrapperB13::ParseItems(const std::vector<std::string>& pieces, size_t start) {
  CatalogueItems items;
  for (size_t i = start; i < pieces.size() && pieces[i] != kListEnd; i += CatalogueItem::kFieldCount)
    items.push_back(ParseItem(pieces, i));
  return items;
}

base::Shared<CatalogueItem> ServiceWrapperB13::ParseItem(const std::vector<std::string>& pieces, size_t i) {
  // Called for its check alone, as the result is dropped: if the item's last piece exists, so do
  // the ones before it, and the plain indexing below stays in bounds.
  RecordText::Piece(pieces, i + CatalogueItem::kFieldCount - 1, "ServiceWrapperB13.ParseItem");
  return base::MakeShared<CatalogueItem>(pieces[i], pieces[i + 1], pieces[i + 2], pieces[i + 3],
                                         pieces[i + 4], pieces[i + 5], pieces[i + 6], pieces[i + 7]);
}

std::vector<std::string> ServiceWrapperB13::ItemIds(const CatalogueItems& list) const {
  std::vector<std::string> ids;
  for (const base::Shared<CatalogueItem>& item : list) {
    // A missing item throws and is not skipped, so the ids match the list in length and order.
    if (!item) throw base::NullError("ServiceWrapperB13.ItemIds: an item is missing");
    ids.push_back(item->id);
  }
  return ids;
}

// Keeps the object across scene loads, and with it the last items and state.
void ServiceWrapperB13::Awake() { engine::DontDestroyOnLoad(GetGameObject()); }

// The outer optional separates a message that gave no list from one that gave an empty list; the
// empty list is stored and raised like any other.
std::optional<base::Shared<CatalogueItems>> ServiceWrapperB13::ReadList(
    const std::optional<std::string>& text, std::string_view where) {
  return ReadMessage(where,
                     [&] { return base::MakeShared<CatalogueItems>(ParseItems(Fields(text, where), 0)); });
}

void ServiceWrapperB13::OnListReplyA(std::optional<std::string> text) {
  const auto list = ReadList(text, "ServiceWrapperB13.OnListReplyA");
  if (!list) return;
  // The member and the result share one list, so a change made through either shows in both.
  items = *list;
  CatalogueListResult result;
  result.items = items;
  ListEventA().Invoke(result);
  // Reply A reaches the listeners of both events, A first, whereas reply B raises only B.
  ListEventB().Invoke(result);
}

void ServiceWrapperB13::OnListReplyB(std::optional<std::string> text) {
  const auto list = ReadList(text, "ServiceWrapperB13.OnListReplyB");
  if (!list) return;
  items = *list;
  CatalogueListResult result;
  result.items = items;
  ListEventB().Invoke(result);
}

// Raises event A alone, unlike the matching reply, and leaves the list from an earlier reply in
// place.
void ServiceWrapperB13::OnListFailedA(std::optional<std::string> text) {
  constexpr std::string_view kWhere = "ServiceWrapperB13.OnListFailedA";
  const auto result = ReadMessage(kWhere, [&] { return CatalogueListResult(RequireText(text, kWhere)); });
  if (result) ListEventA().Invoke(*result);
}

void ServiceWrapperB13::OnListFailedB(std::optional<std::string> text) {
  constexpr std::string_view kWhere = "ServiceWrapperB13.OnListFailedB";
  const auto result = ReadMessage(kWhere, [&] { return CatalogueListResult(RequireText(text, kWhere)); });
  if (result) ListEventB().Invoke(*result);
}

void ServiceWrapperB13::OnItemReply(std::optional<std::string> text) {
  constexpr std::string_view kWhere = "ServiceWrapperB13.OnItemReply";
  const auto item = ReadMessage(kWhere, [&] { return ParseItem(Fields(text, kWhere), 0); });
  if (!item) return;
  // Stored first, so listeners that look at the current item find the one they are being given.
  // Pieces after the first item are ignored.
  currentItem = *item;
  ItemEvent().Invoke(*currentItem);
}

// No text reads as state 0, as the phone sends it for a service that has none yet.
void ServiceWrapperB13::OnStateReply(std::optional<std::string> text) {
  constexpr std::string_view kWhere = "ServiceWrapperB13.OnStateReply";
  // Only an absent text becomes 0; a text that is present, even an empty one, goes to the number
  // parser.
  const auto value = ReadMessage(kWhere, [&] { return text ? RecordText::Int(*text, kWhere) : 0; });
  if (!value) return;
  state = *value;
  // Kept as a plain number and turned into the enum only for the event, with no check against the
  // named states.
  StateEvent().Invoke(static_cast<CatalogueState>(state));
}

void ServiceWrapperB13::RequestList() {}
void ServiceWrapperB13::RequestListB() {}
void ServiceWrapperB13::RequestItem(std::string_view) {}
void ServiceWrapperB13::RequestItems(const std::vector<std::string>&) {}
void ServiceWrapperB13::RequestState() {}
void ServiceWrapperB13::Buy(std::string_view) {}
void ServiceWrapperB13::Restore() {}
void ServiceWrapperB13::Consume(std::string_view) {}
void ServiceWrapperB13::Confirm(const std::vector<std::string>&) {}
void ServiceWrapperB13::Refresh() {}

}  // namespace mobile
