#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "base/Describe.h"
#include "base/OrderedMap.h"
#include "base/Shared.h"
#include "base/Value.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Routine.h"
#include "mobile/records/CodeMessageResult.h"
#include "mobile/services/wrappers/MatchRecords.h"
#include "mobile/services/wrappers/PlayerRecords.h"
#include "mobile/services/wrappers/ResultRecords.h"
#include "mobile/services/wrappers/ScoreRecords.h"

namespace mobile {

/// The front of the game service: sign-in, players, named values, score boards, groups and commands. Its
/// state lives for the world; results come from the phone as texts to the runner object, whose component
/// parses them, updates the state and raises the events. The calls that would go to the phone do nothing
/// on this platform.
///
/// A message that does not read gives one warning and changes nothing; the next good one works.
class ServiceWrapperA : public engine::Behaviour {
 public:
  /// The runner object's name, which the phone sends its answers to.
  static constexpr std::string_view kRunnerName = "ServiceWrapperA";
  /// The preference key of a named value's stored number is this prefix and the name.
  static constexpr std::string_view kStoredNumberPrefix = "ServiceWrapperA.value.";
  static constexpr std::string_view kLogPrefix = "Service: ";
  static constexpr std::string_view kNumberLogPrefix = "Service value: ";
  static constexpr std::string_view kUserIdsLogPrefix = "Service user ids: ";
  static constexpr std::string_view kUserLoadedLogPrefix = "Service user loaded: ";
  static constexpr std::string_view kUserFailedMessage = "The user could not be loaded";
  static constexpr float kWaitSeconds = 4.0f;
  static constexpr float kStoredNumberMax = 100;

  static void Describe(base::TypeBuilder<ServiceWrapperA>& type);

  static base::Event<const base::Shared<CodeMessageResultList>&>& SignInFinished();
  static base::Event<const base::Shared<ServiceRecordB1>&>& EntryRequestFinished();
  static base::Event<const base::Shared<ServiceRecordB1>&>& EntryScoresLoaded();
  static base::Event<const base::Shared<ServiceRecordB1>&>& EntryRequestFinishedAlt();
  static base::Event<const base::Shared<CodeMessageResultList>&>& GroupsLoaded();
  static base::Event<const base::Shared<CodeMessageResultList>&>& CommandFinished();
  static base::Event<const base::Shared<CodeMessageResultList>&>& NamedValuesLoaded();
  static base::Event<const base::Shared<NamedValueArgs>&>& NamedValueUpdated();
  static base::Event<>& NoticeReceived();
  static base::Event<const base::Shared<CodeMessageResultList>&>& UserIdsLoaded();
  static base::Event<const base::Shared<UserArgs>&>& UserLoaded();
  static base::Event<const base::Shared<DataRecordArgs>&>& DataRecordLoaded();

  static void Initialize() { EnsureRunner(); }
  /// Makes the runner object once a world, also when that fails part way, and resets the boards' run-time
  /// state.
  static void EnsureRunner();
  /// A routine that waits four seconds of game time; not started.
  static engine::Routine WaitRoutine();

  /// Found or created and appended.
  static base::Shared<ServiceRecordA> GetNamedValue(std::string_view name);
  static void RegisterNamedValue(std::string_view name);
  /// Replaces the first value of the same name in place, or appends.
  static void PutNamedValue(base::Shared<ServiceRecordA> record);
  /// The stored number when values are kept locally, else the value's own.
  static float GetNamedNumber(std::string_view name);
  /// 0 when none is stored.
  static float GetStoredNumber(std::string_view name);
  /// Stores the number, held to 0 to 100, only when it is greater than the stored one.
  static void StoreNumberIfHigher(std::string_view name, float number);
  void StoreRecordNumber(const ServiceRecordA& record);
  static void ClearStoredNumbers();
  static void ResetStoredValues();
  /// Keeps every named value's number in the preferences and writes them out, when values are kept locally.
  static void SaveState();
  /// Queues the value while the network is not reachable, and keeps it locally when the settings say so.
  static void SubmitNumber(float number, std::string_view name);
  static void SubmitNumberExtended(float number, std::string_view name, const base::Value& extra);
  /// Hands on one value that waited for the network; on this platform only its log line remains.
  static void ReportQueuedValue(const std::string& name, float number);

