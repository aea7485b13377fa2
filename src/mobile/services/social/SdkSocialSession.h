#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Callback.h"
#include "base/Describe.h"
#include "engine/render/Texture.h"
#include "mobile/services/social/SocialPostRunner.h"
#include "util/Singletons.h"

namespace mobile {

class SocialUserRecord;

/// The user's session with the social network, whose client lives on the phone. Operations that need a
/// logged-in user answer at once, with a warning and a failure, when there is none; the phone's answers come
/// back as messages to the session's object and become events. Failures carry no message.
class SdkSocialSession : public util::PluginMonoSingleton<SdkSocialSession>, public ISdkSocialSession {
 public:
  /// What the phone reports when the user is logged in already.
  static constexpr std::string_view kLoggedInState = "logged_in";
  static constexpr std::string_view kDetailsWarning = "Social details need a logged-in user";
  static constexpr std::string_view kPostWarning = "Posting needs a logged-in user";
  static constexpr std::string_view kPictureWarning = "A post with a picture needs the picture";

  static void Describe(base::TypeBuilder<SdkSocialSession>& type);

  void Awake() override;

  void Init() override;
  /// Only the first call reaches the phone.
  void Init(const std::string& key, const std::string& secret) override;
  void LogIn() override;
  void RequestDetails() override;
  void Post(const std::string& text) override;
  void Post(const std::string& text, base::Ref<engine::Texture2D> picture) override;
  SocialPostRunner& PostViaRest(const std::string& text) override;
  SocialPostRunner& PostViaRest(const std::string& text, base::Ref<engine::Texture2D> picture) override;
  void LogOut() override;
  bool IsLoggedIn() const override { return loggedIn; }
  bool IsInitialised() const override { return initialised; }
  /// The last details that the phone reported; null before.
  base::Shared<SocialUserRecord> Details() const override { return details; }
  WebResultEvent& StateReceived() override { return stateReceived; }
  WebResultEvent& LoginFinished() override { return loginFinished; }
  WebResultEvent& PostFinished() override { return postFinished; }

  /// The signed-in account's access token and token secret, as the phone reported them.
  const std::string& ReportedValue1() const { return reportedValue1; }
  const std::string& ReportedValue2() const { return reportedValue2; }

  base::Event<> LoginStarted;
  base::Event<> LoggedOut;
  base::Event<> PostStarted;
  WebResultEvent DetailsReceived;

  // What the phone sends.
  void OnStateReport(std::optional<std::string> text);
  void OnLoginSucceeded();
  void OnLoginFailed();
  void OnPostSucceeded();
  void OnPostFailed();
  void OnDetailsSucceeded(std::optional<std::string> text);
  void OnDetailsFailed();
  void OnValues(std::optional<std::string> text);

 private:
  static WebResultRecord Failure() { return {false, {}}; }
  static WebResultRecord Success(std::string message = {}) { return {true, std::move(message)}; }
  void RefusePost(std::string_view warning);

  bool loggedIn = false;
  bool initialised = false;
  std::string reportedValue1;
  std::string reportedValue2;
  base::Shared<SocialUserRecord> details;
  WebResultEvent stateReceived;
  WebResultEvent loginFinished;
  WebResultEvent postFinished;
};

}  // namespace mobile
