/*
 * Builds the facade's service requests, reads their answers into its stores and answers queries
 * from them. A request method forms a path and names a reply handler; the handler parses the JSON,
 * updates a store and raises the matching static event. Answers are read completely into local
 * values before a store changes, so a FormatError leaves the stores as they were and reaches
 * listeners as a failed reply. Relations are filed twice, by first and by second id, and the two
 * maps can share one record. Feed items send their own request and report to their own callback.
 */
#include <fmt/format.h>

#include "base/Errors.h"
#include "engine/application/Debug.h"
#include "mobile/facade/FacadeJson.h"
#include "mobile/facade/SdkFacade.h"
#include "mobile/facade/SdkFacadeHelpers.h"

namespace mobile {
namespace {

using FacadeJson::Find;
using FacadeJson::Has;
using FacadeJson::ListOf;
using FacadeJson::Member;
using FacadeJson::ObjectOf;
using FacadeJson::TextOf;

constexpr std::string_view kProfileLog = "Profile: ";
constexpr std::string_view kListLog = "Profile list answer:";
constexpr std::string_view kListWarning = "The profile list does not read; the list stays as it was";
constexpr std::string_view kFeedWarning = "The feed request failed";
constexpr std::string_view kFeedCountPrefix = "The feed holds ";
constexpr std::string_view kFeedCountSuffix = " items";
constexpr std::string_view kDetailEntriesLog = "Feed item entries: ";

std::string TextMember(const util::JsonMap& object, std::string_view name) {
  return TextOf(Member(object, name), name);
}

/// Logs why the answer was refused, and announces it as a failure that keeps the answer's text.
void Refuse(std::string_view handler, const SdkReply& reply, const base::FormatError& failure,
            const base::Event<const SdkReply&>& event) {
  engine::Debug::LogError(fmt::format("{}: {}", handler, failure.what()));
  event.Invoke(SdkReply(reply.Text, std::string(failure.what())));
}

// Copies the keys in the map's own order, so the caller may change the store while walking the
// result.
template <class Map>
std::vector<std::string> KeysOf(const Map& map) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : map) keys.push_back(key);
  return keys;
}

template <class Map>
auto ValuesOf(const Map& map) {
  std::vector<typename Map::mapped_type> values;
  for (const auto& [key, value] : map) values.push_back(value);
  return values;
}

// The returned list lives inside root, so the caller owns root and must keep it alive for as long
// as it walks the list. Throws FormatError when the text is no object or has no list under "data".
const util::JsonList& ListOfAnswer(const SdkReply& reply, util::JsonMap& root) {
  root = FacadeJson::ParseObject(reply.Text);
  return ListOf(Member(root, SdkFacade::kListMember), SdkFacade::kListMember);
}

}  // namespace

void SdkFacade::Send(const std::string& path, int32_t kind, SdkReplyHandler handler) {
  GetPlatform().SendRequest(path, kind, std::move(handler));
}

void SdkFacade::RequestWithCallback() {
  // Without a session nothing is sent, and ProfileReceived gets its failure from the next Update
  // rather than inside this call.
  if (!PassesGuard(kRequestWarning, &ProfileReceived())) return;
  Send(std::string(kProfilePath), 0, {this, &SdkFacade::OnProfileReply});
}

void SdkFacade::RequestProfilesA(int32_t count) {
  // Raised before the guard, so listeners hear of the request even when it is then refused.
  ProfilesARequested().Invoke();
  if (!PassesGuard(kRequestWarning, &ProfilesAReceived())) return;
  // A count of 25 gives "lists/a/25/profiles". The count goes in as it is, with no range check
  // here.
  Send(fmt::format("{}{}{}", kListAPrefix, count, kListSuffix), 0, {this, &SdkFacade::OnProfilesAReply});
}

void SdkFacade::RequestProfilesB(int32_t count) {
  if (!PassesGuard(kRequestWarning, &ProfilesBReceived())) return;
  Send(fmt::format("{}{}{}", kListBPrefix, count, kListSuffix), 0, {this, &SdkFacade::OnProfilesBReply});
}

