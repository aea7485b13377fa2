#pragma once

#include <string>
#include <string_view>

#include "base/Callback.h"
#include "base/Describe.h"
#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"

namespace mobile {

/// The outcome of one of the social session's operations.
struct WebResultRecord {
  WebResultRecord(bool ok, std::string message) : ok(ok), message(std::move(message)) {}

  bool IsOk() const { return ok; }

  bool ok;
  std::string message;
};

using WebResultEvent = base::Event<const WebResultRecord&>;

/// A session with the social network, through which a post is made.
class ISdkSocialSession {
 public:
  virtual ~ISdkSocialSession() = default;

  /// With the settings' client key and secret.
  virtual void Init() = 0;
  virtual void Init(const std::string& key, const std::string& secret) = 0;
  virtual void LogIn() = 0;
  virtual void RequestDetails() = 0;
  virtual void Post(const std::string& text) = 0;
  virtual void Post(const std::string& text, base::Ref<engine::Texture2D> picture) = 0;
  virtual class SocialPostRunner& PostViaRest(const std::string& text) = 0;
  virtual class SocialPostRunner& PostViaRest(const std::string& text,
                                              base::Ref<engine::Texture2D> picture) = 0;
  virtual void LogOut() = 0;
  virtual bool IsLoggedIn() const = 0;
  virtual bool IsInitialised() const = 0;
  virtual base::Shared<class SocialUserRecord> Details() const = 0;
  /// Answers `Init`.
  virtual WebResultEvent& StateReceived() = 0;
  virtual WebResultEvent& LoginFinished() = 0;
  virtual WebResultEvent& PostFinished() = 0;
};

/// Makes one post through a session: logs in when needed, asks for the right to post when it is missing,
/// posts, and reports once. The session must be a component; when it goes, the runner stops without a report.
class SocialPostRunner : public engine::Behaviour {
 public:
  static constexpr std::string_view kObjectName = "SocialPostRunner";
  static constexpr std::string_view kAllowedMessage = "Posting is allowed";
  static constexpr std::string_view kRefusedMessage = "Posting was not allowed";

  static void Describe(base::TypeBuilder<SocialPostRunner>& type);
  static SocialPostRunner& Create();

  using engine::Behaviour::Start;
  /// May post, and report, before it returns. Throws `ArgumentError` for a session that is no component.
  void Start(std::string text, base::Ref<engine::Texture2D> image, ISdkSocialSession& publisher);

  /// Raised once, with the session's own result of the post or with a refusal; the object then goes.
  WebResultEvent Completed;

 private:
  void OnSignedIn(const WebResultRecord& result);
  void OnPostRight(const WebResultRecord& result);
  void OnPosted(const WebResultRecord& result);
  void AskForPostRight();
  void Complete(const WebResultRecord& result);
  bool PublisherAlive() const { return bool(publisherComponent); }

  std::string text;
  base::Ref<engine::Texture2D> image;
  ISdkSocialSession* publisher = nullptr;
  base::Ref<engine::Component> publisherComponent;
};

}  // namespace mobile
