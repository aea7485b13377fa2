/*
 * Plays the reveal of a reward and checks its animations, when its name appears, and from when a
 * click closes it. The tests shape one config row to choose between the sealed and the plain
 * course, open the panel with an answer that carries that item, and then move time forward.
 */
#include "data/rows/ConfigRow.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "protocol/GameMessage.h"
#include "protocol/RequestKind.h"
#include "screens/HubFixture.h"
#include "ui/screens/rewards/RewardRevealPanel.h"

namespace game {
namespace {

constexpr int kFlask = 43100001;
constexpr auto kReveal = PanelKey::RewardReveal;

class RewardReveal : public AtHubTest {
 protected:
  // This is the row in the config store itself, so a test has to write its values before OpenFor
  // reads them.
  ConfigRow& Flask() { return *ConfigTables::Store().TryGetRow(kFlask); }

  void OpenFor(int count) {
    GameMessage answer;
    NoticeRecord flask;
    flask.id = kFlask;
    flask.count = count;
    answer.notices = {flask, flask};
    UIPanelManager::Open(Calling(&RewardRevealPanel::Setup, answer));
    AwaitPanel(kReveal);
  }
  static std::string Playing(std::string_view node) {
    return Node(kReveal, node).GetComponent<SkeletonGraphic>()->AnimationName();
  }
  RewardRevealPanel& Panel() { return *UIPanelManager::Find<RewardRevealPanel>(); }
};

TEST_F(RewardReveal, ASealedKeepsakeWaitsForItsSealBeforeTheGrade) {
  Flask().typeCode = RewardRevealPanel::kSealedKind;
  // A param1 of 1 selects the variant with the seal. param5 is the grade and ends the animation's
  // name: 2 plays "open2" here, and 1 plays "loop1" in the next test.
  Flask().param1 = 1;
  Flask().param5 = 2;
  Flask().param6 = 0;
  OpenFor(1);
  EXPECT_EQ(Playing("SealFront"), "frontAlt");
  EXPECT_EQ(Playing("SealBack"), "backAlt");
  // The seal holds the reveal back: still closed at 6.2 s, opening at 6.7 s, and the name is there
  // by 7.7 s.
  RunSeconds(6.2f);
  EXPECT_EQ(Playing("Reveal"), "closed");
  EXPECT_FALSE(Shows(kReveal, "RewardName"));
  RunSeconds(0.5f);
  EXPECT_EQ(Playing("Reveal"), "open2");
  RunSeconds(1);
  EXPECT_TRUE(Shows(kReveal, "RewardName"));
  EXPECT_TRUE(Panel().IsRevealed());
}

TEST_F(RewardReveal, WithoutTheVariantThereIsNoSealAndClicksWaitForTheName) {
  Flask().typeCode = RewardRevealPanel::kSealedKind;
  Flask().param1 = 0;
  Flask().param5 = 1;
  Flask().param6 = 0;
  OpenFor(1);
  EXPECT_FALSE(Shows(kReveal, "SealFront"));
  // This click comes before the name is shown and must not close the panel; the same click a
  // second later does.
  ClickAt({60, 60});
  EXPECT_TRUE(IsOpen(kReveal));
  RunSeconds(1);
  EXPECT_EQ(Playing("Reveal"), "loop1");
  ClickAt({60, 60});
  RunFrames(30);
  EXPECT_FALSE(IsOpen(kReveal));
  // Either follow-up panel will do; what matters is that the reward is still shown after the
  // reveal.
  EXPECT_TRUE(IsOpen(PanelKey::RewardPopup) || IsOpen(PanelKey::RewardNotice));
}

TEST_F(RewardReveal, TheRarityPicksTheSoundAndAVariantHasNone) {
  ConfigRow row;
  for (const auto& [rarity, sound] : std::vector<std::pair<int, int>>{
           {1, 86001035}, {2, 86001031}, {3, 86001032}, {4, 86001032}, {5, 86001033}, {6, 86001035}}) {
    row.quality = rarity;
    EXPECT_EQ(RewardRevealPanel::RaritySoundOf(row), sound) << rarity;
  }
  // The row still has rarity 6 from the loop, which does have a sound, so the missing sound comes
  // from param1 alone.
  row.param1 = 1;
  EXPECT_EQ(RewardRevealPanel::RaritySoundOf(row), std::nullopt);
}

TEST_F(RewardReveal, AnAnswerWithoutRewardsLeavesThePanelUnset) {
  UIPanelManager::OpenPanel(kReveal);
  AwaitPanel(kReveal);
  // Setup throws when the answer has no notices, which leaves the panel open without a reward. A
  // click still has to close it, or the player would be stuck.
  EXPECT_THROW(Panel().Setup(GameMessage()), NullError);
  Panel().OnClicked();
  RunFrames(5);
  EXPECT_FALSE(IsOpen(kReveal));
}

}  // namespace
}  // namespace game