// Unlike the profile requests, this one does not go through PassesGuard. It is sent even without a
// session, and what comes of it is up to the platform.
void SdkFacade::RequestRelations() {
  Send(fmt::format("{}{}{}", kServicePrefix, PathSegment(GetFirstId()), kRelationSuffix), 0,
       {this, &SdkFacade::OnRelationsReply});
}

void SdkFacade::RequestSecondRelations() {
  Send(fmt::format("{}{}{}", kServicePrefix, PathSegment(GetSecondId()), kRelationSuffix), 0,
       {this, &SdkFacade::OnSecondRelationsReply});
}

void SdkFacade::SetRelationState(int32_t state) {
  // Kept before the send, because OnRelationStateReply takes the new state from here: the answer
  // itself is only "true" and names no state. For state 3 the path ends in "/state/3".
  pendingState = state;
  Send(fmt::format("{}{}{}{}", kServicePrefix, PathSegment(GetFirstId()), kStateInfix, state), 1,
       {this, &SdkFacade::OnRelationStateReply});
}

void SdkFacade::ResetRelation() {
  // The path is the same as in RequestRelations. Only the kind, 2 instead of 0, sets the two
  // requests apart.
  Send(fmt::format("{}{}{}", kServicePrefix, PathSegment(GetFirstId()), kRelationSuffix), 2,
       {this, &SdkFacade::OnRelationResetReply});
}

void SdkFacade::RequestDatedEntries() { RequestDatedEntriesVia(GetFirstId(), std::nullopt); }
void SdkFacade::RequestDatedEntriesFor(const std::string& ownerId) {
  RequestDatedEntriesVia(ownerId, std::nullopt);
}
void SdkFacade::RequestDatedEntriesFiltered(const std::string& ownerId, const std::string& filter) {
  RequestDatedEntriesVia(ownerId, filter);
}

// Each request gets its own helper, which remembers the owner. The answer does not name the owner,
// so overlapping requests for different owners can still be filed correctly.
void SdkFacade::RequestDatedEntriesVia(const std::string& ownerId, const std::optional<std::string>& filter) {
  SdkRequestHelper& helper = SdkRequestHelper::Create();
  // Subscribed before the request goes out, so that the answer cannot come before its listener.
  helper.ReplyReceived += {this, &SdkFacade::OnDatedEntriesReply};
  if (filter) {
    helper.Request(ownerId, *filter);
  } else {
    helper.Request(ownerId);
  }
}

void SdkFacade::RequestFeed() {
  Send(fmt::format("{}{}{}", kServicePrefix, PathSegment(GetFirstId()), kFeedSuffix), 0,
       {this, &SdkFacade::OnFeedReply});
}

void SdkFacade::OnProfileReply(const SdkReply& reply) {
  if (reply.Succeeded) {
    engine::Debug::Log(std::string(kProfileLog) + reply.TextOrEmpty());
    try {
      // The record is built before the assignment, so a text that does not read leaves the current
      // profile in place.
      currentProfile = base::MakeShared<SdkEntityRecord>(reply.TextOrEmpty());
    } catch (const base::FormatError& failure) {
      Refuse("SdkFacade.OnProfileReply", reply, failure, ProfileReceived());
      return;
    }
  } else {
    engine::Debug::LogWarning(reply.ErrorOrEmpty());
  }
  // Reached by good answers and by failures of the platform alike. Answers that did not read have
  // already been announced by Refuse, so each reply raises the event once.
  ProfileReceived().Invoke(reply);
}

void SdkFacade::OnProfilesAReply(const SdkReply& reply) {
  OnProfileListReply(reply, profilesA, kContainerAMember, ProfilesAReceived());
}

void SdkFacade::OnProfilesBReply(const SdkReply& reply) {
  OnProfileListReply(reply, profilesB, kContainerBMember, ProfilesBReceived());
}

