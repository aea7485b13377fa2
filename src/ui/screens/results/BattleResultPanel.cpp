/*
 * Takes the player through a won battle in steps. The end of the intro leads to the goals and
 * party cards, where a click goes on to the rewards, or in the special modes straight to the
 * rewards. In a standard stage the rewards start the experience bar, and its last pass brings the
 * banner, together with the level-up panel when one is pending. The other modes show the banner at
 * once. Rewards are read from the shared battle result each time, while the page and the positions
 * already revealed are kept in the panel.
 */
#include "ui/screens/results/BattleResultPanel.h"

#include <algorithm>

#include "base/Collections.h"
#include "base/Describe.h"
#include "core/EventName.h"
#include "core/PanelKey.h"
#include "core/SkeletonClips.h"
#include "core/UiState.h"
#include "core/ui/UiUtil.h"
#include "core/ui/UiUtilRows.h"
#include "data/ConfigTables.h"
#include "data/TextListParser.h"
#include "data/UnitTemplate.h"
#include "data/rows/CharacterRows.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Image.h"
#include "model/LevelScaledValue.h"
#include "model/PlayerDataCache.h"
#include "protocol/AnswerFlag.h"
#include "protocol/ResponseEnvelope.h"
#include "ui/framework/ItemCell.h"
#include "ui/screens/chapters/ChapterProgress.h"
#include "ui/screens/chapters/ChapterWidgets.h"
#include "views/BattleResultPanelPrefabView.h"
#include "views/ResultCardPrefabView.h"

