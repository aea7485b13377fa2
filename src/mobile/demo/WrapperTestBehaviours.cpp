/*
 * Exercises the service wrappers from a test scene. The capture routines take the screen at the
 * end of a frame and pass the texture to one of four calls of the picture service.
 * ServiceATestBehaviour joins the game service's events in Start, sends requests from its methods
 * and reports the answers in logs and dialogs; its Busy flag holds back a new request while one is
 * open. ServiceB9TestBehaviour stores a value, fetches it under the same key and logs what comes
 * back.
 */
#include "mobile/demo/WrapperTestBehaviours.h"

#include <fmt/format.h>
#include <optional>
#include <vector>

#include "base/Text.h"
#include "engine/application/Debug.h"
#include "engine/render/Texture.h"
#include "mobile/services/ServiceLog.h"
#include "mobile/services/ServiceRunners.h"
#include "mobile/services/wrappers/DialogRunners.h"
#include "mobile/services/wrappers/KeyValueService.h"
#include "mobile/services/wrappers/ReplyServices.h"
#include "mobile/services/wrappers/ScoreRecords.h"
#include "mobile/services/wrappers/ServiceWrapperA.h"

namespace mobile {
namespace {

void Log(std::string_view line) { ServiceLog::Write(std::string(line), ServiceLog::kLog); }

// Joins id, separator and number without adding spaces: id "wins" and number 3 give "wins", the
// separator, then "3".
std::string ValueLine(const ServiceRecordA& record) {
  return fmt::format("{}{}{}", record.id, ServiceATestBehaviour::kPairSeparator, record.GetNumber());
}

// Looks the instance up at each hand-over and dereferences it unchecked, so the service must exist
// by the time a capture finishes, not just when it starts.
ServiceWrapperB4& PictureService() { return *ServiceWrapperB4::Instance(); }

// The four hand-over functions share one signature, so that each can serve as the capture's
// callback; they differ in the service call and in the order of its arguments. The captures ask
// for the texture to be destroyed afterwards, so it must not be kept here for later use.
void HandToFirst(engine::Texture2D& texture) {
  PictureService().Invoke3(texture, ScreenCaptureCoroutine::kTextA);
}
void HandToSecond(engine::Texture2D& texture) {
  PictureService().HandOverTextAndImage(ScreenCaptureCoroutine::kTextA, texture);
}
void HandToThird(engine::Texture2D& texture) {
  // The middle argument is optional and left unset here, as in HandToFourth.
  PictureService().Invoke2(ScreenCaptureCoroutine::kTextB, std::nullopt, texture);
}
void HandToFourth(engine::Texture2D& texture) {
  PictureService().Invoke4(ScreenCaptureCoroutine::kTextB, std::nullopt, texture);
}

}  // namespace

// The captures

engine::Routine ScreenCaptureCoroutine::First(engine::Behaviour& owner) {
  // Returns a routine tied to the owner. The picture is taken at the end of the frame, when
  // drawing is done, so the texture does not exist yet when this returns.
  return CaptureScreenAtEndOfFrame(owner, &HandToFirst, /*destroyAfter=*/true);
}
engine::Routine ScreenCaptureCoroutine::Second(engine::Behaviour& owner) {
  return CaptureScreenAtEndOfFrame(owner, &HandToSecond, /*destroyAfter=*/true);
}
engine::Routine ScreenCaptureCoroutine::Third(engine::Behaviour& owner) {
  return CaptureScreenAtEndOfFrame(owner, &HandToThird, /*destroyAfter=*/true);
}
engine::Routine ScreenCaptureCoroutine::Fourth(engine::Behaviour& owner) {
  return CaptureScreenAtEndOfFrame(owner, &HandToFourth, /*destroyAfter=*/true);
}

// The game service's test behaviour

void ServiceATestBehaviour::Describe(base::TypeBuilder<ServiceATestBehaviour>& type) {
  type.Base<engine::Behaviour>()
      .Field("Counter", &ServiceATestBehaviour::Counter)
      .Field("Busy", &ServiceATestBehaviour::Busy)
      .Field("Text1", &ServiceATestBehaviour::Text1)
      .Field("Key1", &ServiceATestBehaviour::Key1)
      .Field("Key2", &ServiceATestBehaviour::Key2)
      .Method("LogCounter", &ServiceATestBehaviour::LogCounter)
      .Method("SaveState", &ServiceATestBehaviour::SaveState)
      .Method("StartFirst", &ServiceATestBehaviour::StartFirst)
      .Method("StartSecond", &ServiceATestBehaviour::StartSecond)
      .Method("Subscribe", &ServiceATestBehaviour::Subscribe)
      .Method("CheckReachability", &ServiceATestBehaviour::CheckReachability);
}

// Result handlers are joined before the two names are registered, so that an answer given during
// registration already finds them. Key1 and Key2 are read here once; changing the fields later
// registers nothing new.
void ServiceATestBehaviour::Start() {
  ServiceWrapperA::SignInFinished() += {this, &ServiceATestBehaviour::OnRequestResult};
  ServiceWrapperA::EntryRequestFinished() += {this, &ServiceATestBehaviour::OnKeyedResult};
  ServiceWrapperA::NamedValueUpdated() += {this, &ServiceATestBehaviour::OnRecordResult};
  ServiceWrapperA::GroupsLoaded() += {this, &ServiceATestBehaviour::OnSecondSignal};
  ServiceWrapperA::NamedValuesLoaded() += {this, &ServiceATestBehaviour::OnRecordsReady};
  ServiceWrapperA::RegisterNamedValue(Key1);
  ServiceWrapperA::RegisterNamedValue(Key2);
  ServiceWrapperA::NoticeReceived() += {this, &ServiceATestBehaviour::OnPlainEvent};
  // Comes last, so that the handlers above are in place before the runner is needed.
  ServiceWrapperA::EnsureRunner();
}

void ServiceATestBehaviour::LogCounter() {
  engine::Debug::Log(kCounterLine);
  // Raised before it is passed on, so a Counter of 0 is reported as 1 on the first call.
  ++Counter;
  ServiceWrapperA::LogIfEnabled(Counter, Text1, kCounterKind);
}

void ServiceATestBehaviour::SaveState() {
  engine::Debug::Log(kSaveLine);
  ServiceWrapperA::SaveState();
}

void ServiceATestBehaviour::StartFirst() { StartRequest(kFirstPrefix); }

void ServiceATestBehaviour::StartSecond() { StartRequest(kSecondPrefix); }

// The request itself has no part on this platform: only its answer, which the phone sends, clears the flag.
void ServiceATestBehaviour::StartRequest(std::string_view prefix) {
  // Logs the flag as it was before this call: the first press prints "false", and a second press
  // during the wait prints "true" and goes no further.
  engine::Debug::Log(fmt::format("{}{}", prefix, Busy));
  if (Busy) return;
  Busy = true;
  ServiceWrapperA::ForwardNone();
}

void ServiceATestBehaviour::Subscribe() {
  engine::Debug::Log(kSubscribeLine);
  // Joined without an instance, so this handler is not bound to the behaviour and uses none of its
  // fields.
  ServiceWrapperA::UserIdsLoaded() += &ServiceATestBehaviour::OnUserIds;
}

void ServiceATestBehaviour::CheckReachability() {
  engine::Debug::Log(kReachabilityLine);
  // Reads the number under Key1, adds the step and submits the sum under the same key. A current
  // value of 10 is sent as 10 plus kReachabilityStep; the local Counter plays no part.
  const float value = ServiceWrapperA::GetNamedNumber(Key1) + kReachabilityStep;
  ServiceWrapperA::SubmitNumber(value, Key1);
}

void ServiceATestBehaviour::OnRequestResult(const base::Shared<CodeMessageResultList>& result) {
  // Stays set although the answer is here, so StartRequest refuses new requests while the dialog
  // is open. Dismissing the dialog runs ClearBusy.
  Busy = true;
  MessageDialogRunner* dialog = nullptr;
  const base::Shared<ServiceRecordB4> user = ServiceWrapperA::GetLocalUser();
  if (result->IsSuccess()) {
    // The local user may be null even after a success; its id and name then become empty strings,
    // leaving the prefix and the separator. With id "7" and nameB "Ann", both appear around the
    // separator.
    dialog = &MessageDialogRunner::Create(std::string(kSignedInTitle),
                                          fmt::format("{}{}{}{}", kSignedInPrefix, user ? user->id : "",
                                                      kNameSeparator, user ? user->nameB : ""));
    ServiceWrapperA::ForwardText(Text1);
  } else {
    dialog = &MessageDialogRunner::Create(std::string(kFailedTitle), std::string(kFailedMessage));
  }
  // Both branches have set the pointer, so it is not null here. A new branch must create a dialog
  // too, or Busy would have to be cleared in another way.
  dialog->dismissed += {this, &ServiceATestBehaviour::ClearBusy};
}

void ServiceATestBehaviour::ClearBusy() { Busy = false; }

void ServiceATestBehaviour::OnPlainEvent() {
  engine::Debug::Log(kPlainLine);
  // A notice clears the flag at once, without waiting for a dialog to be dismissed.
  Busy = false;
}

// Logs the outcome first, as "True" or "False", and reads the named values only after a success. A
// failed load therefore leaves two lines and no list.
void ServiceATestBehaviour::OnRecordsReady(const base::Shared<CodeMessageResultList>& result) {
  Log(kRecordsLine);
  Log(result->IsSuccess() ? "True" : "False");
  if (!result->IsSuccess()) return;
  Log(kRecordsListLine);
  for (const base::Shared<ServiceRecordA>& record : ServiceWrapperA::GetNamedValues())
    Log(ValueLine(*record));
}

void ServiceATestBehaviour::OnRecordResult(const base::Shared<NamedValueArgs>& result) {
  // A failed update, or a success that carries no record, passes without a log line.
  if (result->IsSuccess() && result->record) Log(ValueLine(*result->record));
}

void ServiceATestBehaviour::OnSecondSignal(const base::Shared<CodeMessageResultList>&) {
  Log(kSecondSignalLine);
}

void ServiceATestBehaviour::OnKeyedResult(const base::Shared<ServiceRecordB1>& result) {
  // Success alone is not enough, because the board can still be null; both are checked before the
  // lookup, and either case ends silently.
  if (!result->IsSuccess() || !result->board) return;
  const base::Shared<ServiceRecordB> entry = result->board->FindLocalEntry(2, 1);
  // The board may hold no entry for the local user. That case gets a log line, since the message
  // below reads the entry's value and rank.
  if (!entry) {
    Log(kNoEntryLine);
    return;
  }
  // The value appears in both texts, the rank in the message only: value 120 and rank 3 give a
  // title ending in 120 and a message that goes on with the separator and 3.
  PlatformDialogs::ShowMessage(
      fmt::format("{}{}", kEntryTitlePrefix, entry->value),
      fmt::format("{}{}{}{}", kEntryTitlePrefix, entry->value, kEntryRankSeparator, entry->rank));
}

void ServiceATestBehaviour::OnUserIds(const base::Shared<CodeMessageResultList>&) {
  // The result is not looked at, so the line shows how many ids the wrapper holds at that moment,
  // after a failed load as well.
  engine::Debug::Log(
      fmt::format("{}{}{}", kUserIdsPrefix, ServiceWrapperA::GetUserIds().size(), kUserIdsSuffix));
}

// The keyed-value service's test behaviour

void ServiceB9TestBehaviour::Describe(base::TypeBuilder<ServiceB9TestBehaviour>& type) {
  // Registers the base type only: this behaviour has no fields to set and no methods to call by
  // name, and its work begins in Start.
  type.Base<engine::Behaviour>();
}

void ServiceB9TestBehaviour::Start() {
  engine::Debug::Log(kStartedLine);
  // The order matters: the handler is joined first so that no answer is lost, and the store
  // precedes the fetch so that the key has been written when it is asked for.
  ServiceWrapperB9::ValueEvent() += {this, &ServiceB9TestBehaviour::OnRecord};
  ServiceWrapperB9& service = *ServiceWrapperB9::Instance();
  service.StoreValue(kKey, kText);
  service.FetchValue(kKey);
}

// Writes a fixed line, then the key with either the error suffix or its text. A record without
// text still gives the key and the separator, followed by nothing, so it can be told from an
// error.
void ServiceB9TestBehaviour::OnRecord(const ServiceRecordB9& record) {
  engine::Debug::Log(kValueLine);
  if (record.IsError()) {
    engine::Debug::Log(fmt::format("{}{}", record.Key(), kErrorSuffix));
  } else {
    engine::Debug::Log(fmt::format("{}{}{}", record.Key(), kValueSeparator, record.GetText().value_or("")));
  }
}

}  // namespace mobile