  /// Found or created and appended.
  static base::Shared<ScoreBoard> GetEntry(std::string_view key);
  /// Null for an id that no user message described.
  static base::Shared<ServiceRecordB4> GetCachedValue(std::string_view id);
  /// Throws `ArgumentError` when a request of that number is already filed.
  static void SubmitRequest(base::Shared<IdListRequest> request,
                            const std::vector<std::optional<std::string>>& textsA,
                            const std::vector<std::string>& textsB);
  static void RaiseEntryEvent(const base::Shared<ServiceRecordB1>& args, bool first);
  /// Five parts from `start`: user id, two numbers, two dates. Throws `RangeError` when they are not there.
  static base::Shared<MatchParticipant> ParseParticipant(const std::vector<std::string>& parts, size_t start);
  /// Groups of five from `start` up to the list end or the end of the parts.
  static std::vector<base::Shared<MatchParticipant>> ParseParticipants(const std::vector<std::string>& parts,
                                                                       size_t start);

  /// The calls that hand a text on to the phone, which do nothing here. The list must hold at least one text:
  /// throws `RangeError` for an empty one.
  static void ForwardText(std::string_view text);
  /// Sets up the wrapper's shared state on first use; hands nothing on here.
  static void ForwardTexts(std::string_view first, std::string_view second);
  static void ForwardNone();
  static void ForwardTextList(const std::vector<std::string>& texts);
  /// Whether the phone's service has a player signed in; only the phone can say yes, so here it is no.
  static bool IsSignedIn() { return false; }

  static void LogIfEnabled(int32_t count, std::string_view text, int32_t kind);
  static void LogNumberIfEnabled(float number, std::string_view text);

  /// The text's number when values are kept locally; 0 otherwise, and for a text that is not a number.
  static float ParseNumber(std::string_view text);

  static std::vector<base::Shared<ServiceRecordA>>& GetNamedValues();
  static std::vector<base::Shared<ScoreBoard>>& GetEntries();
  static base::OrderedMap<std::string, base::Shared<ServiceRecordB4>>& GetKnownUsers();
  static base::Shared<ServiceRecordB4> GetLocalUser();
  static bool IsInitialised();
  static std::vector<base::Shared<ScoreBoardSet>>& GetGroups();
  static bool AreNamedValuesLoaded();
  static std::vector<std::string>& GetUserIds();
  static std::map<int32_t, base::Shared<IdListRequest>>& GetPendingRequests();

  void OnSignInSucceeded(std::optional<std::string> message);
  void OnSignInFailed(std::optional<std::string> message);
  void OnUserLoaded(std::optional<std::string> message);
  void OnUserFailed(std::optional<std::string> message);
  void OnUserImageLoaded(std::optional<std::string> message);
  void OnUserImageFailed(std::optional<std::string> message);
  void OnUserIdsLoaded(std::optional<std::string> message);
  void OnUserIdsFailed(std::optional<std::string> message);
  void OnNamedValuesLoaded(std::optional<std::string> message);
  void OnNamedValuesFailed(std::optional<std::string> message);
  void OnNamedValueUpdated(std::optional<std::string> message);
  void OnGroupsLoaded(std::optional<std::string> message);
  void OnGroupsFailed(std::optional<std::string> message);
  void OnGroupItemsLoaded(std::optional<std::string> message);
  void OnGroupItemsFailed(std::optional<std::string> message);
  void OnEntryScoresLoaded(std::optional<std::string> message);
  void OnEntryScoresFailed(std::optional<std::string> message);
  void OnEntryRequestFailed(std::optional<std::string> message);
  void OnEntryRequestText(std::optional<std::string> message);
  void OnEntryInfoLoaded(std::optional<std::string> message);
  void OnCommandSucceeded(std::optional<std::string> message);
  void OnCommandFailed(std::optional<std::string> message);
  void OnDataRecordLoaded(std::optional<std::string> message);
  void OnDataRecordFailed(std::optional<std::string> message);
  void OnNotice(std::optional<std::string> message);
  void OnWaitRequested(std::optional<std::string> message);
};

}  // namespace mobile
