/*
 * Turns text messages from the phone into typed events for game code, and answers requests locally
 * where the phone has no part. A handler reads its text through `ReadMessage`, which gives an
 * empty optional when the text does not read, and then raises nothing; otherwise it invokes the
 * matching event. Most events sit in world state behind static accessors, so listeners can
 * subscribe without an instance, but the two date events belong to the `DateReplyService` object.
 * Several requests raise their completion event before they return, so listeners have to subscribe
 * first.
 */
#include "mobile/services/wrappers/ReplyServices.h"

#include <fmt/format.h>

#include "base/Parse.h"
#include "base/Text.h"
#include "engine/application/Debug.h"
#include "engine/scene/WorldState.h"
#include "mobile/hubs/MessageGuard.h"
#include "mobile/native/Separators.h"
#include "mobile/records/RecordText.h"
#include "mobile/services/ServiceLog.h"
#include "mobile/services/ServiceRunners.h"
#include "mobile/services/wrappers/PayloadReceivers.h"
#include "mobile/settings/SdkSettings.h"

namespace mobile {
namespace {

// One set of events shared by three services: the first three belong to `ServiceWrapperB3`, the
// last two to `FourTextService` and the rest to `ServiceWrapperB4`.
struct ReplyStatics {
  base::Event<const ImageReplyResult&> imageReceived;
  base::Event<const CodeMessageResultList&> resultReceived;
  base::Event<const std::string&> textReceived;
  base::Event<> completedA;
  base::Event<> completedB;
  base::Event<> completedC;
  base::Event<const CodeMessageResultList&> resultA;
  base::Event<const CodeMessageResultList&> resultB;
  base::Event<const CodeMessageResultList&> resultC;
  base::Event<const CodeMessageResultList&> resultD;
  base::Event<ReplyKind> replyCallback;
  base::Event<const FourTextRecord&> recordReceived;
  base::Event<bool> flagReceived;
};

ReplyStatics& Statics() { return engine::WorldState<ReplyStatics>(); }

// Each slot holds a single callback, not an event: the accessors return a reference, and assigning
// to it replaces the earlier taker.
struct HandOverSlots {
  ServiceWrapperB4::TextsAndImage first;
  ServiceWrapperB4::TextsAndImage second;
  ServiceWrapperB4::ImageAndText third;
};

HandOverSlots& Slots() { return engine::WorldState<HandOverSlots>(); }

// The phone would get the captured picture; it has no part here.
void HandCaptureToPhone(engine::Texture2D&) {}

// No text reads as 0, while a text that is no number gives an empty optional. Callers must test
// the optional and not the number, since 0 is a valid answer.
std::optional<int32_t> ReadNumber(const std::optional<std::string>& text, std::string_view where) {
  return ReadMessage(where, [&] { return text ? RecordText::Int(*text, where) : 0; });
}

// There is no default for a missing text here, unlike in `ReadNumber`: it goes through
// `RequireText`.
std::optional<base::DateTime> ReadDate(const std::optional<std::string>& text, std::string_view where) {
  return ReadMessage(where, [&] { return base::DateTime::Parse(RequireText(text, where)); });
}

}  // namespace

// The base is given an error for the empty text and null otherwise, and a null error marks
// success. "" therefore ends with code 0, the message and no image, while a readable text ends
// with an image and no error.
ImageReplyResult::ImageReplyResult(std::string_view base64)
    : CodeMessageResultList(
          base64.empty() ? base::MakeShared<CodeMessageResult>(0, std::string(kNoImageMessage)) : nullptr) {
  if (base64.empty()) return;
  // Bytes that are no picture still count as success: the image is then the 1 by 1 texture, and
  // the log line shows that size. The listeners have to destroy the texture when they are done
  // with it.
  image = &TextureFromImageBytes(RecordText::Base64(base64, "ImageReplyResult"));
  ServiceLog::Write(fmt::format("Picture received: {} wide, {} high", image->Width(), image->Height()));
}

void ServiceWrapperB3::Describe(base::TypeBuilder<ServiceWrapperB3>& type) {
  type.Base<util::SingletonBehaviour>()
      .Method("OnImage", &ServiceWrapperB3::OnImage)
      .Method("OnFailed", &ServiceWrapperB3::OnFailed)
      .Method("OnSucceeded", &ServiceWrapperB3::OnSucceeded)
      .Method("OnText", &ServiceWrapperB3::OnText);
}

base::Event<const ImageReplyResult&>& ServiceWrapperB3::ImageReceived() { return Statics().imageReceived; }
base::Event<const CodeMessageResultList&>& ServiceWrapperB3::ResultReceived() {
  return Statics().resultReceived;
}
base::Event<const std::string&>& ServiceWrapperB3::TextReceived() { return Statics().textReceived; }

void ServiceWrapperB3::Awake() {
  // Keeps the object alive across scene loads, so that a reply arriving after a scene change still
  // finds its receiver.
  engine::DontDestroyOnLoad(GetGameObject());
  started = true;
}

// The three sources share one flag, so two requests in a row are ended by a single picture, and
// the reply does not tell which source it came from.
void ServiceWrapperB3::RequestFromCamera() { requestPending = true; }
void ServiceWrapperB3::RequestFromGallery() { requestPending = true; }
void ServiceWrapperB3::RequestFromFiles() { requestPending = true; }

engine::Coroutine ServiceWrapperB3::StartCapture() { return StartCoroutine(CaptureRoutine()); }

engine::Routine ServiceWrapperB3::CaptureRoutine() {
  // With `destroyAfter` set, the texture is gone once the callback has run, so
  // `HandCaptureToPhone` must not keep a reference to it.
  return CaptureScreenAtEndOfFrame(*this, &HandCaptureToPhone, /*destroyAfter=*/true);
}

// A reply that does not read leaves the request pending, so that the next good one still ends it.
void ServiceWrapperB3::OnImage(std::optional<std::string> text) {
  constexpr std::string_view kWhere = "ServiceWrapperB3.OnImage";
  const auto result = ReadMessage(kWhere, [&] { return ImageReplyResult(RequireText(text, kWhere)); });
  if (!result) return;
  // The flag drops before the event is raised, so a listener that asks for another picture from
  // inside its handler leaves the new request pending.
  requestPending = false;
  ImageReceived().Invoke(*result);
}

// A default `CodeMessageResult` stands for a failure without details; `OnSucceeded` passes no
// error object at all. Neither touches `requestPending`, which is lowered in `OnImage`.
void ServiceWrapperB3::OnFailed() {
  ResultReceived().Invoke(CodeMessageResultList(base::MakeShared<CodeMessageResult>()));
}
void ServiceWrapperB3::OnSucceeded() { ResultReceived().Invoke(CodeMessageResultList()); }

void ServiceWrapperB3::OnText(std::optional<std::string> text) {
  constexpr std::string_view kWhere = "ServiceWrapperB3.OnText";
  // The text is passed on unchanged, with no splitting or decoding.
  if (const auto read = ReadMessage(kWhere, [&] { return RequireText(text, kWhere); }))
    TextReceived().Invoke(*read);
}

void ServiceWrapperB4::Describe(base::TypeBuilder<ServiceWrapperB4>& type) {
  type.Base<util::SingletonBehaviour>()
      .Method("OnReply", &ServiceWrapperB4::OnReply)
      .Method("OnResultAFailed", &ServiceWrapperB4::OnResultAFailed)
      .Method("OnResultASucceeded", &ServiceWrapperB4::OnResultASucceeded)
      .Method("OnResultBFailed", &ServiceWrapperB4::OnResultBFailed)
      .Method("OnResultBSucceeded", &ServiceWrapperB4::OnResultBSucceeded)
      .Method("OnResultCFailed", &ServiceWrapperB4::OnResultCFailed)
      .Method("OnResultCSucceeded", &ServiceWrapperB4::OnResultCSucceeded)
      .Method("OnResultDFailed", &ServiceWrapperB4::OnResultDFailed)
      .Method("OnResultDSucceeded", &ServiceWrapperB4::OnResultDSucceeded);
}

base::Event<>& ServiceWrapperB4::CompletedA() { return Statics().completedA; }
base::Event<>& ServiceWrapperB4::CompletedB() { return Statics().completedB; }
base::Event<>& ServiceWrapperB4::CompletedC() { return Statics().completedC; }
base::Event<const CodeMessageResultList&>& ServiceWrapperB4::ResultA() { return Statics().resultA; }
base::Event<const CodeMessageResultList&>& ServiceWrapperB4::ResultB() { return Statics().resultB; }
base::Event<const CodeMessageResultList&>& ServiceWrapperB4::ResultC() { return Statics().resultC; }
base::Event<const CodeMessageResultList&>& ServiceWrapperB4::ResultD() { return Statics().resultD; }
base::Event<ReplyKind>& ServiceWrapperB4::ReplyCallback() { return Statics().replyCallback; }

ServiceWrapperB4::TextsAndImage& ServiceWrapperB4::FirstHandOver() { return Slots().first; }
ServiceWrapperB4::TextsAndImage& ServiceWrapperB4::SecondHandOver() { return Slots().second; }
ServiceWrapperB4::ImageAndText& ServiceWrapperB4::ThirdHandOver() { return Slots().third; }

void ServiceWrapperB4::Awake() { engine::DontDestroyOnLoad(GetGameObject()); }

namespace {

/// A hand-over that no one takes is a warning: the picture goes nowhere.
bool IsTaken(bool taken, std::string_view operation) {
  // The operation name goes into the log text, so a lost picture reads "ServiceWrapperB4.Invoke4:
  // no one takes the picture". Keep it equal to the calling method's name.
  if (!taken)
    engine::Debug::LogWarning(fmt::format("ServiceWrapperB4.{}: no one takes the picture", operation));
  return taken;
}

}  // namespace

void ServiceWrapperB4::Invoke4(std::string_view text, std::optional<std::string_view> second,
                               const base::Ref<engine::Texture2D>& image) {
  // The slot is tested before the call so that an empty callback is never invoked; the picture is
  // then dropped with a warning and the caller is not told.
  if (IsTaken(bool(FirstHandOver()), "Invoke4")) FirstHandOver()(text, second, image);
}
void ServiceWrapperB4::Invoke2(std::string_view text, std::optional<std::string_view> second,
                               const base::Ref<engine::Texture2D>& image) {
  if (IsTaken(bool(SecondHandOver()), "Invoke2")) SecondHandOver()(text, second, image);
}
void ServiceWrapperB4::Invoke3(const base::Ref<engine::Texture2D>& image, std::string_view text) {
  if (IsTaken(bool(ThirdHandOver()), "Invoke3")) ThirdHandOver()(image, text);
}
void ServiceWrapperB4::HandOverTextAndImage(std::string_view, const base::Ref<engine::Texture2D>&) {}

// The arguments are ignored and completion is raised synchronously: listeners run inside this
// call, and one that subscribes afterwards misses it.
void ServiceWrapperB4::RequestA(std::string_view, std::string_view, base::Ref<engine::Object>) {
  CompletedA().Invoke();
}
void ServiceWrapperB4::RequestB(std::string_view, double, base::Ref<engine::Object>) {
  CompletedB().Invoke();
}
void ServiceWrapperB4::RequestC() { CompletedC().Invoke(); }
// Shares its completion event with `RequestC`, so a listener cannot tell which of the two
// finished.
void ServiceWrapperB4::RequestD() { CompletedC().Invoke(); }

void ServiceWrapperB4::RequestReply(std::string_view, std::string_view, base::Callback<ReplyKind> callback) {
  // Callbacks add up instead of replacing one another, and the text and id are not kept. The next
  // readable reply therefore answers all that wait, whichever request they came from.
  ReplyCallback() += std::move(callback);
}
// Joins the same list as `RequestReply`, so one reply serves callbacks from both methods.
void ServiceWrapperB4::AwaitReply(std::string_view, std::string_view, base::Callback<ReplyKind> callback) {
  ReplyCallback() += std::move(callback);
}

bool ServiceWrapperB4::IsMissing(std::string_view, std::string_view, std::string_view,
                                 const base::Ref<engine::Object>& object) const {
  // The object alone decides; the three texts have no influence.
  return !object;
}

// The waiting callbacks are taken off before they run, so that one that asks again waits for the next reply.
void ServiceWrapperB4::OnReply(std::optional<std::string> text) {
  const auto kind = ReadNumber(text, "ServiceWrapperB4.OnReply");
  // An unreadable reply returns before the list is cleared, so the callbacks go on waiting. A
  // reply with no text reads as 0 and reaches them as `ReplyKind::None`.
  if (!kind) return;
  // This has to be a copy: a reference would be emptied by the `Clear` below, and nobody would
  // hear the reply.
  const base::Event<ReplyKind> waiting = ReplyCallback();
  ReplyCallback().Clear();
  // The number is not checked against the named values: "7" arrives as a `ReplyKind` holding 7, so
  // callbacks must cope with values the enum does not name.
  waiting.Invoke(static_cast<ReplyKind>(*kind));
}

void ServiceWrapperB4::OnResultAFailed() {
  ResultA().Invoke(CodeMessageResultList(base::MakeShared<CodeMessageResult>()));
}
void ServiceWrapperB4::OnResultASucceeded() { ResultA().Invoke(CodeMessageResultList()); }
void ServiceWrapperB4::OnResultBFailed() {
  ResultB().Invoke(CodeMessageResultList(base::MakeShared<CodeMessageResult>()));
}
void ServiceWrapperB4::OnResultBSucceeded() { ResultB().Invoke(CodeMessageResultList()); }
// This failure carries a code from the phone, unlike those of A, B and D. "12" raises code 12 with
// the fixed message, no text raises code 0, and a text that is no number raises nothing.
void ServiceWrapperB4::OnResultCFailed(std::optional<std::string> text) {
  const auto code = ReadNumber(text, "ServiceWrapperB4.OnResultCFailed");
  if (!code) return;
  ResultC().Invoke(
      CodeMessageResultList(base::MakeShared<CodeMessageResult>(*code, std::string(kResultCFailedMessage))));
}
void ServiceWrapperB4::OnResultCSucceeded() { ResultC().Invoke(CodeMessageResultList()); }
void ServiceWrapperB4::OnResultDFailed() {
  ResultD().Invoke(CodeMessageResultList(base::MakeShared<CodeMessageResult>()));
}
void ServiceWrapperB4::OnResultDSucceeded() { ResultD().Invoke(CodeMessageResultList()); }

void DateReplyService::Describe(base::TypeBuilder<DateReplyService>& type) {
  type.Base<util::SingletonBehaviour>()
      .Method("OnFirstDate", &DateReplyService::OnFirstDate)
      .Method("OnSecondDate", &DateReplyService::OnSecondDate);
}

void DateReplyService::Awake() { engine::DontDestroyOnLoad(GetGameObject()); }

// The event is a member of this object, so listeners need the instance to subscribe. A date that
// does not read leaves them uncalled.
void DateReplyService::OnFirstDate(std::optional<std::string> text) {
  if (const auto date = ReadDate(text, "DateReplyService.OnFirstDate")) firstDateReceived.Invoke(*date);
}
void DateReplyService::OnSecondDate(std::optional<std::string> text) {
  if (const auto date = ReadDate(text, "DateReplyService.OnSecondDate")) secondDateReceived.Invoke(*date);
}

void FourTextService::Describe(base::TypeBuilder<FourTextService>& type) {
  type.Base<util::SingletonBehaviour>()
      .Method("OnRecord", &FourTextService::OnRecord)
      .Method("OnFlag", &FourTextService::OnFlag);
}

base::Event<const FourTextRecord&>& FourTextService::RecordReceived() { return Statics().recordReceived; }
base::Event<bool>& FourTextService::FlagReceived() { return Statics().flagReceived; }

void FourTextService::Awake() { engine::DontDestroyOnLoad(GetGameObject()); }

// The request would carry the service settings to the phone.
void FourTextService::Request() { ServiceSettingsAssetA::Instance(); }

void FourTextService::Prepare() {
  // The result is dropped on purpose: the call matters for making the settings ready, as the one
  // below does for the events.
  ServiceSettingsAssetA::Instance();
  Statics();
}

void FourTextService::RequestWithText(const std::optional<std::string>&) { Statics(); }
void FourTextService::RequestOther(const std::optional<std::string>&) { Statics(); }
void FourTextService::RequestWithNumber(int32_t) { Statics(); }

void FourTextService::OnRecord(std::optional<std::string> text) {
  constexpr std::string_view kWhere = "FourTextService.OnRecord";
  const auto record = ReadMessage(kWhere, [&] {
    const std::vector<std::string> pieces = Fields(text, kWhere);
    // Called for its check alone: it fails when there is no fourth piece, which keeps the direct
    // indexing below in range. "a|b|c" stops here and raises nothing, while "a|b|c|d|e" passes and
    // loses "e".
    RecordText::Piece(pieces, 3, kWhere);
    return FourTextRecord{pieces[0], pieces[1], pieces[2], pieces[3]};
  });
  if (record) RecordReceived().Invoke(*record);
}

void FourTextService::OnFlag(std::optional<std::string> text) {
  constexpr std::string_view kWhere = "FourTextService.OnFlag";
  // Three outcomes are possible: " TRUE " gives true, no text gives false, and a word such as
  // "maybe" gives an empty optional.
  const auto flag = ReadMessage(kWhere, [&] { return text ? base::ParseBool(*text) : false; });
  // The condition tests whether a value was read, not the value itself, so a false answer is
  // raised too.
  if (flag) FlagReceived().Invoke(*flag);
}

}  // namespace mobile
