/*
 * Checks how the records screen words the age of a record and in which order it lists the answer's
 * log. The ages go straight to a static function with a fixed present time. The order is read from
 * the cells of the open panel, on two visits that share one answer in UiState.
 */
#include "protocol/ResponseEnvelope.h"
#include "screens/HubFixture.h"
#include "ui/screens/league/StrongholdRecordsPanel.h"
#include "ui/widgets/scroll/RecyclingScrollView.h"

namespace game {
namespace {

class StrongholdRecords : public AtHubTest {};

TEST_F(StrongholdRecords, TellTheAgeInDaysFromTwoThenInHoursThenInMinutes) {
  const DateTime now(2026, 3, 4, 12, 0, 0);
  // Hours last until two whole days are full: 47 h stays in hours and 49 h gives 2 days. Zero and
  // negative ages are raised to 1 min.
  const std::pair<TimeSpan, std::string> cases[] = {
      {TimeSpan::FromMinutes(59), "59 min"}, {TimeSpan::FromMinutes(0), "1 min"},
      {TimeSpan::FromHours(25), "25 h"},     {TimeSpan::FromHours(47), "47 h"},
      {TimeSpan::FromHours(49), "2 days"},   {TimeSpan::FromMinutes(-30), "1 min"},
  };
  for (const auto& [age, text] : cases)
    EXPECT_EQ(StrongholdRecordsPanel::AgeText(now, now - age), text) << text;
}

TEST_F(StrongholdRecords, ShowTheNewestFirstEveryTimeAndLeaveTheAnswerAsItCame) {
  rules::GameMessage site;
  site.stronghold =
      rules::StrongholdInfo{.ownerId = PlayerDataCache::Instance()->profile->playerId, .firstKind = 1};
  site.clientLog = rules::MessageLog{};
  for (const std::string name : {"Oldest", "Middle", "Newest"}) {
    // The three records bear the same time, so the order shown can come only from their places in
    // the log.
    site.clientLog->messages.push_back(
        {.time = DateTime(2026, 3, 1, 12, 0, 0), .parties = {{.partyKey = "rival", .displayName = name}}});
  }
  GameBehaviour::GetUiState().currentAnswer = MakeShared<ResponseEnvelope>(site);

  // If the panel turned the shared log around in place, the second visit would show the oldest
  // first.
  for (int visit = 0; visit < 2; ++visit) {
    UIPanelManager::OpenPanel(PanelKey::StrongholdRecords, {}, nullptr, /*closeAll=*/true);
    AwaitPanel(PanelKey::StrongholdRecords);
    std::vector<std::string> shown;
    Transform& list =
        *Node(PanelKey::StrongholdRecords, "Records").GetComponent<RecyclingScrollView>()->content;
    for (int index = 0; index < list.ChildCount(); ++index) {
      GameObject& cell = list.GetChild(index).GetGameObject();
      // The scroll view can keep cells that show no record; these are inactive.
      if (!cell.ActiveSelf()) continue;
      shown.push_back(
          GameBehaviour::FindChildComponentByName(cell, "Opponent")->GetComponent<TextLabel>()->GetText());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Newest", "Middle", "Oldest"})) << "visit " << visit;
  }
  EXPECT_EQ(
      GameBehaviour::GetUiState().currentAnswer->message.clientLog->messages.front().parties[0].displayName,
      "Oldest");
}

}  // namespace
}  // namespace game
