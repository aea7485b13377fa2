#include "mobile/services/social/SocialApiRequest.h"

#include <fmt/format.h>

#include "base/Errors.h"
#include "engine/application/Debug.h"
#include "engine/scene/Object.h"
#include "mobile/services/social/SdkPrefsStringHolder.h"
#include "mobile/services/social/SocialRecords.h"
#include "util/json/CompactJson.h"

namespace mobile {
namespace {

util::JsonList ListOf(const base::Value& value, std::string_view what) {
  const std::optional<util::JsonList> list = value.TryAs<util::JsonList>();
  if (!list) throw base::FormatError(fmt::format("{} is no list", what));
  return *list;
}

util::JsonMap ObjectOf(const base::Value& value, std::string_view what) {
  const std::optional<util::JsonMap> object = value.TryAs<util::JsonMap>();
  if (!object) throw base::FormatError(fmt::format("{} is no object", what));
  return *object;
}

const base::Value& Member(const util::JsonMap& root, std::string_view key) {
  const base::Value* value = root.Find(std::string(key));
  if (!value) throw base::FormatError(fmt::format("the reply lacks \"{}\"", key));
  return *value;
}

std::string IdText(const base::Value& value) {
  if (value.IsNull()) return {};
  if (const auto text = value.TryAs<std::string>()) return *text;
  if (const auto number = value.TryAs<int64_t>()) return fmt::format("{}", *number);
  if (const auto real = value.TryAs<double>()) return fmt::format("{}", *real);
  throw base::FormatError("an id is neither a number nor a text");
}

/// Every entry is decoded before any is filed, so that a bad one leaves the cache as it was.
SocialReply EntriesReply(const util::JsonList& list, const std::string& body) {
  std::vector<base::Shared<SocialFeedEntry>> entries;
  for (const base::Value& element : list)
    entries.push_back(base::MakeShared<SocialFeedEntry>(ObjectOf(element, "an entry")));
  for (const auto& entry : entries) {
    SocialRecordCache::AddEntry(entry);
    SocialRecordCache::AddUser(entry->author);
  }
  SocialReply reply(true, body);
  reply.entries = std::move(entries);
  return reply;
}

}  // namespace

void SocialApiRequest::Describe(base::TypeBuilder<SocialApiRequest>& type) { type.Base<engine::Behaviour>(); }

void SocialApiRequest::AddParameter(std::string_view key, std::string_view value) { query.Add(key, value); }

void SocialApiRequest::AddParameter(std::string_view key, int value) {
  query.Add(key, fmt::format("{}", value));
}

void SocialApiRequest::Send() {
  if (sent) throw base::StateError("A social request is sent only once");
  sent = true;
  const base::Ref<SdkPrefsStringHolder> holder = SdkPrefsStringHolder::Instance();
  if (holder->GetValue()) {
    StartCoroutine(Run());
    return;
  }
  holder->ValueReceived += {this, &SocialApiRequest::OnTokenReady};
  holder->StartFetch();
}

void SocialApiRequest::OnTokenReady() {
  const base::Ref<SdkPrefsStringHolder> holder = SdkPrefsStringHolder::Instance();
  holder->ValueReceived -= {this, &SocialApiRequest::OnTokenReady};
  if (holder->GetValue()) {
    StartCoroutine(Run());
  } else {
    Finish(SocialReply(false, std::string(kMissingTokenMessage)));
  }
}

engine::Routine SocialApiRequest::Run() {
  const auto outcome = base::MakeShared<SocialWeb::SocialOutcome>();
  co_await SocialWeb::AuthorizedGet(
      outcome, url + query.Text(),
      std::string(SocialWeb::kBearerPrefix) + *SdkPrefsStringHolder::Instance()->GetValue());
  if (outcome->ok) {
    HandleReply(outcome->text);
  } else {
    Finish(SocialReply(false, outcome->text));
  }
}

void SocialApiRequest::HandleReply(const std::string& body) {
  try {
    Finish(Decode(body));
  } catch (const base::FormatError& error) {
    const std::string message = fmt::format("The reply of {} does not read: {}", url, error.what());
    engine::Debug::LogWarning(message);
    Finish(SocialReply(false, message));
  }
}

void SocialApiRequest::RaiseCompleted(const SocialReply& reply) { Completed.Invoke(reply); }

void SocialApiRequest::Finish(const SocialReply& reply) {
  RaiseCompleted(reply);
  engine::Destroy(&GetGameObject());
}

void SocialIdsRequestA::Describe(base::TypeBuilder<SocialIdsRequestA>& type) {
  type.Base<SocialApiRequest>();
}

SocialReply SocialIdsRequestA::Decode(const std::string& body) const {
  const util::JsonList list = ListOf(Member(SocialJson::ReadObject(body), kIdsKey), "the ids");
  SocialReply reply(true, body);
  for (const base::Value& id : list) reply.ids.push_back(IdText(id));
  return reply;
}

void SocialIdsRequestB::Describe(base::TypeBuilder<SocialIdsRequestB>& type) {
  type.Base<SocialIdsRequestA>();
}

void SocialWrappedEntriesRequest::Describe(base::TypeBuilder<SocialWrappedEntriesRequest>& type) {
  type.Base<SocialApiRequest>();
}

SocialReply SocialWrappedEntriesRequest::Decode(const std::string& body) const {
  return EntriesReply(ListOf(Member(SocialJson::ReadObject(body), kEntriesKey), "the entries"), body);
}

void SocialEntriesRequest::Describe(base::TypeBuilder<SocialEntriesRequest>& type) {
  type.Base<SocialApiRequest>();
}

SocialReply SocialEntriesRequest::Decode(const std::string& body) const {
  return EntriesReply(ListOf(util::CompactJson::Deserialize(body), "the reply"), body);
}

void SocialUsersRequest::Describe(base::TypeBuilder<SocialUsersRequest>& type) {
  type.Base<SocialApiRequest>();
}

SocialReply SocialUsersRequest::Decode(const std::string& body) const {
  std::vector<base::Shared<SocialUserRecord>> users;
  for (const base::Value& element : ListOf(util::CompactJson::Deserialize(body), "the reply"))
    users.push_back(base::MakeShared<SocialUserRecord>(ObjectOf(element, "a user")));
  for (const auto& user : users) SocialRecordCache::AddUser(user);
  SocialReply reply(true, body);
  reply.users = std::move(users);
  return reply;
}

}  // namespace mobile
