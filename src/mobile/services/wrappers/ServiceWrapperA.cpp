/*
 * Turns the service's text messages into records, shared state and events, and gives the game
 * static calls for named numbers, score boards, users and requests. EnsureRunner puts this
 * component on a lasting game object; a handler then splits its message inside ReadMessage,
 * updates the state and raises the matching event. State lives in two places: users, groups,
 * pending requests and flags in the world state, named values and boards in the settings asset.
 * Success and failure of one operation share one event, and listeners tell them apart by the error
 * record.
 */
#include "mobile/services/wrappers/ServiceWrapperA.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/Errors.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "engine/application/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/WorldState.h"
#include "mobile/hubs/MessageGuard.h"
#include "mobile/native/Separators.h"
#include "mobile/records/RecordText.h"
#include "mobile/services/OfflineValueQueue.h"
#include "mobile/services/ServiceLog.h"
#include "mobile/services/wrappers/ServiceWrapperA2.h"
#include "mobile/settings/SdkSettings.h"

namespace mobile {
namespace {

// The wrapper's static side for one world: the events, then the state that the handlers fill.
// Records are kept as shared handles, so a listener that is given one sees later changes made to
// it in place.
struct WrapperAStatics {
  base::Event<const base::Shared<CodeMessageResultList>&> signInFinished;
  base::Event<const base::Shared<ServiceRecordB1>&> entryRequestFinished;
  base::Event<const base::Shared<ServiceRecordB1>&> entryScoresLoaded;
  // Raised through RaiseEntryEvent when its flag is false; the handlers here use
  // entryRequestFinished.
  base::Event<const base::Shared<ServiceRecordB1>&> entryRequestFinishedAlt;
  base::Event<const base::Shared<CodeMessageResultList>&> groupsLoaded;
  base::Event<const base::Shared<CodeMessageResultList>&> commandFinished;
  base::Event<const base::Shared<CodeMessageResultList>&> namedValuesLoaded;
  base::Event<const base::Shared<NamedValueArgs>&> namedValueUpdated;
  base::Event<> noticeReceived;
  base::Event<const base::Shared<CodeMessageResultList>&> userIdsLoaded;
  base::Event<const base::Shared<UserArgs>&> userLoaded;
  base::Event<const base::Shared<DataRecordArgs>&> dataRecordLoaded;

