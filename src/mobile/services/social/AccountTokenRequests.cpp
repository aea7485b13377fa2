#include "mobile/services/social/AccountTokenRequests.h"

#include <fmt/format.h>

#include "base/Errors.h"
#include "engine/application/Debug.h"
#include "engine/web/WWWForm.h"
#include "mobile/services/social/SdkPrefsStringHolder.h"
#include "mobile/services/social/SocialRecords.h"
#include "mobile/services/social/SocialWeb.h"

namespace mobile {
namespace {

namespace Text = AccountTokenText;

using Fields = std::vector<std::pair<std::string, std::string>>;

struct Answer : base::SharedObject {
  /// None on success.
  std::optional<std::string> failure;
  util::JsonMap reply;
};

std::string TextAt(const util::JsonMap& reply, std::string_view key) {
  return SocialJson::TextOf(reply, key);
}

int64_t NumberAt(const util::JsonMap& reply, std::string_view key) {
  const base::Value* value = reply.Find(std::string(key));
  if (!value) return 0;
  const std::optional<int64_t> number = value->TryAs<int64_t>();
  if (!number) throw base::FormatError(fmt::format("\"{}\" is no whole number", key));
  return *number;
}

/// Posts the form and reads the reply as an object; what fails becomes `failure`, and the log says only
/// which request ended how.
engine::Routine PostForm(base::Shared<Answer> answer, std::string path, Fields fields) {
  engine::WWWForm form;
  for (auto& [name, value] : fields) form.AddField(name, std::move(value));
  engine::WebHeaders headers;
  headers.Set("Content-Type", form.ContentType());
  const std::string url = SocialWeb::Endpoint(path);
  const base::Shared<engine::WWW> request = SocialWeb::Send(url, headers, form.Data());
  co_await *request;
  answer->failure = SocialWeb::FailureOf(*request);
  if (!answer->failure) {
    try {
      answer->reply = SocialJson::ReadObject(request->Text());
    } catch (const base::FormatError& error) {
      answer->failure = fmt::format("The reply of {} does not read: {}", url, error.what());
    }
  }
  engine::Debug::Log(fmt::format("The account service answered {}: {}", url,
                                 answer->failure ? *answer->failure : std::string("ok")));
}

template <class Record>
Record Failed(std::string message) {
  Record record;
  record.error = base::MakeShared<CodeMessageResult>(0, std::move(message));
  return record;
}

}  // namespace

SocialRequestState SocialRequestState::FromErrorText(std::string_view text) {
  SocialRequestState state;
  state.error = CodeMessageResult::Parse(text);
  return state;
}

engine::Routine AccountCodeExchange(engine::Behaviour&, std::string code, std::string clientId,
                                    std::string clientSecret, std::string extra,
                                    base::Callback<const SocialRequestState&> done) {
  const auto answer = base::MakeShared<Answer>();
  Fields fields{{std::string(SdkPrefsStringHolder::kGrantField), std::string(Text::kCodeGrant)},
                {std::string(Text::kCodeField), std::move(code)},
                {std::string(Text::kClientIdField), std::move(clientId)},
                {std::string(Text::kClientSecretField), std::move(clientSecret)},
                {std::string(Text::kExtraField), std::move(extra)}};
  co_await PostForm(answer, std::string(Text::kTokenPath), std::move(fields));
  SocialRequestState state;
  try {
    if (answer->failure) throw base::FormatError(*answer->failure);
    state.accessToken = TextAt(answer->reply, SdkPrefsStringHolder::kTokenJsonKey);
    state.renewalToken = TextAt(answer->reply, Text::kRenewal);
    state.scope = TextAt(answer->reply, Text::kScopeKey);
    state.lifetime = NumberAt(answer->reply, Text::kLifetimeKey);
  } catch (const base::FormatError& error) {
    state = Failed<SocialRequestState>(error.what());
  }
  if (done) done(state);
}

engine::Routine AccountTokenRefresh(engine::Behaviour&, std::string clientId, std::string clientSecret,
                                    std::string renewalToken,
                                    base::Callback<const AccountRefreshResult&> done) {
  const auto answer = base::MakeShared<Answer>();
  Fields fields{{std::string(SdkPrefsStringHolder::kGrantField), std::string(Text::kRenewal)},
                {std::string(Text::kClientIdField), std::move(clientId)},
                {std::string(Text::kClientSecretField), std::move(clientSecret)},
                {std::string(Text::kRenewal), std::move(renewalToken)}};
  co_await PostForm(answer, std::string(Text::kTokenPath), std::move(fields));
  AccountRefreshResult result;
  try {
    if (answer->failure) throw base::FormatError(*answer->failure);
    result.accessToken = TextAt(answer->reply, SdkPrefsStringHolder::kTokenJsonKey);
    result.scope = TextAt(answer->reply, Text::kScopeKey);
    result.lifetime = NumberAt(answer->reply, Text::kLifetimeKey);
  } catch (const base::FormatError& error) {
    result = Failed<AccountRefreshResult>(error.what());
  }
  if (done) done(result);
}

engine::Routine AccountCodeRequest(engine::Behaviour&, std::string clientId,
                                   base::Callback<const AccountCodeResult&> done) {
  const auto answer = base::MakeShared<Answer>();
  Fields fields{{std::string(Text::kClientIdField), std::move(clientId)},
                {std::string(Text::kScopeField), std::string(Text::kScopeValue)}};
  co_await PostForm(answer, std::string(Text::kCodePath), std::move(fields));
  AccountCodeResult result;
  try {
    if (answer->failure) throw base::FormatError(*answer->failure);
    result.textA = TextAt(answer->reply, Text::kCodeKeyA);
    result.textB = TextAt(answer->reply, Text::kCodeKeyB);
    result.textC = TextAt(answer->reply, Text::kCodeKeyC);
    result.lifetime = NumberAt(answer->reply, Text::kLifetimeKey);
    result.interval = NumberAt(answer->reply, Text::kIntervalKey);
  } catch (const base::FormatError& error) {
    result = Failed<AccountCodeResult>(error.what());
  }
  if (done) done(result);
}

}  // namespace mobile
