/*
 * Turns the phone's match messages into records and events. A handler reads its text inside
 * ReadMessage, where a throw becomes a warning and an empty result, and raises its event outside
 * of it, so an error thrown by a subscriber is not mistaken for an unreadable message. Handlers
 * that file or remove a match change the shared map first and raise the event second, so a
 * subscriber that asks for the match sees the new state. Success and failure of one request share
 * one event, and the result object tells them apart.
 */
#include "mobile/services/wrappers/ServiceWrapperA4.h"

#include <array>

#include <fmt/format.h>

#include "base/Errors.h"
#include "base/Text.h"
#include "engine/scene/Object.h"
#include "engine/scene/WorldState.h"
#include "mobile/hubs/MessageGuard.h"
#include "mobile/native/Separators.h"
#include "mobile/records/RecordText.h"
#include "mobile/services/ServiceLog.h"
#include "mobile/services/wrappers/PlayerRecords.h"
#include "mobile/services/wrappers/ServiceWrapperA.h"

namespace mobile {
namespace {

// The events live in world state and not in the service object, so subscribing through the static
// accessors needs no service instance.
struct WrapperA4Statics {
  ServiceWrapperA4::MatchEvent matchReceived;
  base::Event<const base::Shared<MatchListArgs>&> matchesLoaded;
  ServiceWrapperA4::MatchEvent matchDataChanged;
  ServiceWrapperA4::MatchEvent matchChangedA;
  ServiceWrapperA4::TextEvent matchNotified;
  ServiceWrapperA4::MatchEvent matchChangedB;
  ServiceWrapperA4::MatchEvent matchChangedC;
  ServiceWrapperA4::MatchEvent matchChangedD;
  ServiceWrapperA4::TextEvent matchRemovedA;
  ServiceWrapperA4::MatchEvent matchChangedE;
  ServiceWrapperA4::TextEvent matchRemovedB;
  base::Event<const base::Shared<MatchRecord>&> matchStored;
  ServiceWrapperA4::MatchEvent matchChangedF;
};

// The accessors below return references into this one struct, so raising and subscribing meet at
// the same event objects.
WrapperA4Statics& Statics() { return engine::WorldState<WrapperA4Statics>(); }

// The position in each table is the number from the message, so reordering or inserting a name
// changes what Dump prints for existing numbers.
constexpr std::array<std::string_view, 5> kStatusNames = {"Open", "Waiting", "Ended", "Cancelled", "Expired"};
constexpr std::array<std::string_view, 5> kSeatNames = {"Invited", "Joined", "Declined", "Left", "Done"};
constexpr std::array<std::string_view, 4> kOutcomeNames = {"None", "Won", "Lost", "Tied"};

// Falls back to the digits when the table has no such entry: with kStatusNames, 2 gives "Ended", 5
// gives "5" and -1 gives "-1".
template <size_t N>
std::string NameOf(const std::array<std::string_view, N>& names, int64_t value) {
  // N is cast to a signed type so that the comparison stays signed, and the lower bound is tested
  // before the value is used as an index.
  return value >= 0 && value < static_cast<int64_t>(N) ? std::string(names[value]) : std::to_string(value);
}

}  // namespace

// Each handler is registered under a name given as text. The compiler does not tie that text to
// the method, so a renamed method needs its string looked at as well.
void ServiceWrapperA4::Describe(base::TypeBuilder<ServiceWrapperA4>& type) {
  type.Base<util::SingletonBehaviour>()
      .Method("OnMatchesLoaded", &ServiceWrapperA4::OnMatchesLoaded)
      .Method("OnMatchesFailed", &ServiceWrapperA4::OnMatchesFailed)
      .Method("OnMatchReceived", &ServiceWrapperA4::OnMatchReceived)
      .Method("OnMatchReceiveFailed", &ServiceWrapperA4::OnMatchReceiveFailed)
      .Method("OnMatchDataChanged", &ServiceWrapperA4::OnMatchDataChanged)
      .Method("OnMatchDataFailed", &ServiceWrapperA4::OnMatchDataFailed)
      .Method("OnMatchChangedA", &ServiceWrapperA4::OnMatchChangedA)
      .Method("OnMatchChangeAFailed", &ServiceWrapperA4::OnMatchChangeAFailed)
      .Method("OnMatchChangedE", &ServiceWrapperA4::OnMatchChangedE)
      .Method("OnMatchChangeEFailed", &ServiceWrapperA4::OnMatchChangeEFailed)
      .Method("OnMatchChangedB", &ServiceWrapperA4::OnMatchChangedB)
      .Method("OnMatchChangeBFailed", &ServiceWrapperA4::OnMatchChangeBFailed)
      .Method("OnMatchChangedC", &ServiceWrapperA4::OnMatchChangedC)
      .Method("OnMatchChangeCFailed", &ServiceWrapperA4::OnMatchChangeCFailed)
      .Method("OnMatchChangedD", &ServiceWrapperA4::OnMatchChangedD)
      .Method("OnMatchChangeDFailed", &ServiceWrapperA4::OnMatchChangeDFailed)
      .Method("OnMatchChangedF", &ServiceWrapperA4::OnMatchChangedF)
      .Method("OnMatchStored", &ServiceWrapperA4::OnMatchStored)
      .Method("OnMatchNotifiedA", &ServiceWrapperA4::OnMatchNotifiedA)
      .Method("OnMatchNotifiedB", &ServiceWrapperA4::OnMatchNotifiedB)
      .Method("OnMatchRemovedA", &ServiceWrapperA4::OnMatchRemovedA)
      .Method("OnMatchRemovedANotice", &ServiceWrapperA4::OnMatchRemovedANotice)
      .Method("OnMatchRemovedB", &ServiceWrapperA4::OnMatchRemovedB)
      .Method("OnMatchRemovedBNotice", &ServiceWrapperA4::OnMatchRemovedBNotice);
}

ServiceWrapperA4::MatchEvent& ServiceWrapperA4::MatchReceived() { return Statics().matchReceived; }
base::Event<const base::Shared<MatchListArgs>&>& ServiceWrapperA4::MatchesLoaded() {
  return Statics().matchesLoaded;
}
ServiceWrapperA4::MatchEvent& ServiceWrapperA4::MatchDataChanged() { return Statics().matchDataChanged; }
ServiceWrapperA4::MatchEvent& ServiceWrapperA4::MatchChangedA() { return Statics().matchChangedA; }
ServiceWrapperA4::TextEvent& ServiceWrapperA4::MatchNotified() { return Statics().matchNotified; }
ServiceWrapperA4::MatchEvent& ServiceWrapperA4::MatchChangedB() { return Statics().matchChangedB; }
ServiceWrapperA4::MatchEvent& ServiceWrapperA4::MatchChangedC() { return Statics().matchChangedC; }
ServiceWrapperA4::MatchEvent& ServiceWrapperA4::MatchChangedD() { return Statics().matchChangedD; }
ServiceWrapperA4::TextEvent& ServiceWrapperA4::MatchRemovedA() { return Statics().matchRemovedA; }
ServiceWrapperA4::MatchEvent& ServiceWrapperA4::MatchChangedE() { return Statics().matchChangedE; }
ServiceWrapperA4::TextEvent& ServiceWrapperA4::MatchRemovedB() { return Statics().matchRemovedB; }
base::Event<const base::Shared<MatchRecord>&>& ServiceWrapperA4::MatchStored() {
  return Statics().matchStored;
}
ServiceWrapperA4::MatchEvent& ServiceWrapperA4::MatchChangedF() { return Statics().matchChangedF; }

// Reads six fixed fields from `start` on and leaves the rest to ParseParticipants. With start 0
// the participants begin at index 6, and at five fields each the second one begins at index 11.
base::Shared<MatchRecord> ServiceWrapperA4::ParseMatch(const std::vector<std::string>& parts, size_t start) {
  constexpr std::string_view kWhere = "ServiceWrapperA4.ParseMatch";
  // Asking for the last fixed field first proves that the five before it exist too, which the
  // unchecked indexing below relies on.
  RecordText::Piece(parts, start + 5, kWhere);
  auto match = base::MakeShared<MatchRecord>();
  match->id = parts[start];
  // The detour through uint32_t drops the high bits without a range error: 4294967297 becomes 1,
  // and 4294967295 becomes -1, which Dump then prints as digits.
  match->number = static_cast<int32_t>(static_cast<uint32_t>(RecordText::Long(parts[start + 1], kWhere)));
  match->label = parts[start + 2];
  match->date = RecordText::Date(parts[start + 3], kWhere);
  match->SetData(parts[start + 4]);
  const std::string& currentId = parts[start + 5];
  match->participants = ServiceWrapperA::ParseParticipants(parts, start + 6);
  // ParseParticipants is not told which field is the match id, so the link back to the match is
  // set here.
  for (const auto& participant : match->participants) participant->matchId = match->id;
  // The lookup goes through the participants, so it has to follow their assignment. The current
  // player is kept as one of those participants, not as a bare id, and Dump allows for there being
  // none.
  match->current = match->FindParticipant(currentId);
  return match;
}

// Splits on a single character, so a label that held the separator would push every later field
// one place on, and the date would be read from the wrong piece.
base::Shared<MatchRecord> ServiceWrapperA4::ParseMatchText(std::string_view text) {
  return ParseMatch(base::Split(text, kFieldSeparator.front()), 0);
}

// Builds the whole text before anything is logged and leaves the match as it is. Numbers without a
// name appear as digits, so an unexpected status is still visible.
std::string ServiceWrapperA4::Dump(const MatchRecord& match) {
  constexpr std::string_view kLineEnd = "\n";
  std::string text = "=== match ===\n";
  const auto line = [&](std::string_view label, std::string_view value) {
    text += fmt::format("{}{}{}", label, value, kLineEnd);
  };
  line("id: ", match.id);
  line("status: ", NameOf(kStatusNames, match.number));
  // There are two ways to have no current player: the match has no current participant, or that
  // participant resolves to no user. Both end in the same line.
  const auto currentUser = match.current ? match.current->Player() : nullptr;
  if (currentUser) {
    line("current player: ", currentUser->id);
  } else {
    text += "no current player\n";
  }
  line("data: ", match.DataAsText());
  text += "participants:\n";
  for (const auto& participant : match.participants) {
    // A participant without a user is still listed with its seat, outcome and dates, so the number
    // of blocks equals the number of participants.
    if (const auto user = participant->Player()) {
      line("  player: ", user->id);
    } else {
      text += "  open seat\n";
    }
    line("  seat: ", NameOf(kSeatNames, participant->numberA));
    line("  outcome: ", NameOf(kOutcomeNames, participant->numberB));
    line("  first date: ", participant->dateA.ToString(kDateFormat));
    line("  second date: ", participant->dateB.ToString(kDateFormat));
    text += "  --\n";
  }
  text += "=== match ===\n";
  return text;
}

void ServiceWrapperA4::DumpToLog(const MatchRecord& match) {
  ServiceLog::Write(Dump(match), ServiceLog::kLog);
}

// Keeps the object through scene changes, and with it the matches filed so far.
void ServiceWrapperA4::Awake() { engine::DontDestroyOnLoad(GetGameObject()); }

// The map key is taken from the record itself, so key and id agree at the time of filing. A later
// change of the record's id would not move the entry.
void ServiceWrapperA4::PutMatch(base::Shared<MatchRecord> match) {
  if (!match) throw base::ArgumentError("ServiceWrapperA4.PutMatch: the match is missing");
  // The id is copied before the pointer is moved. In a single call the order of the arguments is
  // not fixed, so match->id might be read from a pointer that is already empty.
  const std::string id = match->id;
  matches.Set(id, std::move(match));
}

void ServiceWrapperA4::SendParticipantNumber(std::string_view, int32_t, std::string_view) {}

// Builds the new list apart from `matches`, so one unreadable match among several leaves the old
// list untouched and raises no event.
void ServiceWrapperA4::OnMatchesLoaded(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "ServiceWrapperA4.OnMatchesLoaded";
  // Logged before the reading starts, so the text of a refused message is in the log too. A
  // missing message logs the prefix alone.
  ServiceLog::Write(std::string(kMatchesLogPrefix) + message.value_or(""), ServiceLog::kLog);
  const auto loaded = ReadMessage(kWhere, [&] {
    auto args = base::MakeShared<MatchListArgs>();
    const std::string& text = RequireText(message, kWhere);
    // Empty text is a valid answer meaning no matches: the filed matches are replaced by an empty
    // map and the event is raised.
    if (text.empty()) return args;
    for (const std::string& part : base::Split(text, kRecordSeparator)) {
      // Whatever follows the end mark is ignored, so it never reaches ParseMatchText, which would
      // refuse it for having too few fields.
      if (part == kListEnd) break;
      auto match = ParseMatchText(part);
      // Taken before the move for the same reason as in PutMatch.
      const std::string id = match->id;
      args->matches.Add(id, std::move(match));
    }
    return args;
  });
  if (!loaded) return;
  // Replaces the old entries and does not merge: with a and b filed and a message holding b and c,
  // a is gone afterwards. Done before the event so that subscribers calling GetMatch find the new
  // list.
  matches = (*loaded)->matches;
  MatchesLoaded().Invoke(*loaded);
}

// Raises the same event as a successful load, with arguments built from the failure text. The
// matches filed before stay.
void ServiceWrapperA4::OnMatchesFailed(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "ServiceWrapperA4.OnMatchesFailed";
  if (const auto args =
          ReadMessage(kWhere, [&] { return base::MakeShared<MatchListArgs>(RequireText(message, kWhere)); }))
    MatchesLoaded().Invoke(*args);
}

// Hands the match to subscribers without filing it, unlike the handlers that go through FileMatch,
// so GetMatch does not find it on account of this message.
void ServiceWrapperA4::OnMatchReceived(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "ServiceWrapperA4.OnMatchReceived";
  if (const auto match = ReadMessage(kWhere, [&] { return ParseMatchText(RequireText(message, kWhere)); }))
    MatchReceived().Invoke(base::MakeShared<MatchResult>(*match));
}

void ServiceWrapperA4::OnMatchReceiveFailed(std::optional<std::string> message) {
  RaiseFailure("ServiceWrapperA4.OnMatchReceiveFailed", message, MatchReceived());
}

// Updates a filed match in place, so code that already holds this record sees the new data without
// fetching it again.
void ServiceWrapperA4::OnMatchDataChanged(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "ServiceWrapperA4.OnMatchDataChanged";
  const auto result = ReadMessage(kWhere, [&] {
    const std::vector<std::string> parts = Fields(message, kWhere);
    const auto match = GetMatch(parts[0]);
    // The match is looked up before the data field is asked for. An unknown id therefore raises a
    // failure result with code 0 and the id in its text, even when the message has no second
    // field.
    if (!match) {
      return base::MakeShared<MatchResult>(base::MakeShared<CodeMessageResult>(
          0, std::string(kUnknownMatchPrefix) + parts[0] + std::string(kUnknownMatchSuffix)));
    }
    // A missing data field throws before SetData is entered, so the match keeps its old data and
    // the event is not raised.
    match->SetData(RecordText::Piece(parts, 1, kWhere));
    return base::MakeShared<MatchResult>(match);
  });
  if (result) MatchDataChanged().Invoke(*result);
}

void ServiceWrapperA4::OnMatchDataFailed(std::optional<std::string> message) {
  RaiseFailure("ServiceWrapperA4.OnMatchDataFailed", message, MatchDataChanged());
}

// This handler and its lettered siblings differ only in the event they raise and the name used in
// warnings. The success side files the match through FileMatch, the failure side leaves the map
// alone.
void ServiceWrapperA4::OnMatchChangedA(std::optional<std::string> message) {
  FileMatch("ServiceWrapperA4.OnMatchChangedA", message, MatchChangedA());
}
void ServiceWrapperA4::OnMatchChangeAFailed(std::optional<std::string> message) {
  RaiseFailure("ServiceWrapperA4.OnMatchChangeAFailed", message, MatchChangedA());
}
void ServiceWrapperA4::OnMatchChangedE(std::optional<std::string> message) {
  FileMatch("ServiceWrapperA4.OnMatchChangedE", message, MatchChangedE());
}
void ServiceWrapperA4::OnMatchChangeEFailed(std::optional<std::string> message) {
  RaiseFailure("ServiceWrapperA4.OnMatchChangeEFailed", message, MatchChangedE());
}
void ServiceWrapperA4::OnMatchChangedB(std::optional<std::string> message) {
  FileMatch("ServiceWrapperA4.OnMatchChangedB", message, MatchChangedB());
}
void ServiceWrapperA4::OnMatchChangeBFailed(std::optional<std::string> message) {
  RaiseFailure("ServiceWrapperA4.OnMatchChangeBFailed", message, MatchChangedB());
}
void ServiceWrapperA4::OnMatchChangedC(std::optional<std::string> message) {
  FileMatch("ServiceWrapperA4.OnMatchChangedC", message, MatchChangedC());
}
void ServiceWrapperA4::OnMatchChangeCFailed(std::optional<std::string> message) {
  RaiseFailure("ServiceWrapperA4.OnMatchChangeCFailed", message, MatchChangedC());
}
void ServiceWrapperA4::OnMatchChangedD(std::optional<std::string> message) {
  FileMatch("ServiceWrapperA4.OnMatchChangedD", message, MatchChangedD());
}
void ServiceWrapperA4::OnMatchChangeDFailed(std::optional<std::string> message) {
  RaiseFailure("ServiceWrapperA4.OnMatchChangeDFailed", message, MatchChangedD());
}
// Has no failure handler beside it, so MatchChangedF is raised here with successful results only.
void ServiceWrapperA4::OnMatchChangedF(std::optional<std::string> message) {
  FileMatch("ServiceWrapperA4.OnMatchChangedF", message, MatchChangedF());
}

// Files the match as FileMatch does, but its event carries the record itself and not a
// MatchResult, so it cannot share that helper.
void ServiceWrapperA4::OnMatchStored(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "ServiceWrapperA4.OnMatchStored";
  const auto match = ReadMessage(kWhere, [&] { return ParseMatchText(RequireText(message, kWhere)); });
  if (!match) return;
  PutMatch(*match);
  MatchStored().Invoke(*match);
}

// Both notification handlers raise MatchNotified, so subscribers cannot tell which of the two
// messages came; only a warning names the handler.
void ServiceWrapperA4::OnMatchNotifiedA(std::optional<std::string> message) {
  RaiseText("ServiceWrapperA4.OnMatchNotifiedA", message, MatchNotified());
}
void ServiceWrapperA4::OnMatchNotifiedB(std::optional<std::string> message) {
  RaiseText("ServiceWrapperA4.OnMatchNotifiedB", message, MatchNotified());
}
void ServiceWrapperA4::OnMatchRemovedA(std::optional<std::string> message) {
  RemoveMatch("ServiceWrapperA4.OnMatchRemovedA", message, MatchRemovedA());
}
// Passes its text to the subscribers of MatchRemovedA without touching the map. A subscriber that
// needs to know whether a match is still filed has to ask GetMatch.
void ServiceWrapperA4::OnMatchRemovedANotice(std::optional<std::string> message) {
  RaiseText("ServiceWrapperA4.OnMatchRemovedANotice", message, MatchRemovedA());
}
void ServiceWrapperA4::OnMatchRemovedB(std::optional<std::string> message) {
  RemoveMatch("ServiceWrapperA4.OnMatchRemovedB", message, MatchRemovedB());
}
void ServiceWrapperA4::OnMatchRemovedBNotice(std::optional<std::string> message) {
  RaiseText("ServiceWrapperA4.OnMatchRemovedBNotice", message, MatchRemovedB());
}

// Reads, files, then raises, in that order. A match with an id already filed takes the place of
// the old record, so holders of the old pointer keep the former state.
void ServiceWrapperA4::FileMatch(std::string_view where, const std::optional<std::string>& message,
                                 MatchEvent& event) {
  const auto match = ReadMessage(where, [&] { return ParseMatchText(RequireText(message, where)); });
  if (!match) return;
  PutMatch(*match);
  event.Invoke(base::MakeShared<MatchResult>(*match));
}

// Needs no service state and is static for that reason: the text goes into a MatchResult as it
// came, and the map is not consulted.
void ServiceWrapperA4::RaiseFailure(std::string_view where, const std::optional<std::string>& message,
                                    MatchEvent& event) {
  if (const auto result =
          ReadMessage(where, [&] { return base::MakeShared<MatchResult>(RequireText(message, where)); }))
    event.Invoke(*result);
}

// The text is not split or parsed, so separators in it reach the subscribers unchanged.
void ServiceWrapperA4::RaiseText(std::string_view where, const std::optional<std::string>& message,
                                 TextEvent& event) {
  if (const auto text = ReadMessage(where, [&] { return RequireText(message, where); }))
    event.Invoke(base::MakeShared<MatchTextResult>(*text));
}

// The whole message is the id; it is not split into fields. Whether a match was filed under it is
// not checked before the event is raised.
void ServiceWrapperA4::RemoveMatch(std::string_view where, const std::optional<std::string>& message,
                                   TextEvent& event) {
  const auto id = ReadMessage(where, [&] { return RequireText(message, where); });
  if (!id) return;
  // Drops the map's share only. A subscriber or caller that still holds the record can go on using
  // it.
  matches.Remove(*id);
  event.Invoke(base::MakeShared<MatchTextResult>(*id));
}

}  // namespace mobile