namespace game {
namespace {

namespace AnswerFlag = rules::AnswerFlag;

constexpr char kCardPrefab[] = "ResultCard";
constexpr char kPartySlotPattern[] = "PartySlot{0}";
constexpr int kVictorySound = 86001002;
constexpr int kStreakText = 80410012;

/// The prefab has room for this many goals.
constexpr int kGoalSlots = 3;
constexpr char kGoalPattern[] = "Goal{0}";
constexpr char kGoalStarPattern[] = "GoalStar{0}";
constexpr char kGoalTextPattern[] = "GoalText{0}";

constexpr int kRewardsPerPage = 10;
constexpr float kStreakTextDelay = 0.4f;

// Returns a copy, which is empty when the battle had no answer. The page count is then 0 and both
// page buttons stay hidden.
std::vector<NoticeRecord> GetRewards() {
  const Shared<ResponseEnvelope> result = BattleResultScreen::GetBattleResult();
  return result ? result->message.notices : std::vector<NoticeRecord>();
}

/// How far a player with that experience is through the level.
float FractionOfLevel(int experience, int level) {
  // Level rows are keyed by kIdBase plus the level. The casts keep the division from truncating:
  // 50 of 200 gives 0.25, not 0.
  const auto row = ConfigTables::GetRow<LevelExpRow>(LevelExpRow::kIdBase + level);
  return static_cast<float>(experience) / static_cast<float>(row->expToNext);
}

std::string PortraitOf(const UnitTemplate& unit) {
  // The skin's icon comes first; a unit whose skin has no row falls back on the icon of its
  // animation row.
  if (const auto skin = ConfigTables::FindRow<SkinRow>(unit.skinId)) return skin->headIcon;
  return ConfigTables::GetRow<CharacterAnimationRow>(unit.row->animationRowId)->iconName;
}

}  // namespace

void BattleResultPanel::Describe(TypeBuilder<BattleResultPanel>& type) { type.Base<BattleResultScreen>(); }

std::string BattleResultPanel::IntroPath() const {
  return UiUtil::LocalizeAssetName(AssetPath::ResultIntroPrefab);
}

std::vector<std::string> BattleResultPanel::PreloadAssetPaths() {
  // This replaces the base's list, so the intro and the banner are named again beside the card
  // that ShowPartyCards instantiates.
  return {IntroPath(), BannerPath(), kCardPrefab};
}

void BattleResultPanel::Initialise() {
  View().ContinueHint()->SetActive(false);
  CreateBanner();
  CreateIntro(*View().IntroHolder());
  // CreateIntro has to come before this, because PlayIntro animates the object that it made.
  PlayIntro(kVictorySound);
  View().ContinueButton()->SetActive(false);
  DispatchEvent(EventName::BattleResultShownEvent);
}

void BattleResultPanel::OnIntroFinished() {
  View().ContinueButton()->SetActive(true);
  if (ResultMode::IsStandard(GetResultMode())) {
    ShowGoals();
    ShowPartyCards();
  } else {
    ShowRewards();
  }
}

// The stars

void BattleResultPanel::ShowGoals() {
  const std::vector<int> goalIds = TextListParser::ParseIntList(GetStage()->entryList);
  View().Goals()->SetActive(!goalIds.empty());
  for (int index = 0; index < kGoalSlots; ++index) {
    // A stage with two goals leaves the third slot hidden, and goals beyond the third are not
    // shown.
    const bool shown = HasIndex(goalIds, index);
    ChapterWidgets::Numbered(View(), kGoalPattern, index).SetActive(shown);
    if (!shown) continue;
    ChapterWidgets::ShowGoalStar(ChapterWidgets::Numbered(View(), kGoalStarPattern, index), GetStage()->id,
                                 index);
    UiUtil::SetTextById(ChapterWidgets::Numbered(View(), kGoalTextPattern, index).GetText(),
                        ConfigTables::GetRow<StageConditionRow>(goalIds[index])->descTextId);
  }
}

// The party

void BattleResultPanel::ShowPartyCards() {
  View().PartyArea()->SetActive(true);
  int slot = 0;
  for (const Shared<UnitTemplate>& unit : GetUiState().unitSlotsA) {
    // An empty slot uses up no holder, so the cards close ranks: units in the first and third
    // slots go to PartySlot1 and PartySlot2.
    if (!unit) continue;
    const Ref<ViewNode> holder = View().GetNode(Format(kPartySlotPattern, ++slot));
    holder->SetActive(true);
    FillCard(*InstantiateUnder(kCardPrefab, holder->GetTransform()), *unit);
  }
  EnableContinue();
}

void BattleResultPanel::FillCard(GameObject& card, const UnitTemplate& unit) {
  auto& view = card.GetOrAddComponent<ResultCardPrefabView>();
  const LevelScaledValue& gear = *GetPlayerRecord(unit.unitId)->part;
  UiUtil::LoadSpriteInto(view.CardPortrait()->GetImage(), PortraitOf(unit));
  UiUtil::SetText(view.CardName()->GetText(), unit.row->GetNameText());
  // The card shows the level from which the gain is counted, not the level reached.
  UiUtil::SetText(view.CardLevelText()->GetText(), std::to_string(gear.baselineLevel));
  ShowGain(*view.CardExperienceText(), GetExperienceGained(gear));
  GetItemCell(view.CardItemHolder()->GetGameObject(), unit.partId, 1, /*clickable=*/false);
}

int BattleResultPanel::GetExperienceGained(const LevelScaledValue& gear) {
  // The difference of the two remainders may be negative until the levels passed are added. From
  // level 3 with 80 to level 5 with 10, where levels 3 and 4 cost 100 and 150, the gain is 10 - 80
  // + 100 + 150 = 180.
  int gained = gear.exp - gear.baselineExp;
  for (int level = gear.baselineLevel; level < gear.level; ++level) {
    const Shared<LevelExpRow> row = TryGetIndexedRow(level);
    // A level without a row ends the sum, and what has been added so far is returned.
    if (!row) break;
    // The cost of a level is a list, from which the gear's quality picks the entry.
    gained += At(TextListParser::ParseIntList(row->gearExpToNext), gear.row->quality);
  }
  return gained;
}

void BattleResultPanel::EnableContinue() {
  View().ContinueHint()->SetActive(true);
  BindClick(View().ContinueButton(), &BattleResultPanel::ShowRewards, /*scaleOnPress=*/false);
}

// The rewards

void BattleResultPanel::ShowRewards() {
  // Drops the click that EnableContinue bound; otherwise another click would start the rewards and
  // the experience bar over again.
  ClickListener::Attach(*View().ContinueButton()->GetGameObject(), false).onClick = nullptr;
  View().ContinueHint()->SetActive(false);
  View().PartyArea()->SetActive(false);
  View().RewardArea()->SetActive(true);

  // In a standard stage the banner waits for the experience bar. The other modes have no bar, so
  // it shows right away.
  if (ResultMode::IsStandard(GetResultMode())) {
    ShowPlayerGains();
  } else {
    if (GetResultMode() == ResultMode::League) ShowLeagueGains();
    ShowBanner();
  }

  BindClick(View().PreviousPageButton(), &BattleResultPanel::PreviousPage);
  BindClick(View().NextPageButton(), &BattleResultPanel::NextPage);
  // Rounds up: 11 rewards give (11 + 9) / 10 = 2 pages, 10 give 1, and none give 0.
  pageCount = (Count(GetRewards()) + kRewardsPerPage - 1) / kRewardsPerPage;
  ShowRewardPage(1);
}

void BattleResultPanel::ShowRewardPage(int newPage) {
  page = newPage;
  View().PreviousPageButton()->SetActive(page > 1);
  View().NextPageButton()->SetActive(page < pageCount);

  const Ref<GameObject> grid = View().RewardGrid()->GetGameObject();
  // The last page can hold fewer rewards than the one before it, so the old cells are hidden
  // before the new ones are filled.
  for (const Ref<Transform>& cell : grid->GetTransform().Children()) cell->GetGameObject().SetActive(false);

  const std::vector<NoticeRecord> rewards = GetRewards();
  // Positions run through all rewards. With 13 of them, page 2 covers positions 10 to 12, and
  // taking off `first` puts them in cells 0 to 2.
  const int first = (page - 1) * kRewardsPerPage;
  for (int position = first; position < std::min(first + kRewardsPerPage, Count(rewards)); ++position) {
    const NoticeRecord& reward = rewards[position];
    ItemCell& cell = GetItemCell(grid, reward.id, reward.count, true, false, {}, false, position - first);
    // Add succeeds only the first time for a position, so paging back shows the reward with its
    // rotation set to zero instead of flipping it again.
    if (revealedPositions.Add(position)) {
      cell.PlayFlip(static_cast<int>(reward.noticeKind));
    } else {
      cell.GetTransform().SetLocalEulerAngles({});
    }
  }
}

void BattleResultPanel::PreviousPage() {
  // The check holds even though the button is hidden on the first page, because the method is
  // public; NextPage does the same at the other end.
  if (page > 1) ShowRewardPage(page - 1);
}

void BattleResultPanel::NextPage() {
  if (page < pageCount) ShowRewardPage(page + 1);
}

void BattleResultPanel::ShowLeagueGains() {
  View().SpecialRewardArea()->SetActive(true);
  ShowGain(*View().SpecialGainText(), GetCounter(AnswerFlag::Counter17));

  const int streak = GetCounter(AnswerFlag::Counter19);
  View().SpecialCountText()->SetActive(false);
  // A streak of 0 or 1 shows nothing. From 2 on the animation plays, and the count follows after
  // kStreakTextDelay.
  View().SpecialAnimation()->SetActive(streak > 1);
  if (streak <= 1) return;
  UiUtil::SetTextById(View().SpecialCountText()->GetText(), kStreakText, {streak});
  PlayGraphicAnimation(View().SpecialAnimation()->GetGameObject(), 0, AnimationName::Intro, false,
                       AnimationName::Loop);
  StartDelayed({this, [this] { View().SpecialCountText()->SetActive(true); }}, kStreakTextDelay);
}

// The player's experience

void BattleResultPanel::ShowPlayerGains() {
  View().ExperienceArea()->SetActive(true);
  View().AfterBarGainText()->SetActive(false);
  ShowGain(*View().FirstGainText(), GetCounter(AnswerFlag::RewardCurrencyDelta));
  StartTrackedCoroutine(FillExperienceBar(GetCounter(AnswerFlag::LevelsGained)));
}

// Each pass fills the bar of level `profile->level - levels`, starting from the experience in
// pendingPopupValue. For a player now at level 7 who has gained 2 levels, the passes show level 5
// from the old experience to full, level 6 from empty to full, and level 7 from empty to the
// present experience.
Routine BattleResultPanel::FillExperienceBar(int levels) {
  const Shared<PlayerProfile> profile = PlayerDataCache::Instance()->profile;
  const Ref<Image> bar = View().ExperienceFill()->GetImage();
  const float start = FractionOfLevel(GetUiState().pendingPopupValue, profile->level - levels);
  bar->SetFillAmount(start);
  // Gives the starting fill a frame of its own before the tween moves it.
  co_await NextFrame();

  // The bar fills at one level a second.
  const float end = levels > 0 ? 1 : FractionOfLevel(profile->exp, profile->level);
  // The distance serves as the duration, so from 0.25 to 1 takes 0.75 seconds. The max keeps it
  // from being negative should the start lie beyond the end.
  Tweens::FillAmount(*bar, end, std::max(end - start, 0.0f)).OnComplete({this, [this, levels] {
                                                                           if (levels <= 0)
                                                                             return OnExperienceBarFilled();
                                                                           // The next level starts empty; without this its pass
                                                                           // would begin at the old experience again.
                                                                           GetUiState().pendingPopupValue = 0;
                                                                           StartTrackedCoroutine(
                                                                               FillExperienceBar(levels - 1));
                                                                         }});
}

void BattleResultPanel::OnExperienceBarFilled() {
  View().AfterBarGainText()->SetActive(true);
  ShowGain(*View().AfterBarGainText(), GetCounter(AnswerFlag::ExpGained));
  if (GetUiState().pendingPopupFlag) {
    UIPanelManager::OpenPanel(PanelKey::LevelUp, {this, &BattleResultPanel::ShowBannerUnder});
  } else {
    ShowBanner();
  }
}

// The panel is built some frames before it shows, and until then the loading overlay takes every click: a
// banner shown in between would offer buttons that do not answer.
void BattleResultPanel::ShowBannerUnder(UIPanel& cover) {
  // A cover that is already visible may have raised showBegan before this call, and waiting for it
  // could leave the banner hidden for good.
  if (cover.IsVisibleFlag()) return ShowBanner();
  cover.showBegan += {this, [this](UIPanel&) { ShowBanner(); }};
}

}  // namespace game