  // Set by the first EnsureRunner call, which makes later calls return at once.
  bool initialised = false;
  // Turns true once a load has brought at least one named value; an empty load leaves it alone.
  bool namedValuesLoadedFlag = false;
  base::OrderedMap<std::string, base::Shared<ServiceRecordB4>> knownUsers;
  std::vector<std::string> userIds;
  std::vector<base::Shared<ScoreBoardSet>> groups;
  // Keyed by the request's own number, which must be unique among the requests on file.
  std::map<int32_t, base::Shared<IdListRequest>> pendingRequests;
  // Null until a sign-in succeeds, so readers have to test it.
  base::Shared<ServiceRecordB4> localUser;
};

WrapperAStatics& Statics() { return engine::WorldState<WrapperAStatics>(); }

const ServiceSettingsAssetA& Settings() { return ServiceSettingsAssetA::Instance(); }

// Stored numbers share the preferences with other keys; the prefix keeps them apart. Reading,
// writing and deleting must all build the key here.
std::string StoredNumberKey(std::string_view name) {
  return std::string(ServiceWrapperA::kStoredNumberPrefix) + std::string(name);
}

// Splits at a single character, the first of kFieldSeparator. Which of the two splitters a handler
// uses is part of its message format and must agree with the sender.
std::vector<std::string> BarParts(const std::optional<std::string>& message, std::string_view where) {
  return base::Split(RequireText(message, where), kFieldSeparator.front());
}

// Splits at the whole of kRecordSeparator, for messages whose fields are set apart by that longer
// mark.
std::vector<std::string> SeparatorParts(const std::optional<std::string>& message, std::string_view where) {
  return base::Split(RequireText(message, where), kRecordSeparator);
}

// Throws for text that is no number, so it belongs inside a ReadMessage callback, where one bad
// number refuses the whole message.
float Float(std::string_view text, std::string_view where) {
  if (const auto number = base::TryParseFloat(text)) return *number;
  throw base::FormatError(fmt::format("{}: \"{}\" is not a number", where, text));
}

// Reads the whole message as one error record. It can throw, so the handlers call it inside
// ReadMessage.
base::Shared<CodeMessageResultList> Failure(const std::optional<std::string>& message,
                                            std::string_view where) {
  return base::MakeShared<CodeMessageResultList>(CodeMessageResult::Parse(RequireText(message, where)));
}

base::Shared<CodeMessageResultList> Success() { return base::MakeShared<CodeMessageResultList>(); }

// Carries a default error record, where Success carries none, so a listener still sees a failure
// although no message was read.
base::Shared<CodeMessageResultList> DefaultResult() {
  return base::MakeShared<CodeMessageResultList>(base::MakeShared<CodeMessageResult>());
}

// Compares with the group's id, not its caption. The first match wins, and null means that no such
// group has been loaded.
base::Shared<ScoreBoardSet> FindGroup(std::string_view key) {
  for (const auto& group : Statics().groups) {
    if (group->id == key) return group;
  }
  return nullptr;
}

}  // namespace

// Pairs each message name with its handler. A new handler needs a line here to be registered, and
// the text must stay the name that the sender uses.
void ServiceWrapperA::Describe(base::TypeBuilder<ServiceWrapperA>& type) {
  type.Base<engine::Behaviour>()
      .Method("OnSignInSucceeded", &ServiceWrapperA::OnSignInSucceeded)
      .Method("OnSignInFailed", &ServiceWrapperA::OnSignInFailed)
      .Method("OnUserLoaded", &ServiceWrapperA::OnUserLoaded)
      .Method("OnUserFailed", &ServiceWrapperA::OnUserFailed)
      .Method("OnUserImageLoaded", &ServiceWrapperA::OnUserImageLoaded)
      .Method("OnUserImageFailed", &ServiceWrapperA::OnUserImageFailed)
      .Method("OnUserIdsLoaded", &ServiceWrapperA::OnUserIdsLoaded)
      .Method("OnUserIdsFailed", &ServiceWrapperA::OnUserIdsFailed)
      .Method("OnNamedValuesLoaded", &ServiceWrapperA::OnNamedValuesLoaded)
      .Method("OnNamedValuesFailed", &ServiceWrapperA::OnNamedValuesFailed)
      .Method("OnNamedValueUpdated", &ServiceWrapperA::OnNamedValueUpdated)
      .Method("OnGroupsLoaded", &ServiceWrapperA::OnGroupsLoaded)
      .Method("OnGroupsFailed", &ServiceWrapperA::OnGroupsFailed)
      .Method("OnGroupItemsLoaded", &ServiceWrapperA::OnGroupItemsLoaded)
      .Method("OnGroupItemsFailed", &ServiceWrapperA::OnGroupItemsFailed)
      .Method("OnEntryScoresLoaded", &ServiceWrapperA::OnEntryScoresLoaded)
      .Method("OnEntryScoresFailed", &ServiceWrapperA::OnEntryScoresFailed)
      .Method("OnEntryRequestFailed", &ServiceWrapperA::OnEntryRequestFailed)
      .Method("OnEntryRequestText", &ServiceWrapperA::OnEntryRequestText)
      .Method("OnEntryInfoLoaded", &ServiceWrapperA::OnEntryInfoLoaded)
      .Method("OnCommandSucceeded", &ServiceWrapperA::OnCommandSucceeded)
      .Method("OnCommandFailed", &ServiceWrapperA::OnCommandFailed)
      .Method("OnDataRecordLoaded", &ServiceWrapperA::OnDataRecordLoaded)
      .Method("OnDataRecordFailed", &ServiceWrapperA::OnDataRecordFailed)
      .Method("OnNotice", &ServiceWrapperA::OnNotice)
      .Method("OnWaitRequested", &ServiceWrapperA::OnWaitRequested);
}

base::Event<const base::Shared<CodeMessageResultList>&>& ServiceWrapperA::SignInFinished() {
  return Statics().signInFinished;
}
base::Event<const base::Shared<ServiceRecordB1>&>& ServiceWrapperA::EntryRequestFinished() {
  return Statics().entryRequestFinished;
}
base::Event<const base::Shared<ServiceRecordB1>&>& ServiceWrapperA::EntryScoresLoaded() {
  return Statics().entryScoresLoaded;
}
base::Event<const base::Shared<ServiceRecordB1>&>& ServiceWrapperA::EntryRequestFinishedAlt() {
  return Statics().entryRequestFinishedAlt;
}
base::Event<const base::Shared<CodeMessageResultList>&>& ServiceWrapperA::GroupsLoaded() {
  return Statics().groupsLoaded;
}
base::Event<const base::Shared<CodeMessageResultList>&>& ServiceWrapperA::CommandFinished() {
  return Statics().commandFinished;
}
base::Event<const base::Shared<CodeMessageResultList>&>& ServiceWrapperA::NamedValuesLoaded() {
  return Statics().namedValuesLoaded;
}
base::Event<const base::Shared<NamedValueArgs>&>& ServiceWrapperA::NamedValueUpdated() {
  return Statics().namedValueUpdated;
}
base::Event<>& ServiceWrapperA::NoticeReceived() { return Statics().noticeReceived; }
base::Event<const base::Shared<CodeMessageResultList>&>& ServiceWrapperA::UserIdsLoaded() {
  return Statics().userIdsLoaded;
}
base::Event<const base::Shared<UserArgs>&>& ServiceWrapperA::UserLoaded() { return Statics().userLoaded; }
base::Event<const base::Shared<DataRecordArgs>&>& ServiceWrapperA::DataRecordLoaded() {
  return Statics().dataRecordLoaded;
}

void ServiceWrapperA::EnsureRunner() {
  WrapperAStatics& statics = Statics();
  if (statics.initialised) return;
  // Set before the work below, so that a nested call returns at once instead of creating a second
  // runner.
  statics.initialised = true;
  // Called for its effect alone: it brings up the companion wrapper before this one's runner
  // exists.
  ServiceWrapperA2::Instance();
  engine::GameObject& runner = engine::GameObject::Create(std::string(kRunnerName));
  runner.AddComponent<ServiceWrapperA>();
  engine::DontDestroyOnLoad(runner);
  // The boards belong to the settings asset and not to the world state, so they are put back to
  // their starting state here.
  for (const auto& entry : GetEntries()) entry->ResetState();
}

engine::Routine ServiceWrapperA::WaitRoutine() { co_await engine::WaitForSeconds(kWaitSeconds); }

// Returns the listed record with this id, or appends a new one, so the result is not null. Asking
// for an unknown name therefore makes the list in the settings asset longer.
base::Shared<ServiceRecordA> ServiceWrapperA::GetNamedValue(std::string_view name) {
  auto& values = GetNamedValues();
  for (const auto& value : values) {
    if (value->id == name) return value;
  }
  auto created = base::MakeShared<ServiceRecordA>();
  created->id = std::string(name);
  values.push_back(created);
  return created;
}

// Unlike GetNamedValue, this replaces a record that already has the name: its caption and number
// give way to those of a fresh record.
void ServiceWrapperA::RegisterNamedValue(std::string_view name) {
  auto record = base::MakeShared<ServiceRecordA>();
  record->id = std::string(name);
  PutNamedValue(std::move(record));
}

// Keeps one record per id by overwriting the first match in its place in the list. Whoever still
// holds the old record keeps a detached object that later updates do not reach. The record must
// not be null, as its id is read.
void ServiceWrapperA::PutNamedValue(base::Shared<ServiceRecordA> record) {
  auto& values = GetNamedValues();
  const auto same = std::ranges::find_if(values, [&](const auto& value) { return value->id == record->id; });
  if (same != values.end()) {
    *same = std::move(record);
  } else {
    values.push_back(std::move(record));
  }
}

// With local storing on, the answer comes from the preferences and the list is not touched.
// Otherwise it comes from the record, which is created if the name is new.
float ServiceWrapperA::GetNamedNumber(std::string_view name) {
  if (Settings().storeValuesLocally) return GetStoredNumber(name);
  return GetNamedValue(name)->GetNumber();
}

float ServiceWrapperA::GetStoredNumber(std::string_view name) {
  const std::string key = StoredNumberKey(name);
  // A number that was not stored counts as 0, which is also the floor that StoreNumberIfHigher
  // compares a first number with.
  return engine::PlayerPrefs::HasKey(key) ? engine::PlayerPrefs::GetFloat(key) : 0;
}

// Keeps the highest number seen. With 40 stored, 35 is ignored and 55 is written; with nothing
// stored, -5 is ignored, since it is not above 0.
void ServiceWrapperA::StoreNumberIfHigher(std::string_view name, float number) {
  // Written as a negated "greater than" so that NaN, which compares false with everything, returns
  // here as well and is not stored.
  if (!(number > GetStoredNumber(name))) return;
  // The clamp caps what is written, so a number above kStoredNumberMax is stored as that maximum.
  engine::PlayerPrefs::SetFloat(StoredNumberKey(name), std::clamp(number, 0.0f, kStoredNumberMax));
}

// Goes by the record's raw value field and does nothing while local storing is off.
void ServiceWrapperA::StoreRecordNumber(const ServiceRecordA& record) {
  if (Settings().storeValuesLocally) StoreNumberIfHigher(record.id, record.value);
}

// Works from the named-value list: the keys deleted are those of the names listed at this moment.
// The records keep their numbers.
void ServiceWrapperA::ClearStoredNumbers() {
  for (const auto& value : GetNamedValues()) engine::PlayerPrefs::DeleteKey(StoredNumberKey(value->id));
}

// The guarded form of ClearStoredNumbers: with local storing off, the preferences stay as they
// are.
void ServiceWrapperA::ResetStoredValues() {
  if (Settings().storeValuesLocally) ClearStoredNumbers();
}

// The two steps do not depend on each other. Offline with local storing on, a number is both
// queued and stored; the queue is flushed at the next successful sign-in.
void ServiceWrapperA::SubmitNumber(float number, std::string_view name) {
  if (engine::Application::InternetReachability() == engine::NetworkReachability::NotReachable)
    OfflineValueQueue::SaveFloat(name, number);
  if (Settings().storeValuesLocally) StoreNumberIfHigher(name, number);
}

// The last argument is accepted but unused, so the call acts exactly like SubmitNumber.
void ServiceWrapperA::SubmitNumberExtended(float number, std::string_view name, const base::Value&) {
  SubmitNumber(number, name);
}

// Handed to OfflineValueQueue::Flush after sign-in. It takes the name first, while the log method
// takes the number first, so the arguments change places.
void ServiceWrapperA::ReportQueuedValue(const std::string& name, float number) {
  LogNumberIfEnabled(number, name);
}

// Finds a board by id or appends a new one, so handlers can use the result without a null test,
// even for a key not seen before. The caller gets its own shared handle, which stays good when the
// list grows.
base::Shared<ScoreBoard> ServiceWrapperA::GetEntry(std::string_view key) {
  auto& entries = GetEntries();
  for (const auto& entry : entries) {
    if (entry->Id() == key) return entry;
  }
  return entries.emplace_back(base::MakeShared<ScoreBoard>(std::string(key)));
}

// The callers here take an empty result to mean an unknown user and skip their work.
base::Shared<ServiceRecordB4> ServiceWrapperA::GetCachedValue(std::string_view id) {
  return Statics().knownUsers.GetOr(id);
}

// Files the request under its own number. The request must not be null, and the two lists play no
// part.
void ServiceWrapperA::SubmitRequest(base::Shared<IdListRequest> request,
                                    const std::vector<std::optional<std::string>>&,
                                    const std::vector<std::string>&) {
  // Read before the call below, which moves the request away.
  const int32_t number = request->requestId;
  // try_emplace leaves the map alone when the number is taken, so the earlier request stays on
  // file and the new one is refused with an error.
  if (!Statics().pendingRequests.try_emplace(number, std::move(request)).second)
    throw base::ArgumentError(
        fmt::format("ServiceWrapperA.SubmitRequest: request {} is already filed", number));
}

// Picks the event by the flag: true for EntryRequestFinished, false for EntryRequestFinishedAlt.
void ServiceWrapperA::RaiseEntryEvent(const base::Shared<ServiceRecordB1>& args, bool first) {
  (first ? EntryRequestFinished() : EntryRequestFinishedAlt()).Invoke(args);
}

base::Shared<MatchParticipant> ServiceWrapperA::ParseParticipant(const std::vector<std::string>& parts,
                                                                 size_t start) {
  constexpr std::string_view kWhere = "ServiceWrapperA.ParseParticipant";
  // Asking for the last of the five pieces proves that the four before it exist too. With start 2,
  // pieces 2 to 6 are read, so at least seven are needed.
  RecordText::Piece(parts, start + 4, kWhere);
  return base::MakeShared<MatchParticipant>(parts[start], parts[start + 1], parts[start + 2],
                                            parts[start + 3], parts[start + 4]);
}

// Reads groups of five until the pieces run out or a group would begin with kListEnd. From start 1
// with the end mark at 11, groups begin at 1 and 6. The mark is looked for only where a group
// begins, and a group cut short throws in ParseParticipant.
std::vector<base::Shared<MatchParticipant>> ServiceWrapperA::ParseParticipants(
    const std::vector<std::string>& parts, size_t start) {
  std::vector<base::Shared<MatchParticipant>> list;
  for (size_t i = start; i < parts.size() && parts[i] != kListEnd; i += 5)
    list.push_back(ParseParticipant(parts, i));
  return list;
}

void ServiceWrapperA::ForwardText(std::string_view) {}

void ServiceWrapperA::ForwardTexts(std::string_view, std::string_view) { Statics(); }

void ServiceWrapperA::ForwardNone() {}

void ServiceWrapperA::ForwardTextList(const std::vector<std::string>& texts) {
  if (texts.empty()) throw base::RangeError("ServiceWrapperA.ForwardTextList: the list is empty");
}

// Only the text reaches the log; the two numbers are ignored.
void ServiceWrapperA::LogIfEnabled(int32_t, std::string_view text, int32_t) {
  if (!Settings().muteLog) ServiceLog::Write(std::string(kLogPrefix) + std::string(text), ServiceLog::kLog);
}

// Has its own prefix to mark number reports; the line carries the text and not the number itself.
void ServiceWrapperA::LogNumberIfEnabled(float, std::string_view text) {
  if (!Settings().muteLog)
    ServiceLog::Write(std::string(kNumberLogPrefix) + std::string(text), ServiceLog::kLog);
}

// Returns the settings asset's own list, so a caller that adds or removes records changes the
// asset.
std::vector<base::Shared<ServiceRecordA>>& ServiceWrapperA::GetNamedValues() {
  return ServiceSettingsAssetA::Instance().namedValues;
}
std::vector<base::Shared<ScoreBoard>>& ServiceWrapperA::GetEntries() {
  return ServiceSettingsAssetA::Instance().entries;
}
// Gives out the live map of the world state, which OnUserLoaded fills and GetCachedValue reads.
base::OrderedMap<std::string, base::Shared<ServiceRecordB4>>& ServiceWrapperA::GetKnownUsers() {
  return Statics().knownUsers;
}
base::Shared<ServiceRecordB4> ServiceWrapperA::GetLocalUser() { return Statics().localUser; }
bool ServiceWrapperA::IsInitialised() { return Statics().initialised; }
std::vector<base::Shared<ScoreBoardSet>>& ServiceWrapperA::GetGroups() { return Statics().groups; }
// Tells whether a load has brought named values, not whether the list has any: GetNamedValue can
// add records without a load.
bool ServiceWrapperA::AreNamedValuesLoaded() { return Statics().namedValuesLoadedFlag; }
std::vector<std::string>& ServiceWrapperA::GetUserIds() { return Statics().userIds; }
// The live map: SubmitRequest adds to it, and a caller can erase a finished request through this
// reference.
std::map<int32_t, base::Shared<IdListRequest>>& ServiceWrapperA::GetPendingRequests() {
  return Statics().pendingRequests;
}

// The handlers read the whole message before they change anything, so that a message that does not read
// leaves the state as it was.

void ServiceWrapperA::OnSignInSucceeded(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "ServiceWrapperA.OnSignInSucceeded";
  const auto user = ReadMessage(kWhere, [&] {
    const std::vector<std::string> parts = BarParts(message, kWhere);
    // Called for its check alone: without a third piece the message is refused before the pieces
    // are indexed.
    RecordText::Piece(parts, 2, kWhere);
    return base::MakeShared<ServiceRecordB4>(parts[0], parts[1], parts[2]);
  });
  if (!user) return;
  // Set before the flush and the event, so that code run by either already finds the new user
  // through GetLocalUser.
  Statics().localUser = *user;
  OfflineValueQueue::Flush({&ServiceWrapperA::ReportQueuedValue});
  // A success carries no error record, so that listeners can tell it from a refusal.
  SignInFinished().Invoke(base::MakeShared<CodeMessageResultList>());
}

void ServiceWrapperA::OnSignInFailed(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "ServiceWrapperA.OnSignInFailed";
  if (const auto result = ReadMessage(kWhere, [&] { return Failure(message, kWhere); }))
    SignInFinished().Invoke(*result);
}

// Files a user under its id and tells the listeners. Both log lines are written whatever muteLog
// says, the first even for a message that then fails to read.
void ServiceWrapperA::OnUserLoaded(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "ServiceWrapperA.OnUserLoaded";
  ServiceLog::Write(std::string("A user arrived"), ServiceLog::kLog);
  const auto user = ReadMessage(kWhere, [&] {
    const std::vector<std::string> parts = BarParts(message, kWhere);
    RecordText::Piece(parts, 2, kWhere);
    // Pieces 1 and 2 change places here: this message has them in the opposite order to the
    // sign-in message.
    return base::MakeShared<ServiceRecordB4>(parts[0], parts[2], parts[1]);
  });
  if (!user) return;
  WrapperAStatics& statics = Statics();
  statics.knownUsers.Set((*user)->id, *user);
  // Keeps the local user and the known user of the same id one object, so that neither goes stale
  // when fresh data arrives.
  if (statics.localUser && statics.localUser->id == (*user)->id) statics.localUser = *user;
  ServiceLog::Write(std::string(kUserLoadedLogPrefix) + (*user)->id, ServiceLog::kLog);
  UserLoaded().Invoke(base::MakeShared<UserArgs>(*user));
}

// The message is passed on unread, even when there is none, so a failure always raises the event.
void ServiceWrapperA::OnUserFailed(std::optional<std::string> message) {
  UserLoaded().Invoke(base::MakeShared<UserArgs>(message));
}

void ServiceWrapperA::OnUserImageLoaded(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "ServiceWrapperA.OnUserImageLoaded";
  ReadMessage(kWhere, [&] {
    const std::vector<std::string> parts = BarParts(message, kWhere);
    RecordText::Piece(parts, 2, kWhere);
    const int32_t size = RecordText::Int(parts[1], kWhere);
    // Decoded only to check it: the user is given the text itself, and a bad image is refused
    // before it gets there.
    RecordText::Base64(parts[2], kWhere);
    // An image for a user who is not in the known users is dropped without an event.
    if (const auto user = GetCachedValue(parts[0])) user->OnImageData(size, parts[2]);
    return true;
  });
}

// Splits at the record separator, unlike the success message, since the third piece is itself a
// packed error text.
void ServiceWrapperA::OnUserImageFailed(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "ServiceWrapperA.OnUserImageFailed";
  ReadMessage(kWhere, [&] {
    const std::vector<std::string> parts = SeparatorParts(message, kWhere);
    RecordText::Piece(parts, 2, kWhere);
    const int32_t size = RecordText::Int(parts[1], kWhere);
    // A trial read: the user is given the raw text, so one that does not parse has to be refused
    // here.
    CodeMessageResult::Parse(parts[2]);
    if (const auto user = GetCachedValue(parts[0])) user->OnImageError(size, parts[2]);
    return true;
  });
}

void ServiceWrapperA::OnUserIdsLoaded(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "ServiceWrapperA.OnUserIdsLoaded";
  const auto ids = ReadMessage(kWhere, [&] { return BarParts(message, kWhere); });
  if (!ids) return;
  // Replaces the former list as a whole; ids from an earlier load do not stay.
  Statics().userIds = *ids;
  if (!Settings().muteLog)
    ServiceLog::Write(std::string(kUserIdsLogPrefix) + std::to_string(ids->size()), ServiceLog::kLog);
  UserIdsLoaded().Invoke(Success());
}

void ServiceWrapperA::OnUserIdsFailed(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "ServiceWrapperA.OnUserIdsFailed";
  if (const auto result = ReadMessage(kWhere, [&] { return Failure(message, kWhere); }))
    UserIdsLoaded().Invoke(*result);
}

// Takes a flat run of name, text and number. The triples are all read before a record changes, so
// one bad number leaves every record as it was.
void ServiceWrapperA::OnNamedValuesLoaded(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "ServiceWrapperA.OnNamedValuesLoaded";
  struct Triple {
    std::string name;
    std::string text;
    float number;
  };
  const auto triples = ReadMessage(kWhere, [&] {
    std::vector<Triple> read;
    // An empty message is a valid answer with no values, so it must not reach the loop, which
    // insists on whole triples.
    if (RequireText(message, kWhere).empty()) return read;
    const std::vector<std::string> parts = BarParts(message, kWhere);
    for (size_t i = 0; i < parts.size(); i += 3) {
      // Refuses a last triple that is cut short: with seven pieces, the third round starts at 6
      // and asks for piece 8.
      RecordText::Piece(parts, i + 2, kWhere);
      read.push_back({parts[i], parts[i + 1], Float(parts[i + 2], kWhere)});
    }
    return read;
  });
  if (!triples) return;
  if (!triples->empty()) {
    for (const Triple& triple : *triples) {
      // Updates the listed record in place, or a new one for an unknown name, so holders of the
      // record see the new caption and number.
      const auto value = GetNamedValue(triple.name);
      value->caption = triple.text;
      value->value = triple.number;
      // The record takes the number even when it is lower, while the stored number only rises:
      // after 50 and then 30, the record has 30 and the preferences keep 50.
      if (Settings().storeValuesLocally) StoreNumberIfHigher(triple.name, triple.number);
    }
    Statics().namedValuesLoadedFlag = true;
  }
  // Raised for an empty load too, so a listener that waits for the answer always gets one.
  NamedValuesLoaded().Invoke(Success());
}

void ServiceWrapperA::OnNamedValuesFailed(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "ServiceWrapperA.OnNamedValuesFailed";
  if (const auto result = ReadMessage(kWhere, [&] { return Failure(message, kWhere); }))
    NamedValuesLoaded().Invoke(*result);
}

// The single form of OnNamedValuesLoaded: it changes the number but not the caption, and leaves
// the loaded flag alone.
void ServiceWrapperA::OnNamedValueUpdated(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "ServiceWrapperA.OnNamedValueUpdated";
  const auto update = ReadMessage(kWhere, [&] {
    const std::vector<std::string> parts = BarParts(message, kWhere);
    return std::pair(parts[0], Float(RecordText::Piece(parts, 1, kWhere), kWhere));
  });
  if (!update) return;
  const auto& [name, number] = *update;
  const auto value = GetNamedValue(name);
  value->value = number;
  if (Settings().storeValuesLocally) StoreNumberIfHigher(name, number);
  NamedValueUpdated().Invoke(base::MakeShared<NamedValueArgs>(value));
}

void ServiceWrapperA::OnGroupsLoaded(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "ServiceWrapperA.OnGroupsLoaded";
  const auto parts = ReadMessage(kWhere, [&] { return BarParts(message, kWhere); });
  if (!parts) return;
  // The condition lets only whole triples through and drops a shorter tail: seven pieces make two
  // groups, and the last piece is ignored. Groups are added after those already listed.
  for (size_t i = 0; i + 2 < parts->size(); i += 3) {
    auto group = base::MakeShared<ScoreBoardSet>();
    group->caption = (*parts)[i];
    group->id = (*parts)[i + 1];
    group->detail = (*parts)[i + 2];
    Statics().groups.push_back(std::move(group));
  }
  GroupsLoaded().Invoke(Success());
}

// The message is not read; listeners get a default error record in its place.
void ServiceWrapperA::OnGroupsFailed(std::optional<std::string>) { GroupsLoaded().Invoke(DefaultResult()); }

void ServiceWrapperA::OnGroupItemsLoaded(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "ServiceWrapperA.OnGroupItemsLoaded";
  const auto items = ReadMessage(kWhere, [&] {
    const std::vector<std::string> parts = BarParts(message, kWhere);
    // The first piece names the group that the items belong to; the triples start at piece 1.
    std::pair<std::string, std::vector<base::Shared<ServiceRecordB2>>> read{parts[0], {}};
    for (size_t i = 1; i < parts.size(); i += 3) {
      // Seven pieces make two items, starting at 1 and 4. With eight, the round at 7 asks for
      // piece 9, and the whole message is refused.
      RecordText::Piece(parts, i + 2, kWhere);
      auto item = base::MakeShared<ServiceRecordB2>();
      item->caption = parts[i];
      item->detail = parts[i + 1];
      // The id comes last here, while in the group message it is the middle piece of the three.
      item->id = parts[i + 2];
      read.second.push_back(std::move(item));
    }
    return read;
  });
  if (!items) return;
  const auto group = FindGroup(items->first);
  // Items for a group that was not loaded are dropped, with no event.
  if (!group) return;
  for (const auto& item : items->second) group->AddBoard(item);
  // Raised after the last board is added, so listeners find the group complete.
  group->RaiseLoaded();
}

// The whole message is the group's id. The group's own failure signal is raised, and an unknown id
// is ignored.
void ServiceWrapperA::OnGroupItemsFailed(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "ServiceWrapperA.OnGroupItemsFailed";
  const auto key = ReadMessage(kWhere, [&] { return RequireText(message, kWhere); });
  if (!key) return;
  if (const auto group = FindGroup(*key)) group->RaiseFailed();
}

// Three leading pieces, the board's key and two scopes, hold for all the scores; then each score
// takes four: player id, value, rank and context. Eleven pieces make two scores, starting at 3 and
// 7.
void ServiceWrapperA::OnEntryScoresLoaded(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "ServiceWrapperA.OnEntryScoresLoaded";
  const auto scores = ReadMessage(kWhere, [&] {
    const std::vector<std::string> parts = SeparatorParts(message, kWhere);
    const std::string& key = parts[0];
    const int32_t scopeA = RecordText::Int(RecordText::Piece(parts, 1, kWhere), kWhere);
    const int32_t scopeB = RecordText::Int(RecordText::Piece(parts, 2, kWhere), kWhere);
    std::pair<std::string, std::vector<base::Shared<ServiceRecordB>>> read{key, {}};
    for (size_t i = 3; i < parts.size(); i += 4) {
      // Checks the last piece of the four, so a score cut short refuses the message before a board
      // is touched.
      RecordText::Piece(parts, i + 3, kWhere);
      const int64_t value = RecordText::Long(parts[i + 1], kWhere);
      const int32_t rank = RecordText::Int(parts[i + 2], kWhere);
      const int32_t context = RecordText::Int(parts[i + 3], kWhere);
      read.second.push_back(
          base::MakeShared<ServiceRecordB>(value, rank, context, scopeA, scopeB, key, parts[i]));
    }
    return read;
  });
  if (!scores) return;
  const auto board = GetEntry(scores->first);
  const auto local = GetLocalUser();
  for (const auto& score : scores->second) {
    board->SetEntry(score);
    // The signed-in player's own score is also filed as the local entry. With nobody signed in,
    // scores go to the board alone.
    if (local && local->id == score->playerId) board->AddLocalEntry(score);
  }
  EntryScoresLoaded().Invoke(base::MakeShared<ServiceRecordB1>(board));
}

void ServiceWrapperA::OnEntryScoresFailed(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "ServiceWrapperA.OnEntryScoresFailed";
  const auto read = ReadMessage(kWhere, [&] {
    const std::vector<std::string> parts = SeparatorParts(message, kWhere);
    // The error text is the fourth piece; the second and third are not looked at. The board is
    // fetched only after the error has been read, so a bad message adds no board.
    return std::pair(parts[0], CodeMessageResult::Parse(RecordText::Piece(parts, 3, kWhere)));
  });
  if (read)
    EntryScoresLoaded().Invoke(base::MakeShared<ServiceRecordB1>(GetEntry(read->first), read->second));
}

void ServiceWrapperA::OnEntryRequestFailed(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "ServiceWrapperA.OnEntryRequestFailed";
  const auto read = ReadMessage(kWhere, [&] {
    const std::vector<std::string> parts = SeparatorParts(message, kWhere);
    // Here the error text is the third piece, not the fourth as in the scores failure.
    return std::pair(parts[0], CodeMessageResult::Parse(RecordText::Piece(parts, 2, kWhere)));
  });
  if (read)
    EntryRequestFinished().Invoke(base::MakeShared<ServiceRecordB1>(GetEntry(read->first), read->second));
}

// Attaches an error text to one numbered request of a board. Five pieces are needed: the key is
// the first, the request number the fourth and the text the fifth; the others are not used.
void ServiceWrapperA::OnEntryRequestText(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "ServiceWrapperA.OnEntryRequestText";
  ReadMessage(kWhere, [&] {
    const std::vector<std::string> parts = SeparatorParts(message, kWhere);
    RecordText::Piece(parts, 4, kWhere);
    const int32_t request = RecordText::Int(parts[3], kWhere);
    // The text becomes a result when the request completes: refuse it now rather than lose the request then.
    CodeMessageResult::Parse(parts[4]);
    const auto board = GetEntry(parts[0]);
    board->Request(request);
    board->AddRequestError(parts[4], request);
    return true;
  });
}

// Files the signed-in player's own score under a numbered request and refreshes the board's info.
// All ten pieces must be there, and the numbers are read before the board is fetched.
void ServiceWrapperA::OnEntryInfoLoaded(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "ServiceWrapperA.OnEntryInfoLoaded";
  ReadMessage(kWhere, [&] {
    const std::vector<std::string> parts = SeparatorParts(message, kWhere);
    RecordText::Piece(parts, 9, kWhere);
    const int32_t scopeA = RecordText::Int(parts[1], kWhere);
    const int32_t scopeB = RecordText::Int(parts[2], kWhere);
    const int32_t request = RecordText::Int(parts[3], kWhere);
    const int64_t value = RecordText::Long(parts[4], kWhere);
    const int32_t rank = RecordText::Int(parts[5], kWhere);
    const int32_t context = RecordText::Int(parts[6], kWhere);
    const int32_t count = RecordText::Int(parts[7], kWhere);
    const auto local = GetLocalUser();
    // The message names no player, so the score can only be credited to the signed-in user. The
    // throw comes before GetEntry, so no board is added and no request is touched.
    if (!local) throw base::StateError(std::string(kWhere) + ": no local player is signed in");
    const auto board = GetEntry(parts[0]);
    board->Request(request);
    board->SetInfoNumber(count);
    // Needs the board's info to be set; the pointer is not tested here.
    board->info->caption = parts[8];
    board->info->detail = parts[9];
    board->AddRequestEntry(
        base::MakeShared<ServiceRecordB>(value, rank, context, scopeA, scopeB, parts[0], local->id), request);
    return true;
  });
}

void ServiceWrapperA::OnCommandSucceeded(std::optional<std::string>) { CommandFinished().Invoke(Success()); }

void ServiceWrapperA::OnCommandFailed(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "ServiceWrapperA.OnCommandFailed";
  if (const auto result = ReadMessage(kWhere, [&] { return Failure(message, kWhere); }))
    CommandFinished().Invoke(*result);
}

void ServiceWrapperA::OnDataRecordLoaded(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "ServiceWrapperA.OnDataRecordLoaded";
  // Four pieces are needed, and BytePairResult reads them all before the event is raised.
  const auto record = ReadMessage(kWhere, [&] {
    const std::vector<std::string> parts = BarParts(message, kWhere);
    RecordText::Piece(parts, 3, kWhere);
    return BytePairResult::Parse(parts[0], parts[1], parts[2], parts[3]);
  });
  if (record) DataRecordLoaded().Invoke(*record);
}

// A failure goes out on the same event as a loaded record, as a result built from the error alone.
void ServiceWrapperA::OnDataRecordFailed(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "ServiceWrapperA.OnDataRecordFailed";
  const auto record = ReadMessage(kWhere, [&] {
    return base::MakeShared<BytePairResult>(CodeMessageResult::Parse(RequireText(message, kWhere)));
  });
  if (record) DataRecordLoaded().Invoke(*record);
}

// Only the fact of the notice is passed on; its text is dropped.
void ServiceWrapperA::OnNotice(std::optional<std::string>) { NoticeReceived().Invoke(); }

void ServiceWrapperA::OnWaitRequested(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "ServiceWrapperA.OnWaitRequested";
  // The message has to read before the wait starts, but its pieces do not affect the length of the
  // wait.
  if (ReadMessage(kWhere, [&] { return SeparatorParts(message, kWhere); })) StartCoroutine(WaitRoutine());
}

}  // namespace mobile
