#include "mobile/services/social/SdkSocialSession.h"

#include "base/Text.h"
#include "engine/application/Debug.h"
#include "engine/render/Bitmap.h"
#include "mobile/hubs/MessageGuard.h"
#include "mobile/native/Separators.h"
#include "mobile/native/UtilityNativeCalls.h"
#include "mobile/services/social/SocialRecords.h"
#include "mobile/settings/SdkSettings.h"

namespace mobile {
namespace {

constexpr std::string_view kValuesLine = "The social client reported its account";

}  // namespace

void SdkSocialSession::Describe(base::TypeBuilder<SdkSocialSession>& type) {
  type.Base<util::SingletonBehaviour>()
      .Method("OnStateReport", &SdkSocialSession::OnStateReport)
      .Method("OnLoginSucceeded", &SdkSocialSession::OnLoginSucceeded)
      .Method("OnLoginFailed", &SdkSocialSession::OnLoginFailed)
      .Method("OnPostSucceeded", &SdkSocialSession::OnPostSucceeded)
      .Method("OnPostFailed", &SdkSocialSession::OnPostFailed)
      .Method("OnDetailsSucceeded", &SdkSocialSession::OnDetailsSucceeded)
      .Method("OnDetailsFailed", &SdkSocialSession::OnDetailsFailed)
      .Method("OnValues", &SdkSocialSession::OnValues);
}

void SdkSocialSession::Awake() { engine::DontDestroyOnLoad(GetGameObject()); }

void SdkSocialSession::Init() {
  const SocialApiSettings& settings = SocialApiSettings::Instance();
  Init(settings.ClientKey, settings.ClientSecret);
}

void SdkSocialSession::Init(const std::string& key, const std::string& secret) {
  if (initialised) return;
  initialised = true;
  UtilityNativeCalls::CallWith2Strings(key, secret);
}

void SdkSocialSession::LogIn() {
  LoginStarted.Invoke();
  if (!loggedIn) {
    UtilityNativeCalls::Call0();
    return;
  }
  loggedIn = true;
  loginFinished.Invoke(Success());
}

void SdkSocialSession::RequestDetails() {
  if (loggedIn) {
    UtilityNativeCalls::Call0B();
    return;
  }
  engine::Debug::LogWarning(std::string(kDetailsWarning));
  DetailsReceived.Invoke(Failure());
}

void SdkSocialSession::Post(const std::string& text) {
  PostStarted.Invoke();
  if (!loggedIn) return RefusePost(kPostWarning);
  UtilityNativeCalls::CallWithString(text);
}

void SdkSocialSession::Post(const std::string& text, base::Ref<engine::Texture2D> picture) {
  PostStarted.Invoke();
  if (!loggedIn) return RefusePost(kPostWarning);
  // Without the picture the phone would never answer, and whoever waits for the post would wait for ever.
  if (!picture) return RefusePost(kPictureWarning);
  UtilityNativeCalls::CallWith2StringsB(text, base::ToBase64(picture->Pixels().EncodePng()));
}

void SdkSocialSession::RefusePost(std::string_view warning) {
  engine::Debug::LogWarning(std::string(warning));
  postFinished.Invoke(Failure());
}

SocialPostRunner& SdkSocialSession::PostViaRest(const std::string& text) {
  return PostViaRest(text, nullptr);
}

SocialPostRunner& SdkSocialSession::PostViaRest(const std::string& text,
                                                base::Ref<engine::Texture2D> picture) {
  SocialPostRunner& runner = SocialPostRunner::Create();
  runner.Start(text, picture, *this);
  return runner;
}

void SdkSocialSession::LogOut() {
  LoggedOut.Invoke();
  loggedIn = false;
  UtilityNativeCalls::Call0C();
}

void SdkSocialSession::OnStateReport(std::optional<std::string> text) {
  if (!text) return;
  if (*text == kLoggedInState) loggedIn = true;
  stateReceived.Invoke(Success());
}

void SdkSocialSession::OnLoginSucceeded() {
  loggedIn = true;
  loginFinished.Invoke(Success());
}

void SdkSocialSession::OnLoginFailed() { loginFinished.Invoke(Failure()); }

void SdkSocialSession::OnPostSucceeded() { postFinished.Invoke(Success()); }

void SdkSocialSession::OnPostFailed() { postFinished.Invoke(Failure()); }

void SdkSocialSession::OnDetailsSucceeded(std::optional<std::string> text) {
  const auto record = ReadMessage("SdkSocialSession.OnDetailsSucceeded", [&] {
    return base::MakeShared<SocialUserRecord>(RequireText(text, "SdkSocialSession.OnDetailsSucceeded"));
  });
  if (!record) return;
  details = *record;
  DetailsReceived.Invoke(Success(*text));
}

void SdkSocialSession::OnDetailsFailed() { DetailsReceived.Invoke(Failure()); }

void SdkSocialSession::OnValues(std::optional<std::string> text) {
  // The values are the account's token and secret: the line says only that they came.
  engine::Debug::Log(std::string(kValuesLine));
  if (!text) return;
  const std::vector<std::string> fields = base::Split(*text, kFieldSeparator);
  reportedValue1 = fields[0];
  if (fields.size() < 2) return;
  reportedValue2 = fields[1];
}

}  // namespace mobile