// The event is raised once on each path: with the reply itself when it failed or was read, and
// with a new failure that keeps the text when parsing refused it. The target changes only on
// success.
void SdkFacade::OnProfileListReply(const SdkReply& reply, SdkProfileMap& target, std::string_view container,
                                   const base::Event<const SdkReply&>& done) {
  if (!reply.Succeeded) {
    engine::Debug::LogWarning(reply.ErrorOrEmpty());
  } else if (!ParseProfileList(reply.TextOrEmpty(), target, container)) {
    done.Invoke(SdkReply(reply.Text, std::string(kListWarning)));
    return;
  }
  done.Invoke(reply);
}

bool SdkFacade::ParseProfileListA(const std::string& text) {
  return ParseProfileList(text, profilesA, kContainerAMember);
}
bool SdkFacade::ParseProfileListB(const std::string& text) {
  return ParseProfileList(text, profilesB, kContainerBMember);
}

// Expects an object of the form {"friends": {"data": [...]}}, where the outer name is the given
// container. An empty list is valid and empties the target.
bool SdkFacade::ParseProfileList(const std::string& text, SdkProfileMap& target, std::string_view container) {
  engine::Debug::Log(kListLog);
  engine::Debug::Log(text);
  // The list replaces the old one only when all of it reads.
  SdkProfileMap parsed;
  try {
    const util::JsonMap root = FacadeJson::ParseObject(text);
    const util::JsonMap& holder = ObjectOf(Member(root, container), container);
    for (const base::Value& element : ListOf(Member(holder, kListMember), kListMember)) {
      auto record = base::MakeShared<SdkEntityRecord>(ObjectOf(element, "a profile"));
      // Copied out of the record, because the record is moved into the map below while its id is
      // still needed as the key.
      const std::string id = record->Id();
      // A repeated id refuses the whole answer, so no profile silently takes the place of another.
      if (parsed.Find(id)) throw base::FormatError(fmt::format("the profile \"{}\" is listed twice", id));
      parsed.Add(id, std::move(record));
    }
  } catch (const base::FormatError& failure) {
    engine::Debug::LogWarning(kListWarning);
    engine::Debug::LogError(std::string("SdkFacade.ParseProfileList: ") + failure.what());
    return false;
  }
  target = std::move(parsed);
  return true;
}

void SdkFacade::OnRelationsReply(const SdkReply& reply) {
  if (reply.Succeeded) {
    // Collected here first and filed only after the loop. If the third of five items does not
    // read, the first two are not stored either.
    std::vector<base::Shared<SdkRelationRecord>> records;
    try {
      util::JsonMap root;
      // The second party is not read from the items. It is the platform's second id, read once so
      // that every record of the answer carries the same one.
      const std::string secondId = GetSecondId();
      for (const base::Value& element : ListOfAnswer(reply, root)) {
        const util::JsonMap& item = ObjectOf(element, "a relation");
        const util::JsonMap& first = ObjectOf(Member(item, kFirstPartyMember), kFirstPartyMember);
        auto record = base::MakeShared<SdkRelationRecord>();
        record->FirstId = TextMember(first, kIdMember);
        record->FirstName = TextMember(first, kLabelMember);
        record->Number = FacadeJson::IntOf(Member(item, kStateMember), kStateMember);
        record->SecondId = secondId;
        records.push_back(std::move(record));
      }
    } catch (const base::FormatError& failure) {
      Refuse("SdkFacade.OnRelationsReply", reply, failure, RelationsReceived());
      return;
    }
    for (const auto& record : records) {
      relationsBySecondId.Set(record->SecondId, record);
      relationsByFirstId.Set(record->FirstId, record);
    }
  }
  RelationsReceived().Invoke(reply);
}

