/*
 * Drives the vote panel against canned answers and checks the card layout, the question asked
 * before the first daily vote, and the refusal on a device that stores another voter. SetUp
 * installs the answers before it opens the panel, so the counts are ready when they are asked for.
 * The log hears responses, so DailyVotes counts votes that were answered and not clicks on the
 * button.
 */
#include <cstdio>

#include "app/CannedAnswers.h"
#include "core/ConstantId.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/World.h"
#include "model/RequestChannel.h"
#include "protocol/AnswerFlag.h"
#include "protocol/GameMessage.h"
#include "protocol/RequestKind.h"
#include "protocol/ResponseEnvelope.h"
#include "screens/HubFixture.h"
#include "ui/screens/ranking/VotePanel.h"

namespace game {
namespace {

constexpr auto kVote = PanelKey::Vote;
constexpr int kBram = 52000001;
constexpr int kWren = 52000002;

struct Log : Tracked {
  void Hear(const ResponseEnvelope& answer) { kinds.push_back(answer.message.kind); }
  std::vector<RequestKind> kinds;
};

class Vote : public AtHubTest {
 protected:
  void SetUp() override {
    AtHubTest::SetUp();
    RequestChannel::Instance()->InstallStandIn(canned);
    rules::GameMessage counts;
    // 52000005 leads with 55 and takes the first card. Bram and Wren tie at 40, and the lower id
    // goes first, so Wren is Cell(2).
    counts.values = {{kBram, 40},
                     {kWren, 40},
                     {52000003, 12},
                     {52000005, 55},
                     {rules::AnswerFlag::Counter34, 3},
                     {ConstantId::VotingRule, 0}};
    canned->Add(RequestKind::GetVoteCounts, counts);
    rules::GameMessage voted = counts;
    // Only Wren's count differs from the first answer, 41 against 40, so a test can tell that the
    // panel took over the counts that came with the vote.
    voted.values.Set(kWren, 41);
    canned->Add(RequestKind::CastDailyVote, voted);
    PlayerDataCache::AddAnyResponseListener({&log, &Log::Hear});
    UIPanelManager::OpenPanel(kVote);
    AwaitPanel(kVote);
  }

  int DailyVotes() const {
    return static_cast<int>(std::ranges::count(log.kinds, RequestKind::CastDailyVote));
  }
  VotePanel& Panel() { return *UIPanelManager::Find<VotePanel>(); }
  GameObject& Cell(int index) {
    return Node(kVote, "Candidates").GetTransform().GetChild(index).GetGameObject();
  }
  void ClickObject(GameObject& object) {
    // The click goes to a screen position, so frames run first to let the layout place the object
    // before its rectangle is read.
    RunFrames();
    ClickAt(RectTransformUtility::ScreenRect(*object.GetComponent<RectTransform>()).Center());
  }

  Log log;
  std::shared_ptr<app::CannedAnswers> canned = std::make_shared<app::CannedAnswers>();
};

TEST_F(Vote, ACardsCountsSitBelowATitleOfTwoLines) {
  RunFrames();
  const auto place = [this](std::string_view name) {
    return RectTransformUtility::ScreenRect(
        Cell(0).GetTransform().Find(name)->GetGameObject().GetRectTransform());
  };
  // Up is positive: each part's lowest edge must stay above the top of the part under it.
  EXPECT_GE(place("Title").YMin(), place("Count").YMax());
  EXPECT_GE(place("Count").YMin(), place("SecondCount").YMax());
}

TEST_F(Vote, TheFirstDailyVoteAsksAndIsRememberedSoThatTheSecondDoesNot) {
  ClickObject(Cell(2));  // Wren: after Pike, and after Bram, whose id is lower
  EXPECT_EQ(Panel().SelectedId(), kWren);
  Click(kVote, "VoteButton");
  EXPECT_EQ(DailyVotes(), 0);
  ASSERT_TRUE(IsOpen(PanelKey::MessageBox));
  // Opening the question must not store the preference yet; it is written once the player
  // confirms.
  EXPECT_EQ(ReadPreference(VotePanel::ConfirmedKey), "missing");

  Click(PanelKey::MessageBox, "ConfirmButton");
  EXPECT_EQ(DailyVotes(), 1);
  EXPECT_EQ(ReadPreference(VotePanel::ConfirmedKey), "1");
  EXPECT_EQ(Panel().Counts().GetOr(kWren), 41);

  RunSeconds(2);
  Click(kVote, "VoteButton");
  EXPECT_EQ(DailyVotes(), 2);  // sent by the click itself, without a question
}

TEST_F(Vote, ADeviceWhoseVotesAnotherPlayerCastRefusesTheDailyVote) {
  // The stored voter is not this player, so the click must lead to a message and no request.
  PlayerPrefs::SetString(VotePanel::VoterKey, "someone-else");
  ClickObject(Cell(0));
  Click(kVote, "VoteButton");
  EXPECT_EQ(DailyVotes(), 0);
  EXPECT_THAT(TextOf(PanelKey::MessageBox, "Message"), testing::HasSubstr("another watcher"));
}

}  // namespace
}  // namespace game
