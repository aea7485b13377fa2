#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Describe.h"
#include "base/Shared.h"
#include "mobile/demo/panels/TestPanelBase.h"
#include "mobile/records/CodeMessageResult.h"
#include "mobile/services/wrappers/MatchRecords.h"
#include "mobile/services/wrappers/PlayerRecords.h"
#include "mobile/services/wrappers/ResultRecords.h"
#include "mobile/services/wrappers/ServiceWrapperA2.h"

namespace mobile {

/// Drives the phone's match service: whether a player is signed in, three buttons that need no match and four
/// that act on the current one (greyed while there is none), with every result written to the service log.
/// The first panel of a world starts the game service and listens for its readiness, for every later panel
/// too.
class ServiceA4TestPanel : public TestPanelBase {
 public:
  static constexpr std::string_view kSignedInTitle = "Matches: signed in";
  static constexpr std::string_view kSignedOutTitle = "Matches: nobody is signed in";

  static constexpr std::string_view kLoadLabel = "Load matches";
  static constexpr std::string_view kCreateLabel = "Create match";
  static constexpr std::string_view kCreateAgainLabel = "Create another";
  static constexpr std::string_view kSendDataLabel = "Send data";
  static constexpr std::string_view kTakeTurnLabel = "Take turn";
  static constexpr std::string_view kFinishLabel = "Finish match";
  static constexpr std::string_view kLeaveLabel = "Leave match";

  static constexpr std::string_view kCreateText = "two-player";
  static constexpr std::string_view kDataSuffix = " and one more move";
  static constexpr std::string_view kTurnText = "a turn from the match panel";
  static constexpr std::string_view kFinishText = "the end of the match";
  static constexpr std::string_view kPeerText = "match panel";

  static constexpr std::string_view kMatchTableLog = "Matches loaded: ";
  static constexpr std::string_view kDataLog = "Match data sent: ";
  static constexpr std::string_view kCreatedLog = "Match created: ";
  static constexpr std::string_view kTurnLog = "Turn taken: ";
  static constexpr std::string_view kFinishedLog = "Match finished: ";
  static constexpr std::string_view kLeftLog = "Match left: ";
  static constexpr std::string_view kLeftTextLog = "Left match: ";
  static constexpr std::string_view kReadyLog = "Match service ready: ";
  static constexpr std::string_view kJoinedLog = "Joined the room";
  static constexpr std::string_view kJoinFailedLog = "Could not join the room: ";
  static constexpr std::string_view kPeerLog = "Peer ";
  static constexpr std::string_view kPeerSeparator = " joined: ";
  static constexpr std::string_view kPeerCountLog = "Peers in the room: ";
  static constexpr std::string_view kUnknownPeer = "(unknown player)";
  static constexpr std::string_view kNoImage = "(no image)";
  static constexpr std::string_view kTurnFailedTitle = "The turn failed";

  static void Describe(base::TypeBuilder<ServiceA4TestPanel>& type);

  /// The first match that the match service holds, in its order; null when it holds none.
  static base::Shared<MatchRecord> CurrentMatch();
  /// Whether this world's first panel has started the game service.
  static bool Initialised();

  void OnStartup();
  void DrawGui();

  void OnServiceReady(const base::Shared<CodeMessageResultList>& result);
  void OnUserImage(const base::Shared<PlayerImageResult>& image);
  void OnA3Result(const base::Shared<RoomArgs>& result);
  void OnPeerFlag(const base::Shared<ServiceRecordB4>& peer, bool joined);
  void OnCodeEvent(EntryKind code, const base::Shared<ServiceEntryA>& payload);
  void OnCodeListEvent(EntryKind code, const std::vector<std::string>& texts,
                       const std::vector<base::Shared<ServiceRecordB4>>& records);

  // Each listens for one result, and stops before it reads it.
  void OnMatchTable(const base::Shared<MatchListArgs>& result);
  void OnMatchEvent2(const base::Shared<MatchResult>& result);
  void OnMatchEvent3(const base::Shared<MatchResult>& result);
  void OnMatchEvent5(const base::Shared<MatchResult>& result);
  void OnMatchEvent6(const base::Shared<MatchResult>& result);
  void OnTextEvent8(const base::Shared<MatchTextResult>& result);

 private:
  void OnAwake() override { OnStartup(); }
  void OnGUI() override { DrawGui(); }

  /// False when the pass ends at the button.
  bool TakeTurn();
};

}  // namespace mobile