// More lenient than OnRelationsReply: parties, their members and the state may be missing, and the
// record then keeps its defaults. A member that is present but of the wrong form still refuses the
// whole answer.
void SdkFacade::OnSecondRelationsReply(const SdkReply& reply) {
  if (reply.Succeeded) {
    std::vector<base::Shared<SdkRelationRecord>> records;
    try {
      util::JsonMap root;
      for (const base::Value& element : ListOfAnswer(reply, root)) {
        const util::JsonMap& item = ObjectOf(element, "a relation");
        auto record = base::MakeShared<SdkRelationRecord>();
        if (const base::Value* first = Find(item, kFirstPartyMember)) {
          const util::JsonMap& party = ObjectOf(*first, kFirstPartyMember);
          if (Has(party, kIdMember)) record->FirstId = TextMember(party, kIdMember);
          if (Has(party, kLabelMember)) record->FirstName = TextMember(party, kLabelMember);
        }
        if (const base::Value* state = Find(item, kStateMember))
          record->Number = FacadeJson::IntOf(*state, kStateMember);
        if (const base::Value* second = Find(item, kSecondPartyMember)) {
          const util::JsonMap& party = ObjectOf(*second, kSecondPartyMember);
          if (Has(party, kIdMember)) record->SecondId = TextMember(party, kIdMember);
          if (Has(party, kLabelMember)) record->SecondName = TextMember(party, kLabelMember);
        }
        records.push_back(std::move(record));
      }
    } catch (const base::FormatError& failure) {
      Refuse("SdkFacade.OnSecondRelationsReply", reply, failure, SecondRelationsReceived());
      return;
    }
    // Runs only after the whole answer was read. StoreRelation files each record under both of its
    // ids, even one that kept its default.
    for (const auto& record : records) StoreRelation(record);
  }
  SecondRelationsReceived().Invoke(reply);
}

void SdkFacade::OnRelationStateReply(const SdkReply& reply) {
  // Listeners hear the reply whether or not it changed the stores, so they must look at the answer
  // themselves.
  ApplyStateAnswer(reply, pendingState);
  RelationStateSet().Invoke(reply);
}

void SdkFacade::OnRelationResetReply(const SdkReply& reply) {
  ApplyStateAnswer(reply, 0);
  RelationReset().Invoke(reply);
}

void SdkFacade::ApplyStateAnswer(const SdkReply& reply, int32_t state) {
  // A successful reply is not enough: only the exact text "true" confirms the change. Any other
  // answer leaves both maps alone.
  if (!reply.Succeeded || reply.TextOrEmpty() != kDoneAnswer) return;
  auto record = base::MakeShared<SdkRelationRecord>();
  record->SecondId = GetSecondId();
  record->FirstId = GetFirstId();
  record->Number = state;
  // A record already filed is changed in place, which keeps its names and lets holders of the
  // shared record see the new state. The new record is added only where the id is unknown, so the
  // two maps may end up with different objects.
  if (const auto* kept = relationsByFirstId.Find(record->FirstId)) {
    (*kept)->Number = state;
  } else {
    relationsByFirstId.Add(record->FirstId, record);
  }
  if (const auto* kept = relationsBySecondId.Find(record->SecondId)) {
    (*kept)->Number = state;
  } else {
    relationsBySecondId.Add(record->SecondId, record);
  }
}

void SdkFacade::OnDatedEntriesReply(const SdkReply& reply, SdkRequestHelper& helper) {
  if (reply.Succeeded) {
    std::vector<SdkDatedEntry> entries;
    try {
      util::JsonMap root;
      for (const base::Value& element : ListOfAnswer(reply, root)) {
        const util::JsonMap& item = ObjectOf(element, "a dated entry");
        entries.push_back(
            {TextMember(item, kIdMember), TextMember(item, kLabelMember), TextMember(item, kDateMember)});
      }
    } catch (const base::FormatError& failure) {
      Refuse("SdkFacade.OnDatedEntriesReply", reply, failure, DatedEntriesReceived());
      return;
    }
    // The owner's map is created only once the answer has been read. New entries join those of
    // earlier answers, so a filtered request adds to the store and does not narrow it.
    SdkDatedEntryMap& owned = datedEntries.GetOrAdd(helper.RequestText());
    for (const SdkDatedEntry& entry : entries) owned.Set(*entry.Id, entry);
  }
  DatedEntriesReceived().Invoke(reply);
}

