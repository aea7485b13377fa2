/*
 * Drives the screens on the way to a battle: the list of chapters, the road of stages in one
 * chapter, the preparation of a stage, the party editor, the reveal of a new chapter and the
 * character sheet. A test changes config rows and the player's cache directly, records in the UI
 * state which chapter or stage is meant, and opens the panel through Show. Cells are found by the
 * id of their row, so the checks name a chapter or stage and not a place in the list. Where data
 * changes while a panel is open, the test fires the refresh event or relies on the check that a
 * click makes.
 */
#include <gtest/gtest.h>

#include "core/EventName.h"
#include "core/FunctionNavigator.h"
#include "data/rows/Rows.h"
#include "screens/HubFixture.h"
#include "support/SampleIds.h"
#include "ui/screens/chapters/ChapterProgress.h"
#include "ui/screens/chapters/CharacterSheetPanel.h"
#include "ui/screens/chapters/CollectionListPanel.h"
#include "ui/screens/chapters/StagePreparationPanel.h"

namespace game {
namespace {

using sample::kBram;
using sample::kIsolde;
using sample::kMillpond;
using sample::kTomas;
using sample::kValley;
using sample::kWren;

// A second chapter beside kValley, for the cases that need two chapters in different states or
// under different tabs.
constexpr int kHighBeacons = 20002000;

class ChapterScreensTest : public AtHubTest {
 protected:
  static PlayerDataCache& Player() { return *PlayerDataCache::Instance(); }
  // The row itself and not a copy, so a field assigned through it is what the screens read from
  // then on.
  static StageConfigRow& Millpond() { return *ConfigTables::GetRow<StageConfigRow>(kMillpond); }

  /// A part of the cell that is named after a row.
  static GameObject& Part(std::string_view key, int rowId, std::string_view name) {
    // The cell's object is called by its id in digits, such as "20002000" for kHighBeacons. The
    // part is then looked up inside that cell, because the other cells have parts of the same
    // name.
    return *GameBehaviour::FindChildComponentByName(Node(key, std::to_string(rowId)), name);
  }

