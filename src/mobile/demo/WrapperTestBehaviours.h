#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Describe.h"
#include "base/Shared.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Routine.h"
#include "mobile/records/CodeMessageResult.h"
#include "mobile/services/wrappers/PlayerRecords.h"

namespace mobile {

class ServiceRecordB1;
class ServiceRecordB9;

/// Screen captures for the picture service: each waits until the frame that started it has been drawn, takes
/// the screen into a new texture, hands it to one of the service's picture operations and destroys it. The
/// owner starts them with `StartCoroutine`.
namespace ScreenCaptureCoroutine {

inline constexpr std::string_view kTextA = "screen";
inline constexpr std::string_view kTextB = "shared screen";

/// To `ServiceWrapperB4::Invoke3`.
engine::Routine First(engine::Behaviour& owner);
/// To the picture operation that has no part on this platform.
engine::Routine Second(engine::Behaviour& owner);
/// To `ServiceWrapperB4::Invoke2`.
engine::Routine Third(engine::Behaviour& owner);
/// To `ServiceWrapperB4::Invoke4`.
engine::Routine Fourth(engine::Behaviour& owner);

}  // namespace ScreenCaptureCoroutine

/// Listens to the game service from its start for the rest of the run, and offers six operations for a demo
/// scene's buttons. A request result shows an in-game message; the first requests wait until it is closed.
class ServiceATestBehaviour : public engine::Behaviour {
 public:
  static constexpr int32_t kFirstCounter = 200;
  /// The kind that the counter's log line goes with.
  static constexpr int32_t kCounterKind = 17;
  /// Added to the named value before it is submitted.
  static constexpr float kReachabilityStep = 2.432f;
  static constexpr std::string_view kText = "service test";
  static constexpr std::string_view kKey1 = "demo_score";
  static constexpr std::string_view kKey2 = "demo_time";
  static constexpr std::string_view kCounterLine = "Counting on";
  static constexpr std::string_view kSaveLine = "Saving the service state";
  static constexpr std::string_view kFirstPrefix = "First request, busy: ";
  static constexpr std::string_view kSecondPrefix = "Second request, busy: ";
  static constexpr std::string_view kSubscribeLine = "Listening for user ids";
  static constexpr std::string_view kReachabilityLine = "Submitting a value";
  static constexpr std::string_view kPlainLine = "The service sent a notice";
  static constexpr std::string_view kRecordsLine = "Named values loaded";
  static constexpr std::string_view kRecordsListLine = "The named values:";
  static constexpr std::string_view kSecondSignalLine = "Groups loaded";
  static constexpr std::string_view kPairSeparator = " = ";
  static constexpr std::string_view kSignedInTitle = "Signed in";
  static constexpr std::string_view kSignedInPrefix = "Welcome, ";
  static constexpr std::string_view kNameSeparator = " / ";
  static constexpr std::string_view kFailedTitle = "Not signed in";
  static constexpr std::string_view kFailedMessage = "The service did not sign you in.";
  static constexpr std::string_view kEntryTitlePrefix = "Score ";
  static constexpr std::string_view kEntryRankSeparator = ", rank ";
  static constexpr std::string_view kNoEntryLine = "The board has no entry of those scopes";
  static constexpr std::string_view kUserIdsPrefix = "User ids: ";
  static constexpr std::string_view kUserIdsSuffix = " known";

  static void Describe(base::TypeBuilder<ServiceATestBehaviour>& type);

  void LogCounter();
  void SaveState();
  void StartFirst();
  void StartSecond();
  /// Each call adds the same handler once more.
  void Subscribe();
  void CheckReachability();

  int32_t Counter = kFirstCounter;
  bool Busy = false;
  std::string Text1 = std::string(kText);
  std::string Key1 = std::string(kKey1);
  std::string Key2 = std::string(kKey2);

 private:
  void Start() override;
  void OnRequestResult(const base::Shared<CodeMessageResultList>& result);
  void OnRecordsReady(const base::Shared<CodeMessageResultList>& result);
  void OnSecondSignal(const base::Shared<CodeMessageResultList>& result);
  void OnKeyedResult(const base::Shared<ServiceRecordB1>& result);
  void OnRecordResult(const base::Shared<NamedValueArgs>& result);
  void OnPlainEvent();
  void ClearBusy();
  void StartRequest(std::string_view prefix);
  static void OnUserIds(const base::Shared<CodeMessageResultList>& result);
};

/// Listens to the keyed-value service's values from its start and asks for one.
class ServiceB9TestBehaviour : public engine::Behaviour {
 public:
  static constexpr std::string_view kKey = "demo_key";
  static constexpr std::string_view kText = "demo value";
  static constexpr std::string_view kStartedLine = "Asking the keyed-value service";
  static constexpr std::string_view kValueLine = "A keyed value arrived";
  static constexpr std::string_view kValueSeparator = " = ";
  static constexpr std::string_view kErrorSuffix = " could not be read";

  static void Describe(base::TypeBuilder<ServiceB9TestBehaviour>& type);

 private:
  void Start() override;
  void OnRecord(const ServiceRecordB9& record);
};

}  // namespace mobile
