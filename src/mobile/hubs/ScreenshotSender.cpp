/*
 * Sends a text with encoded pictures to the native side and turns the answer into a result list
 * for the Completed listeners. Send creates an object with a receiver for the reply, then makes
 * the native call; the receiver's OnReply parses the answer, destroys that object and calls back
 * into the sender, which raises Completed and logs.
 */
#include "mobile/hubs/ScreenshotSender.h"

#include "base/Text.h"
#include "engine/application/Debug.h"
#include "engine/scene/GameObject.h"
#include "mobile/native/NativeBridge.h"

namespace mobile {

void ScreenshotReplyReceiver::Describe(base::TypeBuilder<ScreenshotReplyReceiver>& type) {
  type.Base<engine::Behaviour>().Method("OnReply", &ScreenshotReplyReceiver::OnReply);
}

void ScreenshotReplyReceiver::OnReply(std::optional<std::string> text) {
  const std::string answer = text ? base::Trim(*text) : std::string();
  const bool success = base::EqualsIgnoreCase(answer, "true");
  if (!success && !base::EqualsIgnoreCase(answer, "false")) {
    engine::Debug::LogWarning(
        "ScreenshotReplyReceiver.OnReply takes a reply that is neither true nor false as "
        "a failure: " +
        text.value_or("(no text)"));
  }
  // Success is an empty list; a failure, a missing text included, is a list holding one default
  // result.
  const CodeMessageResultList result =
      success ? CodeMessageResultList() : CodeMessageResultList(base::MakeShared<CodeMessageResult>());
  // Copied out first, so that the call below does not read a member of the component being
  // destroyed.
  const base::Callback<const CodeMessageResultList&> callback = Callback;
  engine::Destroy(GetGameObject());
  if (callback) callback(result);
}

void ScreenshotSender::Send() {
  engine::GameObject& object = engine::GameObject::Create(std::string(kReplyObjectName));
  ReplyObject = object;
  // The name is taken as text now because the receiver destroys the object before the callback
  // logs it.
  const std::string objectText = object.ToString();
  object.AddComponent<ScreenshotReplyReceiver>().SetCallback(
      {this, [this, objectText](const CodeMessageResultList& result) { OnReply(result, objectText); }});
  std::vector<std::string> pictures;
  for (const base::Ref<engine::Texture2D>& image : Images) {
    pictures.push_back(base::ToBase64(image->Pixels().EncodePng()));
  }
  Images.clear();
  kUtilityClass("SendScreenshots", NativeArgumentsOf(Pack::Text(Text), Pack::TextList(pictures)));
}

void ScreenshotSender::OnReply(const CodeMessageResultList& result, const std::string& replyObject) {
  Completed.Invoke(result);
  engine::Debug::Log(std::string(kReplyLogPrefix) + replyObject);
}

}  // namespace mobile
