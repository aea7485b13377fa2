/*
 * Shows one weapon's rank, what raising it takes and the base action of each rank, and sends the
 * request that raises it. PreloadAssetPaths looks up the row and the player's record first, and
 * the later methods read both without checking them. Refresh redraws what hangs on the record's
 * rank, while RefreshLevelSkill follows viewedGrade, which the arrows move without touching the
 * cost. The answer to the request starts the celebration and redraws both halves. Ranks count from
 * 1 but the level and cost lists from 0, so rank 2 reads index 1.
 */
#include "ui/screens/gear/EquipmentGradePanel.h"

#include "base/Format.h"
#include "core/RowIds.h"
#include "core/UiState.h"
#include "core/ui/UiUtil.h"
#include "data/ConfigTables.h"
#include "data/TextListParser.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/ItemRows.h"
#include "data/rows/SkillRows.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/GameDataUtil.h"
#include "model/LevelScaledValue.h"
#include "model/PlayerDataCache.h"
#include "model/PlayerRequests.h"
#include "protocol/RequestKind.h"
#include "ui/framework/ItemCell.h"
#include "ui/screens/gear/GearIds.h"
#include "ui/screens/rewards/RewardStaging.h"
#include "util/text/RichTextFormat.h"
#include "views/EquipmentGradePanelPrefabView.h"

