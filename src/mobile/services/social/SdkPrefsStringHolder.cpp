#include "mobile/services/social/SdkPrefsStringHolder.h"

#include <fmt/format.h>

#include "base/Errors.h"
#include "base/Text.h"
#include "engine/application/Debug.h"
#include "engine/prefs/CredentialStore.h"
#include "engine/web/WWWForm.h"
#include "mobile/services/social/SocialRecords.h"
#include "mobile/services/social/SocialWeb.h"
#include "mobile/settings/SdkSettings.h"

namespace mobile {

void SdkPrefsStringHolder::Describe(base::TypeBuilder<SdkPrefsStringHolder>& type) {
  type.Base<util::SingletonBehaviour>();
}

void SdkPrefsStringHolder::Awake() { engine::DontDestroyOnLoad(GetGameObject()); }

const std::optional<std::string>& SdkPrefsStringHolder::GetValue() {
  if (!value) {
    std::optional<std::string> stored = engine::CredentialStore::Get(kTokenKey);
    if (stored && !stored->empty()) value = std::move(stored);
  }
  return value;
}

engine::Coroutine SdkPrefsStringHolder::StartFetch() { return StartCoroutine(Fetch()); }

engine::Routine SdkPrefsStringHolder::Fetch() {
  const SocialApiSettings& settings = SocialApiSettings::Instance();
  if (settings.ClientKey.empty() || settings.ClientSecret.empty()) {
    // Reported on a later frame, as an answer would be, so that whoever started it hears the end.
    co_await engine::NextFrame{};
    Forget("The token fetch needs the social client's key and secret");
    ValueReceived.Invoke();
    co_return;
  }
  const std::string credentials =
      base::ToBase64(settings.ClientKey + std::string(kKeySecretSeparator) + settings.ClientSecret);
  Parameters.Clear();
  Parameters.Set(std::string(SocialWeb::kClientHeaderName), std::string(SocialWeb::kClientHeaderValue));
  Parameters.Set(std::string(SocialWeb::kAuthorizationHeader),
                 std::string(SocialWeb::kCredentialsPrefix) + credentials);
  engine::WWWForm form;
  form.AddField(std::string(kGrantField), std::string(kGrantValue));
  engine::WebHeaders headers = Parameters;
  headers.Set("Content-Type", form.ContentType());

  const base::Shared<engine::WWW> request =
      SocialWeb::Send(SocialWeb::Endpoint(kTokenPath), headers, form.Data());
  co_await *request;
  if (const std::optional<std::string> failure = SocialWeb::FailureOf(*request)) {
    Forget(*failure);
  } else {
    try {
      const util::JsonMap reply = SocialJson::ReadObject(request->Text());
      const base::Value* token = reply.Find(std::string(kTokenJsonKey));
      if (!token || !token->Is<std::string>() || token->As<std::string>().empty())
        throw base::FormatError(fmt::format("the reply holds no \"{}\" text", kTokenJsonKey));
      if (token->As<std::string>().find_first_of("\r\n") != std::string::npos)
        throw base::FormatError("the token breaks a header line");
      Keep(token->As<std::string>());
    } catch (const base::FormatError& error) {
      Forget(fmt::format("The token reply of {} is not usable: {}", request->Url(), error.what()));
    }
  }
  ValueReceived.Invoke();
}

void SdkPrefsStringHolder::Keep(std::string token) {
  engine::CredentialStore::Set(kTokenKey, token);
  value = std::move(token);
}

void SdkPrefsStringHolder::Forget(std::string_view reason) {
  engine::Debug::LogWarning(std::string(reason));
  engine::CredentialStore::DeleteKey(kTokenKey);
  value.reset();
}

}  // namespace mobile