  void Show(std::string_view key) {
    UIPanelManager::OpenPanel(key, nullptr, nullptr, /*closeAll=*/true);
    RunFrames(3);
    AwaitPanel(key);
    // AwaitPanel tells that the panel is open and the manager idle, not that the content has come
    // to rest, hence the extra half second.
    RunSeconds(0.5f);
  }
  void ShowValley() {
    // The chapter is chosen through the UI state, so it has to be set before the panel opens.
    GameBehaviour::GetUiState().currentEntryId = kValley;
    Show(PanelKey::CollectionGroup);
  }
  void PrepareMillpond() {
    GameBehaviour::GetUiState().selectedEntryId = kMillpond;
    Show(PanelKey::StagePreparation);
  }
  // The index is the card's place in the list and not a hero's id. The click goes to the middle of
  // the card, so the card must lie within the screen.
  void ClickCard(int index) {
    Transform& card = Node(PanelKey::PartyFormation, "Content").GetTransform().GetChild(index);
    ClickAt(RectTransformUtility::ScreenRect(*card.AsRect()).Center());
  }
};

// One tier is claimed and 6 stars are enough for the second but not for the third, so the three
// milestones show one state each.
TEST_F(ChapterScreensTest, AMilestoneIsClaimedReachedOrAhead) {
  Player().features.Get(kValley).starTotal = 6;
  Player().features.Get(kValley).claimedTiers = 1;
  const auto milestones = ChapterProgress::GetMilestones(*ConfigTables::GetRow<StageGroupRow>(kValley));
  EXPECT_EQ(Select(milestones, &Milestone::state),
            (std::vector{MilestoneState::Claimed, MilestoneState::Reached, MilestoneState::Ahead}));

  Show(PanelKey::CollectionList);
  EXPECT_TRUE(Part(PanelKey::CollectionList, kValley, "ClaimButton").ActiveSelf());
  // One star fewer puts the second milestone out of reach, and as the first is claimed already,
  // nothing is left to claim. The event redraws the open list, which is not opened again.
  Player().features.Get(kValley).starTotal = 5;
  Fire(EventName::CollectionRefreshEvent);
  EXPECT_FALSE(Part(PanelKey::CollectionList, kValley, "ClaimButton").ActiveSelf());
}

TEST_F(ChapterScreensTest, AChapterLooksLockedWhileItIsLockedOrStillToOpen) {
  // The two chapters are locked for different reasons. For kValley the time is still to come, and
  // 29 hours, a little over one day, are rounded up to 2. For kHighBeacons the time has passed but
  // the chapter is locked all the same, so it shows the overlay without a countdown.
  Player().features.Get(kValley).openFrom = Player().serverNow.AddHours(29);
  Player().features.Get(kHighBeacons).openFrom = Player().serverNow.AddHours(-1);
  Player().features.Get(kHighBeacons).starTotal = 4;
  Show(PanelKey::CollectionList);

  const auto text = [](int id, std::string_view name) {
    return Part(PanelKey::CollectionList, id, name).GetComponent<TextLabel>()->GetText();
  };
  EXPECT_TRUE(Part(PanelKey::CollectionList, kValley, "LockOverlay").ActiveSelf());
  EXPECT_EQ(text(kValley, "CooldownText"), "Opens in 2 day(s)");
  EXPECT_TRUE(Part(PanelKey::CollectionList, kHighBeacons, "LockOverlay").ActiveSelf());
  EXPECT_FALSE(Part(PanelKey::CollectionList, kHighBeacons, "Cooldown").ActiveSelf());
  // The 4 stars set above are not shown while the chapter is locked.
  EXPECT_EQ(text(kHighBeacons, "ProgressText"), "0 / 9");
}

TEST_F(ChapterScreensTest, EachTabHasItsOwnChaptersAndTheListOpensOnThatOfTheLastOne) {
  // Moves this chapter to the third category. As it is also the last one visited, the list has to
  // open there and not on the first tab.
  ConfigTables::GetRow<StageGroupRow>(kHighBeacons)->category = 3;
  GameBehaviour::GetUiState().currentEntryId = kHighBeacons;
  Show(PanelKey::CollectionList);
  const auto listed = [] {
    return Select(Node(PanelKey::CollectionList, "Content").GetTransform().Children(),
                  [](const auto& cell) { return cell->GetGameObject().Name(); });
  };
  EXPECT_EQ(listed(), std::vector<std::string>{"20002000"});
  EXPECT_FALSE(Shows(PanelKey::CollectionList, "Tab2"));

  Click(PanelKey::CollectionList, "Tab1");
  EXPECT_EQ(listed(), std::vector<std::string>{"20001000"});
}

TEST_F(ChapterScreensTest, AStageShowsItsMetGoalsAndTheWayToItsWeapon) {
  constexpr int kDawnbreaker = 40000102;
  Player().clearedStages.Set(kMillpond, {.id = kMillpond, .objectiveMask = 0b101});
  Millpond().requirementId = kDawnbreaker;
  ConfigTables::GetRow<EquipmentRow>(kDawnbreaker)->requirement = "43210001*4";
  // Tops the pieces up to exactly 3, however many the player starts with, one short of the 4 that
  // the requirement asks for.
  Give(43210001, 3 - Player().GetOwnedCount(43210001));
  ShowValley();

  const auto part = [](std::string_view name) -> auto& {
    return Part(PanelKey::CollectionGroup, kMillpond, name);
  };
  const auto sprite = [&](std::string_view name) {
    return part(name).GetComponent<Image>()->GetSprite()->Name();
  };
  // Goals count from 0 as the bits of the mask do: bit 1 of 0b101 is clear and bit 2 is set. There
  // is no fourth goal, so Goal3 is switched off.
  EXPECT_EQ(sprite("Goal1"), "IconStarEmpty");
  EXPECT_EQ(sprite("Goal2"), "IconStar");
  EXPECT_FALSE(part("Goal3").ActiveSelf());
  // With 3 of 4 pieces the bar is lit as far as Segment7 and no further. The check through the
  // hierarchy also proves that the bar itself is on show.
  EXPECT_TRUE(part("Segment7").ActiveInHierarchy());
  EXPECT_FALSE(part("Segment8").ActiveSelf());
  EXPECT_FALSE(part("RequirementMet").ActiveSelf());
}

TEST_F(ChapterScreensTest, ALongRoadScrollsToItsLastOpenStage) {
  // The added stages take the chapter's id, which puts them on its road, and borrow the picture of
  // a stage that has one.
  for (int id = 21001004; id <= 21001006; ++id) {
    StageConfigRow& stage = AddRow<StageConfigRow>(id);
    stage.groupId = kValley;
    stage.picture = Millpond().picture;
  }
  // 21001006 stays closed, so that stopping at the last open stage differs from scrolling to the
  // very end. The expected offset is 5 * 206 - 624 = 406.
  for (int id = kMillpond; id <= 21001005; ++id) Player().stageStates.Set(id, 0);
  ShowValley();
  EXPECT_FLOAT_EQ(Node(PanelKey::CollectionGroup, "Content").GetRectTransform().AnchoredPosition().y,
                  5 * 206 - 624);
}

TEST_F(ChapterScreensTest, ThePreparationNamesTheWeaponKindsThatThePartyLacks) {
  // The stage asks for two kinds, separated by a bar. The warning names just one of them, so a
  // kind that the party does have is left out of it.
  Millpond().kindList = "1|5";
  PrepareMillpond();
  EXPECT_EQ(TextOf(PanelKey::StagePreparation, "KindWarning"), "The party lacks: [Song]");
  EXPECT_TRUE(Shows(PanelKey::StagePreparation, "KindMarker1"));
  EXPECT_FALSE(Shows(PanelKey::StagePreparation, "KindMarker2"));
}

TEST_F(ChapterScreensTest, AStageThatAScreenLinkedToGoesBackThereAndOtherwiseToItsChapter) {
  FunctionNavigator& navigator = GameRoot::Instance().GetFunctionNavigator();
  const auto goBack = [this](std::string_view expected) {
    AwaitPanel(PanelKey::StagePreparation);
    // The back button belongs to the Main panel and not to the stage's own.
    Click(PanelKey::Main, "BackButton");
    AwaitPanel(expected);
    EXPECT_FALSE(IsOpen(PanelKey::StagePreparation)) << expected;
  };

  // As a quest's Go does: every panel closes before the stage opens.
  Show(PanelKey::OfferList);
  // The origin is handed over together with the callback that closes it, so the navigator has to
  // remember the way back by itself and cannot look for an open panel afterwards.
  navigator.FollowLink(
      std::to_string(kMillpond), [] { UIPanelManager::CloseAllPanels(); },
      UIPanelManager::FindOpenPanel(PanelKey::OfferList));
  goBack(PanelKey::OfferList);
  // The way back serves for one return. If it stayed, the second link, which names no origin,
  // would lead to the offers again.
  EXPECT_EQ(GameBehaviour::GetUiState().returnPanelKey, "");

  // Without a screen to go back to, the stage belongs to its chapter.
  navigator.FollowLink(std::to_string(kMillpond), [] { UIPanelManager::CloseAllPanels(); });
  goBack(PanelKey::CollectionGroup);
}

TEST_F(ChapterScreensTest, AStageIsNotStartedBeforeItsChapterOpens) {
  PrepareMillpond();
  // The date is moved after the panel has opened, so it is the click on Start that has to check
  // it. The log is created before the click, or it would miss the message.
  Player().features.Get(kValley).openFrom = Player().serverNow.AddHours(1);
  const EventLog messages(EventName::MessageBox);
  Click(PanelKey::StagePreparation, "StartButton");
  EXPECT_EQ(messages.Last().Get<int>(0), 80003201);
  EXPECT_TRUE(IsOpen(PanelKey::StagePreparation));
}

TEST_F(ChapterScreensTest, TheClearRateHasATier) {
  PrepareMillpond();
  const auto panel = UIPanelManager::Find<StagePreparationPanel>();
  // 80 still belongs to the top tier while 79.9 does not. A negative rate gets the lowest tier,
  // but 0 and a text that is no number count as unknown.
  for (const auto& [rate, tier] : std::vector<std::pair<std::string, std::string>>{{"80", "Gentle"},
                                                                                   {"79.9", "Fair"},
                                                                                   {"30", "Hard"},
                                                                                   {"-3", "Grim"},
                                                                                   {"0", "???"},
                                                                                   {"few", "???"}}) {
    panel->ShowClearRate(R"({"first": "1", "second": "2", "rate": ")" + rate + R"("})");
    EXPECT_EQ(TextOf(PanelKey::StagePreparation, "ClearRateTier"), tier) << rate;
  }

  // The badge is switched on by hand, so that finding it hidden afterwards can only come from the
  // answer that is not JSON.
  Node(PanelKey::StagePreparation, "ClearRateBadge").SetActive(true);
  panel->ShowClearRate("<html>");
  EXPECT_FALSE(Shows(PanelKey::StagePreparation, "ClearRateBadge"));
}

TEST_F(ChapterScreensTest, AHeroTakesTheFirstFreeSlotAndAnEmptyPartyIsNotSaved) {
  const auto edit = [this](std::vector<int> cards) {
    Click(PanelKey::StagePreparation, "PartyEditButton");
    AwaitPanel(PanelKey::PartyFormation);
    for (const int card : cards) ClickCard(card);
    // The action of the header is called directly and leads back to the preparation. The slots are
    // read after that panel is back, when the party has been saved or refused.
    UIPanelManager::FindOpenPanel(PanelKey::PartyFormation).As<UIPanelBase>()->OnHeaderAction();
    AwaitPanel(PanelKey::StagePreparation);
    return Player().parties.Get(1).Slots();
  };
  PrepareMillpond();
  EXPECT_EQ(edit({1, 3, 3}), (std::array{kBram, kTomas, kIsolde, 0}));
  // A click on the card of a hero in the party takes that hero out. These three clicks would empty
  // the party, so nothing is saved and the slots stay as they were. The last edit therefore starts
  // from three heroes, and its one click puts kWren into the free fourth slot.
  EXPECT_EQ(edit({0, 2, 3}), (std::array{kBram, kTomas, kIsolde, 0}));
  EXPECT_EQ(edit({1}), (std::array{kBram, kTomas, kIsolde, kWren}));
}

TEST_F(ChapterScreensTest, ANewChapterIsAnnouncedUntilTheRevealIsClickedAway) {
  ConfigTables::GetRow<StageGroupRow>(kValley)->announce = 1;
  FunctionNavigator::OpenEntry(kValley);
  AwaitPanel(PanelKey::FeatureUnlock);
  // This click comes before the hint, so it must not dismiss the reveal. The same click after the
  // hint does.
  ClickAt({600, 300});
  EXPECT_TRUE(Player().IsFeatureIntroPending(kValley));

  ASSERT_TRUE(RunUntil([] { return Shows(PanelKey::FeatureUnlock, "ContinueHint"); }));
  ClickAt({600, 300});
  EXPECT_FALSE(Player().IsFeatureIntroPending(kValley));
  EXPECT_FALSE(IsOpen(PanelKey::FeatureUnlock));
}

TEST_F(ChapterScreensTest, TheSheetScalesACharacterAsTheStageWould) {
  CharacterRow& bram = *ConfigTables::GetRow<CharacterRow>(kBram);
  bram.maxHp = "100";
  bram.maxHpRate = "0.5";
  bram.attack = bram.defence = bram.magicDefence = "10";
  // The first factor is for health, then come attack, defence and ward. Health is 100 with half of
  // it added, times 2, which makes 300. Attack is 10 * 3 = 30. Defence is 10 * 0.55 = 5.5 and is
  // cut to 5.
  Millpond().enemyMultipliers = "2|3|0.55|1|1";
  UIPanelManager::Open(Calling(&CharacterSheetPanel::Setup, kBram, kMillpond));
  AwaitPanel(PanelKey::CharacterSheet);

  const auto lines = Select(Node(PanelKey::CharacterSheet, "Content").GetComponentsInChildren<TextLabel>(),
                            [](const auto& line) { return line->GetText(); });
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], "Bram  #10000001");
  EXPECT_EQ(lines[1], "Attack 30   Health 300   Defence 5   Ward 10");
  EXPECT_TRUE(ContainsText(lines[2], "Base action"));
}

}  // namespace
}  // namespace game
