/*
 * Checks where the reward pass scrolls to when it opens, and how one flag word per level is read
 * for the free and the premium track. The event and its tasks are pushed before the panel opens,
 * as the scroll target depends on them.
 */
#include "app/CannedAnswers.h"
#include "screens/HubFixture.h"
#include "ui/screens/events/RewardPassPanel.h"

namespace game {
namespace {

class RewardPass : public AtHubTest {};

TEST_F(RewardPass, ScrollsToTheFirstDueLevelAndReadsBothTracksFromTheFlagWord) {
  rules::GameMessage push;
  rules::TimedEventRecord pass{
      .id = 61000101, .start = DateTime(2026, 1, 1), .end = DateTime(2199, 1, 1), .level = 12};
  for (int level = 1; level <= 30; ++level) {
    // Levels 1 to 11 have their free reward claimed, level 12 has both rewards due, and the later
    // ones have nothing yet. Level 12 is therefore the first due one, at index 11.
    const int flags = level < 12 ? 4 : level == 12 ? 3 : 0;
    pass.tasks.Set(23000000 + level, {.id = 23000000 + level, .state = flags});
  }
  push.timedEventChanges.Set(pass.id, pass);
  app::CannedAnswers::Push(push);
  UIPanelManager::OpenPanel(PanelKey::RewardPass);
  AwaitPanel(PanelKey::RewardPass);
  EXPECT_EQ(UIPanelManager::Find<RewardPassPanel>()->ScrollTarget(), 11);
  EXPECT_EQ(11 * RewardPassPanel::kScrollSpeedFactor, 2200);

  using Claim = RewardPassPanel::Claim;
  // Bit 1 means free due, 2 premium due, 4 free claimed and 8 premium claimed. Due wins over
  // claimed: 5 is 4 + 1 and still counts as due.
  const std::tuple<int, Claim, Claim> flags[] = {
      {0, Claim::NotYet, Claim::NotYet},    {1, Claim::Due, Claim::NotYet},
      {2, Claim::NotYet, Claim::Due},       {4, Claim::Claimed, Claim::NotYet},
      {8, Claim::NotYet, Claim::Claimed},   {5, Claim::Due, Claim::NotYet},
      {12, Claim::Claimed, Claim::Claimed}, {3, Claim::Due, Claim::Due},
  };
  for (const auto& [word, free, premium] : flags) {
    EXPECT_EQ(RewardPassPanel::FreeClaim(word), free) << word;
    EXPECT_EQ(RewardPassPanel::PremiumClaim(word), premium) << word;
  }
}

}  // namespace
}  // namespace game
