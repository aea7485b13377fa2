/*
 * Turns saved-data text messages into records, a table of items by name, and events. A handler
 * does its reading inside ReadMessage, which yields nothing for a text that does not read, and
 * raises its event only after that. Outcomes for names, items and lists go to the static events,
 * while payload outcomes go to the dataLoaded event of the item itself. A payload is matched to
 * its item through the table, so an item reply or a list reply has to come before it.
 */
#include "mobile/services/wrappers/SavedDataService.h"

#include <fmt/format.h>

#include "base/Errors.h"
#include "base/Text.h"
#include "engine/scene/Object.h"
#include "engine/scene/WorldState.h"
#include "mobile/hubs/MessageGuard.h"
#include "mobile/native/Separators.h"
#include "mobile/records/RecordText.h"

namespace mobile {
namespace {

// One instance serves the static accessors, the parse functions and the message handlers, so they
// all work on the same table and events.
struct SavedDataStatics {
  base::Event<const base::Shared<SavedNameResult>&> nameResultEvent;
  base::Event<const base::Shared<SavedRecordResult>&> recordResultEvent;
  base::Event<const base::Shared<SavedListResultA>&> listResultEventA;
  base::Event<const base::Shared<SavedListResultB>&> listResultEventB;
  ServiceWrapperB5::Table records;
};

SavedDataStatics& Statics() { return engine::WorldState<SavedDataStatics>(); }

// The record of an item text, not yet stored.
base::Shared<ServiceRecordB6> ReadRecord(std::string_view text, std::string_view where) {
  // Split at the first character of the separator. "save|a|b" has no fourth piece and throws at
  // index 3.
  const std::vector<std::string> pieces = base::Split(text, kFieldSeparator[0]);
  return base::MakeShared<ServiceRecordB6>(pieces[0], RecordText::Piece(pieces, 1, where),
                                           RecordText::Piece(pieces, 2, where),
                                           RecordText::Piece(pieces, 3, where));
}

// Replacing swaps the pointer and does not update the old record. Whoever holds the earlier record
// keeps it, but later payload replies reach only the new one, so handlers subscribed to the old
// record's dataLoaded no longer hear of them.
void Store(const base::Shared<ServiceRecordB6>& record) {
  Statics().records.insert_or_assign(record->name, record);
}

// A named text's name and second part, split at the record separator.
std::pair<std::string, std::string> NamedParts(const std::optional<std::string>& text,
                                               std::string_view where) {
  // Only the first two pieces are used; whatever follows a second record separator is dropped.
  std::vector<std::string> pieces = base::Split(RequireText(text, where), kRecordSeparator);
  std::string second = RecordText::Piece(pieces, 1, where);
  return {std::move(pieces[0]), std::move(second)};
}

// The table's record of that name; throws `ArgumentError` for a name it does not hold.
base::Shared<ServiceRecordB6> Known(const std::string& name, std::string_view where) {
  // The handlers call this inside ReadMessage, where the throw for an unknown name becomes a
  // warning instead of reaching the sender.
  const auto found = Statics().records.find(name);
  if (found == Statics().records.end())
    throw base::ArgumentError(fmt::format("{}: no saved item is named \"{}\"", where, name));
  return found->second;
}

}  // namespace

// The registered strings are independent of the C++ names: renaming a method does not change the
// name it is found by until its string is changed too.
void ServiceWrapperB5::Describe(base::TypeBuilder<ServiceWrapperB5>& type) {
  type.Base<util::SingletonBehaviour>()
      .Method("OnNameReply", &ServiceWrapperB5::OnNameReply)
      .Method("OnNameFailed", &ServiceWrapperB5::OnNameFailed)
      .Method("OnRecordReply", &ServiceWrapperB5::OnRecordReply)
      .Method("OnRecordFailed", &ServiceWrapperB5::OnRecordFailed)
      .Method("OnListReplyA", &ServiceWrapperB5::OnListReplyA)
      .Method("OnListReplyB", &ServiceWrapperB5::OnListReplyB)
      .Method("OnListFailedA", &ServiceWrapperB5::OnListFailedA)
      .Method("OnListFailedB", &ServiceWrapperB5::OnListFailedB)
      .Method("OnDataReply", &ServiceWrapperB5::OnDataReply)
      .Method("OnDataFailed", &ServiceWrapperB5::OnDataFailed);
}

// Success and failure arrive on the same event, so a handler has to check the result's outcome.
// The record and list events work the same way.
base::Event<const base::Shared<SavedNameResult>&>& ServiceWrapperB5::NameResultEvent() {
  return Statics().nameResultEvent;
}
base::Event<const base::Shared<SavedRecordResult>&>& ServiceWrapperB5::RecordResultEvent() {
  return Statics().recordResultEvent;
}
base::Event<const base::Shared<SavedListResultA>&>& ServiceWrapperB5::ListResultEventA() {
  return Statics().listResultEventA;
}
base::Event<const base::Shared<SavedListResultB>&>& ServiceWrapperB5::ListResultEventB() {
  return Statics().listResultEventB;
}
const ServiceWrapperB5::Table& ServiceWrapperB5::Records() { return Statics().records; }

// Raises no event. The record is complete before Store runs, so a throw leaves the table as it
// was.
base::Shared<ServiceRecordB6> ServiceWrapperB5::ParseRecord(std::string_view text) {
  base::Shared<ServiceRecordB6> record = ReadRecord(text, "ServiceWrapperB5.ParseRecord");
  Store(record);
  return record;
}

// Two items with the same name both appear in the returned list, though the table ends up holding
// only the later one.
std::vector<base::Shared<ServiceRecordB6>> ServiceWrapperB5::ParseList(std::string_view text) {
  std::vector<base::Shared<ServiceRecordB6>> records;
  for (const std::string& piece : base::Split(text, kRecordSeparator)) {
    // Everything after the end marker is ignored. Without a marker, the list ends with its last
    // piece.
    if (piece == kListEnd) break;
    records.push_back(ReadRecord(piece, "ServiceWrapperB5.ParseList"));
  }
  // Stored in order, so that of two items with one name the table keeps the later.
  for (const auto& record : records) Store(record);
  return records;
}

// Keeps the object alive across scene changes, so that it is still there to receive replies.
void ServiceWrapperB5::Awake() { engine::DontDestroyOnLoad(GetGameObject()); }

void ServiceWrapperB5::OnNameReply(std::optional<std::string> text) {
  constexpr std::string_view kWhere = "ServiceWrapperB5.OnNameReply";
  // The whole text is taken as the name, and the one-argument constructor is chosen, which parses
  // no outcome.
  const auto result =
      ReadMessage(kWhere, [&] { return base::MakeShared<SavedNameResult>(RequireText(text, kWhere)); });
  // Raised outside ReadMessage, so an exception thrown by an event handler is not taken for an
  // unreadable message. The other handlers keep to the same split.
  if (result) NameResultEvent().Invoke(*result);
}

void ServiceWrapperB5::OnNameFailed(std::optional<std::string> text) {
  constexpr std::string_view kWhere = "ServiceWrapperB5.OnNameFailed";
  const auto result = ReadMessage(kWhere, [&] {
    auto [name, error] = NamedParts(text, kWhere);
    return base::MakeShared<SavedNameResult>(std::move(name), error);
  });
  if (result) NameResultEvent().Invoke(*result);
}

void ServiceWrapperB5::OnRecordReply(std::optional<std::string> text) {
  constexpr std::string_view kWhere = "ServiceWrapperB5.OnRecordReply";
  const auto record = ReadMessage(kWhere, [&] { return ReadRecord(RequireText(text, kWhere), kWhere); });
  if (!record) return;
  // Stored before the event is raised, so a handler that looks in Records() finds the new item.
  Store(*record);
  RecordResultEvent().Invoke(base::MakeShared<SavedRecordResult>(*record));
}

// The text holds just the outcome and no item name, so the table is left alone.
void ServiceWrapperB5::OnRecordFailed(std::optional<std::string> text) {
  constexpr std::string_view kWhere = "ServiceWrapperB5.OnRecordFailed";
  const auto result =
      ReadMessage(kWhere, [&] { return base::MakeShared<SavedRecordResult>(RequireText(text, kWhere)); });
  if (result) RecordResultEvent().Invoke(*result);
}

void ServiceWrapperB5::OnListReplyA(std::optional<std::string> text) {
  constexpr std::string_view kWhere = "ServiceWrapperB5.OnListReplyA";
  // ParseList also fills the table. It does so after every item has read, so one bad item means
  // that nothing is stored and no event is raised.
  const auto records = ReadMessage(kWhere, [&] { return ParseList(RequireText(text, kWhere)); });
  if (records) ListResultEventA().Invoke(base::MakeShared<SavedListResultA>(*records));
}

void ServiceWrapperB5::OnListReplyB(std::optional<std::string> text) {
  constexpr std::string_view kWhere = "ServiceWrapperB5.OnListReplyB";
  const auto records = ReadMessage(kWhere, [&] { return ParseList(RequireText(text, kWhere)); });
  if (records) ListResultEventB().Invoke(base::MakeShared<SavedListResultB>(*records));
}

void ServiceWrapperB5::OnListFailedA(std::optional<std::string> text) {
  constexpr std::string_view kWhere = "ServiceWrapperB5.OnListFailedA";
  const auto result = ReadMessage(kWhere, [&] {
    // The view may point into a temporary string, which lives until the end of this full
    // expression; the result has been built by then.
    return base::MakeShared<SavedListResultA>(std::string_view(RequireText(text, kWhere)));
  });
  if (result) ListResultEventA().Invoke(*result);
}

void ServiceWrapperB5::OnListFailedB(std::optional<std::string> text) {
  constexpr std::string_view kWhere = "ServiceWrapperB5.OnListFailedB";
  const auto result = ReadMessage(kWhere, [&] {
    return base::MakeShared<SavedListResultB>(std::string_view(RequireText(text, kWhere)));
  });
  if (result) ListResultEventB().Invoke(*result);
}

void ServiceWrapperB5::OnDataReply(std::optional<std::string> text) {
  constexpr std::string_view kWhere = "ServiceWrapperB5.OnDataReply";
  // The name is looked up and the payload decoded before anything changes, so a bad payload leaves
  // the item's earlier data in place.
  const auto read = ReadMessage(kWhere, [&] {
    const auto [name, payload] = NamedParts(text, kWhere);
    base::Shared<ServiceRecordB6> record = Known(name, kWhere);
    return std::make_pair(std::move(record), RecordText::Base64(payload, kWhere));
  });
  // Load stores the bytes and raises the item's event; none of the static events fires for a
  // payload.
  if (read) read->first->Load(read->second);
}

void ServiceWrapperB5::OnDataFailed(std::optional<std::string> text) {
  constexpr std::string_view kWhere = "ServiceWrapperB5.OnDataFailed";
  const auto read = ReadMessage(kWhere, [&] {
    const auto [name, error] = NamedParts(text, kWhere);
    base::Shared<ServiceRecordB6> record = Known(name, kWhere);
    return std::make_pair(std::move(record), base::MakeShared<SavedDataResult>(error));
  });
  // The result carries no record, so a listener knows which item failed only by whose event it
  // subscribed to. The item's data and loaded flag stay as they were.
  if (read) read->first->dataLoaded.Invoke(read->second);
}

void ServiceWrapperB5::ListRecordsA() {}
void ServiceWrapperB5::ListRecordsB() {}
void ServiceWrapperB5::DescribeRecord(std::string_view) {}
void ServiceWrapperB5::LoadRecord(std::string_view) {}
void ServiceWrapperB5::DeleteRecord(std::string_view) {}

}  // namespace mobile
