#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "base/Describe.h"
#include "base/Shared.h"
#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"
#include "mobile/records/CodeMessageResult.h"

namespace mobile {

/// Receives the native side's answer to one send, passes it on, and removes its own object.
class ScreenshotReplyReceiver : public engine::Behaviour {
 public:
  static void Describe(base::TypeBuilder<ScreenshotReplyReceiver>& type);

  void SetCallback(base::Callback<const CodeMessageResultList&> callback) { Callback = std::move(callback); }
  /// "true" or "false" in any case, white space around allowed; any other answer is a failure.
  void OnReply(std::optional<std::string> text);

  base::Callback<const CodeMessageResultList&> Callback;
};

/// Hands a text and pictures, as Base64 of PNG files, to the native side in one call, and reports its answer.
/// Every send has a reply object of its own.
class ScreenshotSender : public base::SharedObject {
 public:
  static constexpr std::string_view kReplyObjectName = "ScreenshotReply";
  static constexpr std::string_view kReplyLogPrefix = "Screenshot reply handled by ";

  explicit ScreenshotSender(std::optional<std::string> text) : Text(std::move(text)) {}

  void AddImage(base::Ref<engine::Texture2D> texture) { Images.push_back(std::move(texture)); }
  /// Sends the pictures added since the last send.
  void Send();
  void OnReply(const CodeMessageResultList& result, const std::string& replyObject);

  base::Event<const CodeMessageResultList&> Completed;
  /// The object of the newest send.
  base::Ref<engine::GameObject> ReplyObject;
  std::optional<std::string> Text;
  std::vector<base::Ref<engine::Texture2D>> Images;
};

}  // namespace mobile