namespace game {
namespace {

constexpr char kItemCellPrefab[] = "ItemCell";
constexpr char kSeparator[] = " / ";
constexpr char kShortOpen[] = "<color=#e85d55>";
constexpr char kShortClose[] = "</color>";
constexpr Color kReadyLabelColor{0.17f, 0.13f, 0.25f, 1};
constexpr Color kNotReadyLabelColor{0.62f, 0.66f, 0.72f, 1};

constexpr int kGaugeSound = 86001029;
// The waits run one after another: the sound comes at 0.5 s, the gauges start at 0.7 s, and the
// finish is at 0.7 + 4.23 = 4.93 s. kFinishDelay counts from the start of the gauges, so it must
// stay above kGaugeSeconds; as set, it leaves 0.7 s after they are done.
constexpr float kSoundDelay = 0.5f;
constexpr float kGaugeDelay = 0.2f;
constexpr float kGaugeSeconds = 3.53f;
constexpr float kFinishDelay = 4.23f;

// Takes only the held number, so 80 of 100 shows a coloured 80 before a plain 100.
std::string Short(const std::string& text) { return kShortOpen + text + kShortClose; }

}  // namespace

void EquipmentGradePanel::Describe(TypeBuilder<EquipmentGradePanel>& type) {
  type.Base<UIPanelBase>();
  type.Field("mode", &EquipmentGradePanel::mode);
}

std::vector<std::string> EquipmentGradePanel::PreloadAssetPaths() {
  // Read once, so a later change of the selection does not move an open panel to another weapon.
  const int id = GetUiState().selectedOfferId;
  equipmentRow = ConfigTables::GetRow<EquipmentRow>(id);
  equipmentRecord = PlayerDataCache::Instance()->gear.GetOr(id);
  levelRequirements = TextListParser::ParseIndexedInts(equipmentRow->rankLevels);
  // Each entry is a rank that can be left, so there is one rank more.
  maxGrade = Count(levelRequirements) + 1;
  viewedGrade = equipmentRecord->rank;
  return {equipmentRow->firstPicture, equipmentRow->secondPicture};
}

void EquipmentGradePanel::OnInitPanel() {
  BindClick(View().CloseButton(), &EquipmentGradePanel::OnCloseButton);
  BindClick(View().GradeDownButton(), [this] {
    // RefreshLevelSkill hides the arrow at this end as well; the check keeps viewedGrade from
    // falling below 1 whatever the button's state.
    if (viewedGrade <= 1) return;
    --viewedGrade;
    RefreshLevelSkill();
  });
  BindClick(View().GradeUpButton(), [this] {
    if (viewedGrade >= maxGrade) return;
    ++viewedGrade;
    RefreshLevelSkill();
  });
  AddResponseListener(RequestKind::RankUpGear, {this, &EquipmentGradePanel::OnAdvanceAnswer});
}

void EquipmentGradePanel::OnCloseButton() {
  DispatchEvent(EventName::EquipmentViewClosed);
  CloseSelf();
}

void EquipmentGradePanel::OnAssetsReady() {
  ShowPictures();
  View().CelebrationOverlay()->SetActive(false);
  Refresh();
  RefreshLevelSkill();
}

void EquipmentGradePanel::ShowPictures() {
  UiUtil::LoadSpriteInto(View().OldPicture()->GetImage(), equipmentRow->firstPicture);
  UiUtil::LoadSpriteInto(View().NewPicture()->GetImage(), equipmentRow->secondPicture);
  // The celebration's gauges are the same pictures, the old one in shadow.
  UiUtil::LoadSpriteInto(View().OldGauge()->GetImage(), equipmentRow->firstPicture);
  UiUtil::LoadSpriteInto(View().NewGauge()->GetImage(), equipmentRow->secondPicture);
}

void EquipmentGradePanel::Refresh() {
  UiUtil::SetTextById(View().Title()->GetText(), GearText::GradeTitle);
  UiUtil::SetTextById(View().AdvanceLabel()->GetText(), GearText::Advance);
  UiUtil::SetTextById(View().RequirementLabel()->GetText(), GearText::Requirements);
  ShowPictures();
  RefreshAdvanceButton();

  const int grade = equipmentRecord->rank;
  const bool belowMax = grade < maxGrade;
  View().CostGrid()->SetActive(belowMax);
  View().Requirements()->SetActive(belowMax);
  View().NextGradeGroup()->SetActive(belowMax);
  View().AtMaximumMark()->SetActive(!belowMax);
  UiUtil::SetTextById(View().CurrentGrade()->GetText(), TextId::OwnedRank, {grade});
  // At the highest rank grade - 1 lies past the end of levelRequirements: with 4 entries the top
  // rank is 5 and its index 4. So nothing below may run for it.
  if (!belowMax) return;
  UiUtil::SetTextById(View().NextGrade()->GetText(), TextId::OwnedRank, {grade + 1});
  ShowCost(grade);
}

// Null stands for "costs nothing": the list's id is 0 or less, or no row was found. ShowCost then
// shows a price of 0 and no items, and RefreshAdvanceButton looks at the level alone.
Shared<CostRequirement> EquipmentGradePanel::CostOf(int grade) const {
  const int costId = TextListParser::ParseIndexedInts(equipmentRow->rankCostIds).GetOr(grade - 1);
  const auto costRow = costId > 0 ? ConfigTables::GetRow<RewardListRow>(costId) : nullptr;
  return costRow ? GameDataUtil::GetRequirement(costRow->items) : nullptr;
}

void EquipmentGradePanel::ShowCost(int grade) {
  const Shared<CostRequirement> cost = CostOf(grade);
  const auto coin = ConfigTables::GetRow<ItemInfoRow>(ItemId::Coin);
  UiUtil::LoadSpriteInto(View().CurrencyIcon()->GetImage(), coin->iconName);
  const int coins = PlayerDataCache::GetCount43000001();
  const int price = cost ? cost->Coins() : 0;
  // Holding exactly the price is enough, so the number is coloured only when it is smaller. The
  // level below follows the same rule.
  UiUtil::SetText(View().CurrencyText()->GetText(),
                  (coins < price ? Short(std::to_string(coins)) : std::to_string(coins)) + kSeparator +
                      std::to_string(price));

  const int needed = levelRequirements.GetOr(grade - 1);
  const int level = equipmentRecord->level;
  UiUtil::SetTextById(View().LevelRequirement()->GetText(), GearText::LevelNeeded,
                      {level < needed ? Short(std::to_string(level)) : std::to_string(level), needed});

  Transform& grid = *View().CostGrid()->GetTransform();
  const int itemCount = cost ? Count(cost->items) : 0;
  // The larger of the cells present and the items needed, so that one loop both hides spare cells
  // and loads lacking ones. With 3 cells and 2 items the third is hidden; with 1 cell and 3 items
  // two are loaded.
  const int positions = grid.ChildCount() < itemCount ? itemCount : grid.ChildCount();
  int index = 0;
  for (int position = 0; position < positions; ++position) {
    if (position >= itemCount) {
      grid.GetChild(position).GetGameObject().SetActive(false);
      continue;
    }
    // The items are keyed by id, not by position, so the cell's item is reached by stepping from
    // the beginning.
    const auto& [itemId, count] = *std::next(cost->items.begin(), index++);
    if (position < grid.ChildCount()) {
      GameObject& cell = grid.GetChild(position).GetGameObject();
      cell.SetActive(true);
      FillCostCell(cell, itemId, count);
    } else {
      // The id and count are captured by value, because the cell may arrive after this method has
      // returned and its cost is gone.
      LoadAsset(kItemCellPrefab, grid,
                {this, [this, itemId, count](GameObject& cell) { FillCostCell(cell, itemId, count); }});
    }
  }
}

void EquipmentGradePanel::FillCostCell(GameObject& cell, int itemId, int needed) {
  ItemCell& item = cell.GetOrAddComponent<ItemCell>();
  item.Setup(itemId, 1, /*clickable=*/true);
  const int held = PlayerDataCache::Instance()->GetOwnedCount(itemId);
  const std::string heldText = std::to_string(held);
  // Set after Setup, which is given a count of 1, so that held and needed are what the cell ends
  // up showing.
  item.SetCountText((held < needed ? RichTextFormat::WrapPresetC(heldText) : heldText) + kSeparator +
                    std::to_string(needed));
}

void EquipmentGradePanel::RefreshAdvanceButton() {
  const int grade = equipmentRecord->rank;
  ResultCode refusal{};
  const Shared<CostRequirement> cost = grade < maxGrade ? CostOf(grade) : nullptr;
  // The rank test comes first, so at the top rank neither the level list nor the cost decides
  // anything. A null cost passes, and must be tested before it is dereferenced.
  const bool possible = grade < maxGrade && equipmentRecord->level >= levelRequirements.GetOr(grade - 1) &&
                        (!cost || GameDataUtil::CheckRequirement(*cost, refusal));

  GameObject& button = *View().AdvanceButton()->GetGameObject();
  SetEnabledLook(button, possible, /*includeChildren=*/true);
  View().AdvanceLabel()->GetText()->SetColor(possible ? kReadyLabelColor : kNotReadyLabelColor);
  View().AdvanceReady()->SetActive(possible);
  if (possible) {
    BindClick(button, &EquipmentGradePanel::OnAdvanceClicked);
  } else {
    // Takes the place of the handler that an earlier refresh may have bound. Without it, a button
    // that went grey after a raise would still send the request.
    BindClick(button, [] {});
  }
}

void EquipmentGradePanel::RefreshLevelSkill() {
  View().GradeDownButton()->SetActive(viewedGrade > 1);
  View().GradeUpButton()->SetActive(viewedGrade < maxGrade);
  // Action ids follow the base id by rank: with a base of 5000, rank 3 reads row 5003. If there is
  // no such row, the name and description are left blank.
  const auto action = ConfigTables::FindRow<SkillLevelRow>(equipmentRow->baseActionId + viewedGrade);
  UiUtil::SetText(View().SkillName()->GetText(), action ? action->GetNameText() : std::string());
  UiUtil::SetTextById(View().SkillGrade()->GetText(), TextId::OwnedRank, {viewedGrade});
  UiUtil::SetText(View().SkillDescription()->GetText(), action ? action->GetDescText() : std::string());
}

void EquipmentGradePanel::OnAdvanceClicked() { PlayerRequests::Request27(equipmentRow->id); }

void EquipmentGradePanel::OnAdvanceAnswer(const ResponseEnvelope&) {
  StartCoroutine(Celebrate());
  // Brings the view to the record's rank, whichever rank the player was browsing when the answer
  // came.
  viewedGrade = equipmentRecord->rank;
  Refresh();
  RefreshLevelSkill();
}

Routine EquipmentGradePanel::Celebrate() {
  // Still true from an earlier raise in the same panel, so it is cleared before the overlay shows.
  celebrationDone = false;
  View().CelebrationOverlay()->SetActive(true);
  // The overlay takes clicks but does nothing with them until the sequence ends, when
  // OnOverlayClicked is bound in place of this empty handler.
  BindClick(View().CelebrationOverlay(), [] {}, /*scaleOnPress=*/false);
  PlayOnce(View().CelebrationA(), RewardAnimation::Start, AnimationName::Loop);
  PlayOnce(View().CelebrationB(), RewardAnimation::Start);
  PlayOnce(View().CelebrationC(), Format(RewardAnimation::RarityRevealFormat, equipmentRow->quality));
  Image& oldGauge = *View().OldGauge()->GetImage();
  Image& newGauge = *View().NewGauge()->GetImage();
  // An earlier celebration leaves the gauges at 0 and 1, so both are put back to their starting
  // amounts.
  oldGauge.SetFillAmount(1);
  newGauge.SetFillAmount(0);
  co_await WaitForSeconds(kSoundDelay);

  PlaySound(kGaugeSound);
  co_await WaitForSeconds(kGaugeDelay);

  // Both run linearly over the same time, so the old picture drains as fast as the new one fills:
  // halfway through, each stands at 0.5.
  Tweens::FillAmount(*View().OldGauge()->GetImage(), 0, kGaugeSeconds).SetEase(Ease::Linear);
  Tweens::FillAmount(*View().NewGauge()->GetImage(), 1, kGaugeSeconds).SetEase(Ease::Linear);
  co_await WaitForSeconds(kFinishDelay);

  celebrationDone = true;
  BindClick(View().CelebrationOverlay(), &EquipmentGradePanel::OnOverlayClicked, /*scaleOnPress=*/false);
  ShowHint(GearText::RankRaised);
  // A value of 0 means that there is no extra sound to play.
  if (equipmentRow->param4 != 0) PlaySound(equipmentRow->param4);
}

void EquipmentGradePanel::OnOverlayClicked() {
  if (celebrationDone) View().CelebrationOverlay()->SetActive(false);
}

}  // namespace game
