#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "base/Describe.h"
#include "base/OrderedMap.h"
#include "base/Shared.h"
#include "mobile/services/wrappers/MatchRecords.h"
#include "mobile/services/wrappers/ResultRecords.h"
#include "util/Singletons.h"

namespace mobile {

/// The front of the match service: the matches the phone reported, by id. A match text is "id|status|label|
/// date|Base64 data|current player id" and then five fields a participant, up to the list end. A message
/// that does not read gives one warning, no event and no change.
class ServiceWrapperA4 : public util::PluginMonoSingleton<ServiceWrapperA4> {
 public:
  static constexpr std::string_view kMatchesLogPrefix = "Matches arrived: ";
  static constexpr std::string_view kUnknownMatchPrefix = "No match is filed under \"";
  static constexpr std::string_view kUnknownMatchSuffix = "\"";
  static constexpr std::string_view kDateFormat = "yyyy-MM-dd HH:mm:ss";

  static void Describe(base::TypeBuilder<ServiceWrapperA4>& type);

  using MatchEvent = base::Event<const base::Shared<MatchResult>&>;
  using TextEvent = base::Event<const base::Shared<MatchTextResult>&>;
  static MatchEvent& MatchReceived();
  static base::Event<const base::Shared<MatchListArgs>&>& MatchesLoaded();
  static MatchEvent& MatchDataChanged();
  static MatchEvent& MatchChangedA();
  static TextEvent& MatchNotified();
  static MatchEvent& MatchChangedB();
  static MatchEvent& MatchChangedC();
  static MatchEvent& MatchChangedD();
  static TextEvent& MatchRemovedA();
  static MatchEvent& MatchChangedE();
  static TextEvent& MatchRemovedB();
  static base::Event<const base::Shared<MatchRecord>&>& MatchStored();
  static MatchEvent& MatchChangedF();

  /// Throws `RangeError` for fewer than six fields or a participant cut short, `FormatError` for a number,
  /// date or Base64 text that does not read. The status keeps its low 32 bits.
  static base::Shared<MatchRecord> ParseMatch(const std::vector<std::string>& parts, size_t start);
  static base::Shared<MatchRecord> ParseMatchText(std::string_view text);
  /// Writes a readable description of the match to the service log.
  static void DumpToLog(const MatchRecord& match);
  static std::string Dump(const MatchRecord& match);

  void Awake() override;
  /// Null when no match has that id.
  base::Shared<MatchRecord> GetMatch(std::string_view id) const { return matches.GetOr(id); }
  std::vector<base::Shared<MatchRecord>> GetMatchList() const { return matches.Values(); }
  base::OrderedMap<std::string, base::Shared<MatchRecord>>& GetMatchMap() { return matches; }
  /// Replaces a match of the same id.
  void PutMatch(base::Shared<MatchRecord> match);
  /// Hands a participant's number to the phone, which does not exist here.
  void SendParticipantNumber(std::string_view matchId, int32_t number, std::string_view playerId);

  /// The matches between record separators, up to the list end. They replace every match filed before, but
  /// only when the whole message reads.
  void OnMatchesLoaded(std::optional<std::string> message);
  void OnMatchesFailed(std::optional<std::string> message);
  void OnMatchReceived(std::optional<std::string> message);
  void OnMatchReceiveFailed(std::optional<std::string> message);
  /// "match id|Base64 data".
  void OnMatchDataChanged(std::optional<std::string> message);
  void OnMatchDataFailed(std::optional<std::string> message);
  void OnMatchChangedA(std::optional<std::string> message);
  void OnMatchChangeAFailed(std::optional<std::string> message);
  void OnMatchChangedE(std::optional<std::string> message);
  void OnMatchChangeEFailed(std::optional<std::string> message);
  void OnMatchChangedB(std::optional<std::string> message);
  void OnMatchChangeBFailed(std::optional<std::string> message);
  void OnMatchChangedC(std::optional<std::string> message);
  void OnMatchChangeCFailed(std::optional<std::string> message);
  void OnMatchChangedD(std::optional<std::string> message);
  void OnMatchChangeDFailed(std::optional<std::string> message);
  void OnMatchChangedF(std::optional<std::string> message);
  void OnMatchStored(std::optional<std::string> message);
  void OnMatchNotifiedA(std::optional<std::string> message);
  void OnMatchNotifiedB(std::optional<std::string> message);
  void OnMatchRemovedA(std::optional<std::string> message);
  void OnMatchRemovedANotice(std::optional<std::string> message);
  void OnMatchRemovedB(std::optional<std::string> message);
  void OnMatchRemovedBNotice(std::optional<std::string> message);

 private:
  void FileMatch(std::string_view where, const std::optional<std::string>& message, MatchEvent& event);
  static void RaiseFailure(std::string_view where, const std::optional<std::string>& message,
                           MatchEvent& event);
  static void RaiseText(std::string_view where, const std::optional<std::string>& message, TextEvent& event);
  void RemoveMatch(std::string_view where, const std::optional<std::string>& message, TextEvent& event);

  base::OrderedMap<std::string, base::Shared<MatchRecord>> matches;
};

}  // namespace mobile