void SdkFacade::OnFeedReply(const SdkReply& reply) {
  // A failed request keeps the feed of the last good answer, and listeners get the platform's
  // reply unchanged.
  if (!reply.Succeeded) {
    engine::Debug::LogWarning(kFeedWarning);
    engine::Debug::LogWarning(reply.ErrorOrEmpty());
    FeedReceived().Invoke(reply);
    return;
  }
  std::vector<base::Shared<SdkFeedEntry>> entries;
  try {
    util::JsonMap root;
    const std::string secondId = GetSecondId();
    for (const base::Value& element : ListOfAnswer(reply, root)) {
      const util::JsonMap& item = ObjectOf(element, "a feed item");
      auto entry = base::MakeShared<SdkFeedEntry>();
      // The owner comes first because it decides whether reading goes on. With second id "5" and
      // owners 5, 5, 9, 5, two entries are kept: the third item ends the loop and the fourth is
      // never looked at.
      entry->OwnerId = TextMember(ObjectOf(Member(item, kSecondPartyMember), kSecondPartyMember), kIdMember);
      // The feed lists the owner's own items first; reading stops at the first item of someone else.
      if (*entry->OwnerId != secondId) break;
      const util::JsonMap& origin = ObjectOf(Member(item, kOriginMember), kOriginMember);
      entry->OriginId = TextMember(origin, kIdMember);
      entry->OriginLabel = TextMember(origin, kLabelMember);
      entry->Id = TextMember(item, kIdMember);
      // Date, list text, text, kind and detail are optional, while the origin and the id above are
      // required. A date that does not read refuses the whole feed, not just this item.
      if (Has(item, kDateMember)) entry->SetDate(TextMember(item, kDateMember));
      if (Has(item, kListMember)) entry->ListText = TextMember(item, kListMember);
      if (Has(item, kTextMember)) entry->Text = TextMember(item, kTextMember);
      if (Has(item, kKindMember)) {
        const std::string kind = TextMember(item, kKindMember);
        // The position in kKindTexts is the enum value, so the two must keep the same order:
        // "photo" is found at 1 and becomes Photo. A kind that matches none stays Unknown.
        for (int32_t i = 0; i < 3; ++i) {
          if (kind == kKindTexts[i]) {
            entry->Kind = static_cast<SdkFeedEntryKind>(i);
            break;
          }
        }
      }
      if (const base::Value* detailValue = Find(item, kDetailMember)) {
        const util::JsonMap& detailMap = ObjectOf(*detailValue, kDetailMember);
        SdkFeedEntryDetail detail;
        detail.FirstText = detail.SecondText = detail.ThirdText = TextMember(detailMap, kIdMember);
        detail.SetDate(TextMember(detailMap, kDateMember));
        if (const base::Value* list = Find(detailMap, kEntriesMember)) {
          const util::JsonList& named = ListOf(*list, kEntriesMember);
          engine::Debug::Log(std::string(kDetailEntriesLog) + std::to_string(named.size()));
          for (const base::Value& one : named)
            detail.AddItem(TextMember(ObjectOf(one, "a detail entry"), kEntryNameMember));
        }
        entry->Detail = std::move(detail);
      }
      entries.push_back(std::move(entry));
    }
  } catch (const base::FormatError& failure) {
    Refuse("SdkFacade.OnFeedReply", reply, failure, FeedReceived());
    return;
  }
  // The new feed replaces the old one as a whole. An answer without items of the owner leaves it
  // empty.
  feedEntries = std::move(entries);
  engine::Debug::Log(fmt::format("{}{}{}", kFeedCountPrefix, feedEntries.size(), kFeedCountSuffix));
  FeedReceived().Invoke(reply);
}

