#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Callback.h"
#include "base/DateTime.h"
#include "base/Describe.h"
#include "base/Ref.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "mobile/records/CodeMessageResult.h"
#include "util/Singletons.h"

namespace mobile {

/// A picture from the phone, or the error that came instead (no picture then).
class ImageReplyResult : public CodeMessageResultList {
 public:
  static constexpr std::string_view kNoImageMessage = "The reply carried no picture";
  /// Throws `FormatError` for a text that is no Base64. Writes one service log line of the picture's size.
  explicit ImageReplyResult(std::string_view base64);

  /// Null for the empty text.
  base::Ref<engine::Texture2D> image;
};

/// The phone's picture exchange: it captures the screen and receives pictures, outcomes and texts.
class ServiceWrapperB3 : public util::PluginMonoSingleton<ServiceWrapperB3> {
 public:
  static void Describe(base::TypeBuilder<ServiceWrapperB3>& type);

  static base::Event<const ImageReplyResult&>& ImageReceived();
  static base::Event<const CodeMessageResultList&>& ResultReceived();
  static base::Event<const std::string&>& TextReceived();

  void Awake() override;

  /// Ask the phone for a picture; its part is absent here, so the request stays pending.
  void RequestFromCamera();
  void RequestFromGallery();
  void RequestFromFiles();
  void MarkStarted() { started = true; }

  /// Starts `CaptureRoutine` on this behaviour.
  engine::Coroutine StartCapture();
  /// Takes the screen at the end of the frame into a texture of its size, which the phone would get, and
  /// destroys it again.
  engine::Routine CaptureRoutine();

  void OnImage(std::optional<std::string> text);
  void OnFailed();
  void OnSucceeded();
  void OnText(std::optional<std::string> text);

  bool RequestPending() const { return requestPending; }
  bool Started() const { return started; }

 private:
  bool requestPending = false;
  bool started = false;
};

/// What the phone answers to a reply request; its numbers are the phone's.
enum class ReplyKind : int32_t { None = 0 };

/// A request service whose requests complete at once here, with outcomes and one-shot reply callbacks.
class ServiceWrapperB4 : public util::PluginMonoSingleton<ServiceWrapperB4> {
 public:
  static constexpr std::string_view kResultCFailedMessage = "The request was refused";

  static void Describe(base::TypeBuilder<ServiceWrapperB4>& type);

  static base::Event<>& CompletedA();
  static base::Event<>& CompletedB();
  static base::Event<>& CompletedC();
  static base::Event<const CodeMessageResultList&>& ResultA();
  static base::Event<const CodeMessageResultList&>& ResultB();
  static base::Event<const CodeMessageResultList&>& ResultC();
  static base::Event<const CodeMessageResultList&>& ResultD();
  /// Emptied after each reply, so that every callback hears one reply.
  static base::Event<ReplyKind>& ReplyCallback();

  /// What a hand-over of texts and a picture reaches: a text, a second text or none, and the picture or none.
  using TextsAndImage =
      base::Callback<std::string_view, std::optional<std::string_view>, const base::Ref<engine::Texture2D>&>;
  using ImageAndText = base::Callback<const base::Ref<engine::Texture2D>&, std::string_view>;
  /// The places the phone's part would take the hand-overs from; nothing fills them here, so a hand-over
  /// reaches whatever a test puts there, or nothing.
  static TextsAndImage& FirstHandOver();
  static TextsAndImage& SecondHandOver();
  static ImageAndText& ThirdHandOver();

  void Awake() override;

  // The hand-overs, each to its place: the first, second and third.
  void Invoke4(std::string_view text, std::optional<std::string_view> second,
               const base::Ref<engine::Texture2D>& image);
  void Invoke2(std::string_view text, std::optional<std::string_view> second,
               const base::Ref<engine::Texture2D>& image);
  void Invoke3(const base::Ref<engine::Texture2D>& image, std::string_view text);
  /// A hand-over of a text and a picture that has no place here.
  void HandOverTextAndImage(std::string_view text, const base::Ref<engine::Texture2D>& image);

  void RequestA(std::string_view textA, std::string_view textB, base::Ref<engine::Object> object = nullptr);
  void RequestB(std::string_view text, double number, base::Ref<engine::Object> object = nullptr);
  void RequestC();
  void RequestD();
  /// Waits for the next reply; the request itself has no effect here.
  void RequestReply(std::string_view text, std::string_view id, base::Callback<ReplyKind> callback);
  void AwaitReply(std::string_view text, std::string_view id, base::Callback<ReplyKind> callback);

  bool IsReady() const { return true; }
  /// True for no object or a destroyed one.
  bool IsMissing(std::string_view textA, std::string_view textB, std::string_view textC,
                 const base::Ref<engine::Object>& object) const;

  void OnReply(std::optional<std::string> text);
  void OnResultAFailed();
  void OnResultASucceeded();
  void OnResultBFailed();
  void OnResultBSucceeded();
  void OnResultCFailed(std::optional<std::string> text);
  void OnResultCSucceeded();
  void OnResultDFailed();
  void OnResultDSucceeded();
};

/// Two dates from the phone, each raised to its own event. A text that is no date is one warning.
class DateReplyService : public util::PluginMonoSingleton<DateReplyService> {
 public:
  static void Describe(base::TypeBuilder<DateReplyService>& type);

  void Awake() override;
  void OnFirstDate(std::optional<std::string> text);
  void OnSecondDate(std::optional<std::string> text);

  base::Event<base::DateTime> firstDateReceived;
  base::Event<base::DateTime> secondDateReceived;
};

class FourTextRecord {
 public:
  std::string textA;
  std::string textB;
  std::string textC;
  std::string textD;
};

/// Four texts ("a|b|c|d", further pieces ignored) and a yes-or-no answer from the phone.
class FourTextService : public util::PluginMonoSingleton<FourTextService> {
 public:
  static void Describe(base::TypeBuilder<FourTextService>& type);

  static base::Event<const FourTextRecord&>& RecordReceived();
  static base::Event<bool>& FlagReceived();

  void Awake() override;
  /// Asks the phone for the four texts; its part is absent here.
  void Request();
  /// Readies the services settings and the service's events for requests made without the singleton.
  static void Prepare();
  /// Requests the phone answers through the events; their part is absent here, so each only readies the
  /// events.
  static void RequestWithText(const std::optional<std::string>& text);
  static void RequestOther(const std::optional<std::string>& text);
  static void RequestWithNumber(int32_t number);
  void OnRecord(std::optional<std::string> text);
  /// "true" or "false" in any case, white space around it allowed; no text is false.
  void OnFlag(std::optional<std::string> text);
};

}  // namespace mobile
