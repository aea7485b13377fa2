#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "base/Describe.h"
#include "base/Shared.h"
#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"
#include "mobile/facade/SdkReplies.h"
#include "mobile/records/CodeMessageResult.h"
#include "util/Singletons.h"

namespace mobile {

/// Sends one request through the facade's platform, hands the answer to its own subscribers, then removes its
/// object.
class SdkRequestHelper : public engine::Behaviour {
 public:
  static constexpr std::string_view kObjectName = "SdkRequest";

  static void Describe(base::TypeBuilder<SdkRequestHelper>& type);
  static SdkRequestHelper& Create();

  /// The dated entries of the owner; the owner goes as one escaped path segment.
  void Request(const std::string& text);
  /// The same, narrowed by the filter, also one escaped segment.
  void Request(const std::string& text, const std::string& filter);
  void OnReply(const SdkReply& reply);

  const std::string& RequestText() const { return requestText; }
  base::Event<const SdkReply&, SdkRequestHelper&> ReplyReceived;

 private:
  void SendPath(const std::string& path);

  std::string requestText;
};

/// Makes sure that the platform is ready and the user logged in, then posts nine texts, and removes itself.
class SdkUploadHelper : public engine::Behaviour {
 public:
  static constexpr std::string_view kObjectName = "SdkUploadHelper";
  static constexpr std::string_view kDefaultText = "";
  static constexpr std::string_view kNotLoggedInError = "The user did not log in";

  static void Describe(base::TypeBuilder<SdkUploadHelper>& type);
  static SdkUploadHelper& Create();

  /// Missing texts keep the default.
  using engine::Behaviour::Start;
  void Start(const std::vector<std::string>& fields);
  void Continue();
  void OnLoggedIn(const SdkLoginResult* result);

  const std::vector<std::string>& Fields() const { return fields; }

 private:
  void OnLogInCompleted(const SdkLoginResult& result) { OnLoggedIn(&result); }

  std::vector<std::string> fields = std::vector<std::string>(9, std::string(kDefaultText));
};

/// A value text with a flag, or the result that says why there is none.
class SdkTextFlagResult {
 public:
  SdkTextFlagResult() = default;
  explicit SdkTextFlagResult(base::Shared<CodeMessageResult> result) : Result(std::move(result)) {}

  base::Shared<CodeMessageResult> Result;
  std::string Value;
  bool Flag = false;
};

/// Asks the native side for a value and announces its answer.
class SdkValueRequestHelper : public util::PluginMonoSingleton<SdkValueRequestHelper> {
 public:
  static void Describe(base::TypeBuilder<SdkValueRequestHelper>& type);
  static base::Event<const SdkTextFlagResult&>& ValueResultReceived();

  void Awake() override;
  void Request();
  /// "value|flag"; an answer with fewer fields or a flag that is not true or false raises nothing.
  void OnValue(std::optional<std::string> text);
};

enum class SdkImageShareOutcome : int32_t { None = 0, Finished = 1, Cancelled = 4 };

/// Hands a picture to the native share sheet and announces how the share ended.
class SdkImageShareHelper : public util::PluginMonoSingleton<SdkImageShareHelper> {
 public:
  static constexpr std::string_view kDefaultText = "";
  /// The native answer for a share that was cancelled.
  static constexpr int32_t kCancelledAnswer = 2;

  static void Describe(base::TypeBuilder<SdkImageShareHelper>& type);
  static base::Event<SdkImageShareOutcome>& ShareFinished();
  static void RaiseDefaultOutcome();

  void Awake() override;
  void Share(const engine::Texture2D& picture);
  void Share(const engine::Texture2D& picture, const std::string& text);
  /// A text that is no decimal number raises nothing.
  void OnShareResult(std::optional<std::string> text);
};

/// Keeps its object across scene loads.
class SdkPersistentObject : public engine::Behaviour {
 public:
  static void Describe(base::TypeBuilder<SdkPersistentObject>& type);
  void Awake() override;
};

}  // namespace mobile