std::vector<std::string> SdkFacade::GetProfileKeysA() const { return KeysOf(profilesA); }
std::vector<std::string> SdkFacade::GetProfileKeysB() const { return KeysOf(profilesB); }
std::vector<base::Shared<SdkEntityRecord>> SdkFacade::GetProfilesA() const { return ValuesOf(profilesA); }
std::vector<base::Shared<SdkEntityRecord>> SdkFacade::GetProfilesB() const { return ValuesOf(profilesB); }
std::vector<base::Shared<SdkRelationRecord>> SdkFacade::GetRelations() const {
  return ValuesOf(relationsByFirstId);
}

// Returns 0 for an id that is not filed, so a caller cannot tell that case from a relation whose
// state is 0. GetRelationByFirstId can help to tell them apart.
int32_t SdkFacade::GetRequestState(const std::string& firstId) const {
  const auto* record = relationsByFirstId.Find(firstId);
  return record ? (*record)->Number : 0;
}

base::Shared<SdkRelationRecord> SdkFacade::GetRelationByFirstId(const std::string& firstId) const {
  return relationsByFirstId.GetOr(firstId);
}

int32_t SdkFacade::GetRelationStateBySecondId(const std::string& secondId) const {
  const auto* record = relationsBySecondId.Find(secondId);
  return record ? (*record)->Number : 0;
}

base::Shared<SdkRelationRecord> SdkFacade::GetRelationBySecondId(const std::string& secondId) {
  // A filed record is handed out itself, not as a copy, so changes to it show in the store.
  // Changes to a fresh record reach the store only through StoreRelation.
  if (const auto* record = relationsBySecondId.Find(secondId)) return *record;
  auto fresh = base::MakeShared<SdkRelationRecord>();
  fresh->FirstId = GetFirstId();
  fresh->SecondId = secondId;
  return fresh;
}

// An unknown owner gives an empty list, the same as an owner whose answer held no entries.
std::vector<SdkDatedEntry> SdkFacade::GetDatedEntries(const std::string& ownerId) const {
  std::vector<SdkDatedEntry> entries;
  if (const SdkDatedEntryMap* owned = datedEntries.Find(ownerId)) {
    for (const auto& [id, entry] : *owned) entries.push_back(entry);
  }
  return entries;
}

bool SdkFacade::HasDatedEntry(const std::string& ownerId, const std::string& entryId) const {
  const SdkDatedEntryMap* owned = datedEntries.Find(ownerId);
  // The first test covers an owner for whom nothing was filed, where there is no inner map to
  // search.
  return owned && owned->Find(entryId);
}

// Both maps get the same object, so a state changed through one id is also seen through the other.
// The ids must be set before the call, as they are the keys.
void SdkFacade::StoreRelation(const base::Shared<SdkRelationRecord>& record) {
  relationsByFirstId.Set(record->FirstId, record);
  relationsBySecondId.Set(record->SecondId, record);
}

void SdkFeedEntry::SetDate(std::string text) {
  // Set before parsing, so the text survives when DateOf throws. Date is assigned only after
  // DateOf returns.
  DateText = text;
  Date = FacadeJson::DateOf(text, "the item's date");
}

void SdkFeedEntry::Submit() {
  if (!Id || Id->empty()) {
    engine::Debug::LogWarning(kEmptyIdError);
    // Goes through the same handler as a real answer, so the listener needs only one path. The
    // reply is a failure, so the state does not change.
    OnSubmitReply(SdkReply(std::string(), std::string(kEmptyIdError)));
    return;
  }
  SdkFacade::Instance()->GetPlatform().SendRequest(SdkFacade::PathSegment(*Id), 2,
                                                   {this, &SdkFeedEntry::OnSubmitReply});
  SubmitState = SdkFeedEntryState::Submitted;
}

void SdkFeedEntry::OnSubmitReply(const SdkReply& reply) {
  // A failed reply leaves the state alone. The callback is optional and gets successes and
  // failures alike.
  if (reply.Succeeded) SubmitState = SdkFeedEntryState::Submitted;
  if (OnSubmitted) OnSubmitted(reply);
}

}  // namespace mobile
