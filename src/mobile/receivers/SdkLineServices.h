#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Callback.h"
#include "base/Describe.h"
#include "base/Shared.h"
#include "engine/render/Texture.h"
#include "mobile/receivers/SdkSmallReceivers.h"
#include "mobile/records/CodeMessageResult.h"
#include "util/Singletons.h"

// The line services of the phone's native half: the shared line image and message, the line list and the
// message listener. Each asks the phone for work and turns its answers, sent to the service's object by
// method name, into events.
namespace mobile {

/// An image the phone shared: the code is -1 on success.
class SdkLineImageResult {
 public:
  static constexpr int32_t kSuccess = -1;

  int32_t code = 0;
  /// None when the answer carried no picture.
  base::Ref<engine::Texture2D> texture;
  std::string text;
};

/// The outcome of a send: no error on success.
class SdkLineSendResult {
 public:
  base::Shared<CodeMessageResult> error;
  std::string text;
};

/// The shared line image and message service.
class SdkParsedLineRecord : public util::PluginMonoSingleton<SdkParsedLineRecord> {
 public:
  static void Describe(base::TypeBuilder<SdkParsedLineRecord>& type);
  static base::Event<const SdkLineImageResult&>& ImageReceived();
  static base::Event<const SdkLineSendResult&>& SendFinished();
  /// The text the last `SendText` sent.
  static std::string& LastSentText();

  void Awake() override;
  /// Asks for the shared image, with the settings' line image flag.
  void RequestA();
  void RequestB();
  /// Nothing without a texture; else the texture as Base64 PNG, with the text.
  void SendImage(const base::Ref<engine::Texture2D>& texture, std::string text);
  void SendText(std::string text);

  /// "code|picture|text": the picture as Base64 PNG, empty for none.
  void OnImage(std::optional<std::string> message);
  /// "code|text": code 0 is success, any other the error's code with the text as its message.
  void OnSendResult(std::optional<std::string> message);
};

/// One record of the line list: five texts and a number.
class SdkLineListRecord {
 public:
  std::string textA, textB, textC, textD, textE;
  int64_t number = 0;
};

class SdkLineRecordList : public util::PluginMonoSingleton<SdkLineRecordList> {
 public:
  static void Describe(base::TypeBuilder<SdkLineRecordList>& type);
  static base::Event<const SdkLineListRecord&>& RecordReceived();

  void Awake() override;
  void Request();
  /// "a|b|c|d|e|number".
  void OnRecord(std::optional<std::string> message);
};

/// What the message listener hears: a text and a kind and value.
class SdkListenerRecord {
 public:
  std::string text;
  SdkStateKind kind = SdkStateKind::Account;
  SdkStateValue value = SdkStateValue::Unknown;
  const std::string& ToString() const { return text; }
};

class SdkMessageListener : public util::PluginMonoSingleton<SdkMessageListener> {
 public:
  static void Describe(base::TypeBuilder<SdkMessageListener>& type);
  /// Told of every record the listener hears.
  static base::Callback<const SdkListenerRecord&>& Heard();

  void Awake() override;
  using util::SingletonBehaviour::Start;
  void Start(std::string text);
  /// "text|kind|value".
  void OnRecord(std::optional<std::string> message);
};

namespace SdkTime {
/// The local time now, as "yyyy-MM-dd HH:mm:ss".
std::string NowText();
}  // namespace SdkTime

}  // namespace mobile
