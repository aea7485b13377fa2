/*
 * Fills the lists of packs and bundles and passes a click on one of them to the purchase flow.
 * ShowPackShop switches between the two lists and calls FillPackList, which has the player cache
 * sort its records and then makes a cell for each record in the selected shop's group. A record
 * holds the player's usage and end time, and the PackRow with the same id holds the texts, icon
 * and rewards. Pack cells vary by the row's typeCode, while bundle cells share one form.
 */
#include "core/ui/UiUtil.h"
#include "core/ui/UiUtilRows.h"
#include "data/ConfigTables.h"
#include "data/TextListParser.h"
#include "engine/ui/ScrollRect.h"
#include "model/PlayerDataCache.h"
#include "ui/framework/ReusedCells.h"
#include "ui/screens/shop/ShopPanel.h"
#include "ui/widgets/effects/UiMeshEffect.h"
#include "util/ui/UiEffectMaterial.h"
#include "views/ShopBundleCellPrefabView.h"
#include "views/ShopPackCellPrefabView.h"
#include "views/ShopPanelPrefabView.h"

namespace game {
namespace {

/// Values of `PackRow::typeCode`.
enum class PackKind { Amount = 0, Reward = 1, TimedCard = 3 };

constexpr int kPackListShownStep = 75000098;
constexpr int kNotSoldText = 80990330;
constexpr int kBonusText = 80320021;
constexpr int kCardDaysText = 80320046;
constexpr int kBundleCountText = 80320064;
constexpr int kDaysLeftText = 80003198;
constexpr int kHoursLeftText = 80003199;
constexpr int kMinutesLeftText = 80003200;

constexpr char kAmountFormat[] = "×{0}";
constexpr char kAmountSprite[] = "IconGem";
constexpr char kFirstTimeRibbon[] = "FaceRed";
constexpr char kCardRibbon[] = "FaceGold";
constexpr Color32 kFirstTimeOutline(170, 0, 0, 255);
constexpr Color32 kCardOutline(213, 129, 8, 255);

Shared<PackRow> PackOf(const MissionRecord& record) { return ConfigTables::FindRow<PackRow>(record.id); }

/// None when the pack has no end, or is past it.
std::optional<TimeSpan> TimeLeft(const MissionRecord& record) {
  // The end of the offer is read from the record's since field, and DateTime::MinValue there
  // stands for no end. At the exact end the result is a span of zero, not none.
  const DateTime end = record.since, now = PlayerDataCache::Instance()->serverNow;
  if (end == DateTime::MinValue() || now > end) return {};
  return end - now;
}

std::string InLargestUnit(TimeSpan left) {
  // The comparisons are strict and the numbers are cut to whole units. 30 hours read as 1 day,
  // exactly 24 hours as 24 hours, 90 minutes as 1 hour and 60 minutes as 60 minutes.
  if (left.TotalDays() > 1) return GameRoot::GetText(kDaysLeftText, {left.Days()});
  if (left.TotalHours() > 1) return GameRoot::GetText(kHoursLeftText, {static_cast<int>(left.TotalHours())});
  return GameRoot::GetText(kMinutesLeftText, {static_cast<int>(left.TotalMinutes())});
}

void ShowText(const Ref<ViewNode>& label, int textId, const TextArgs& args = {}) {
  // FillPackCell hides the optional labels first, so setting a text must also turn its label on.
  label->SetActive(true);
  UiUtil::SetTextById(label->GetText(), textId, args);
}

void ShowRibbon(ShopPackCellPrefabView& cell, const PackRow& pack, std::string_view sprite, Color outline) {
  cell.Ribbon()->SetActive(true);
  UiUtil::LoadSpriteInto(cell.Ribbon()->GetImage(), sprite);
  UiUtil::SetText(cell.Description()->GetText(), pack.GetDescText());
  cell.Description()->GetCustomComponent()->SetEffectColor(outline);
}

void ShowAmount(ShopPackCellPrefabView& cell, std::string_view sprite, int amount) {
  cell.Amount()->SetActive(true);
  cell.AmountIcon()->SetActive(true);
  UiUtil::LoadSpriteInto(cell.AmountIcon()->GetImage(), sprite);
  UiUtil::SetText(cell.Amount()->GetText(), Format(kAmountFormat, amount));
}

void ShowAmountPack(ShopPackCellPrefabView& cell, const PackRow& pack, bool firstTime) {
  if (firstTime) ShowRibbon(cell, pack, kFirstTimeRibbon, kFirstTimeOutline);
  // With a baseAmount of 60, a firstBonus of 60 and a repeatBonus of 0, the first purchase shows
  // ×120 and the bonus line. Later ones show ×60 without that line.
  const int bonus = firstTime ? pack.firstBonus : pack.repeatBonus;
  if (bonus > 0) ShowText(cell.Extra(), kBonusText, {pack.baseAmount, bonus});
  ShowAmount(cell, kAmountSprite, pack.baseAmount + bonus);
}

void ShowRewardPack(ShopPackCellPrefabView& cell, const PackRow& pack) {
  if (const auto rewards = TextListParser::ParseIntPairs(pack.rewards); !rewards.empty()) {
    // The cell has room for one amount, so only the first pair of the list is shown. An empty list
    // or an item id of 0 or less leaves the amount hidden.
    const auto [itemId, count] = *rewards.begin();
    if (itemId > 0) ShowAmount(cell, GameRoot::GetRowById(itemId)->iconName, count);
  }
  if (pack.labelTextId > 0) ShowText(cell.Extra(), pack.labelTextId);
}

void ShowTimedCard(ShopPackCellPrefabView& cell, const PackRow& pack, std::optional<TimeSpan> left) {
  ShowRibbon(cell, pack, kCardRibbon, kCardOutline);
  ShowText(cell.Extra(), pack.labelTextId);
  ShowText(cell.Title(), pack.nameTextId);
  // Days() drops the started day: 29 days and 20 hours show as 29. A card without an end, or past
  // it, shows no time.
  if (left) ShowText(cell.TimeLeft(), kCardDaysText, {left->Days()});
}

}  // namespace

void ShopPanel::ShowPackShop() {
  const bool packs = SelectedLayout() == Layout::Packs;
  View().Packs()->SetActive(packs);
  // Any layout other than Packs turns the bundle list on, so this should be called for those two
  // layouts alone.
  View().Bundles()->SetActive(!packs);
  if (packs) DispatchEvent(EventName::ProgressStepEvent, {kPackListShownStep});
  FillPackList();
  // The scroll position is set after the cells are filled, because it is relative to the height of
  // the content. 1 is the top.
  if (packs) View().Packs()->GetScrollRect()->SetVerticalNormalizedPosition(1);
}

void ShopPanel::FillPackList() {
  // SelectedLayout dereferences selectedShop, so this test has to come before it.
  if (!selectedShop) return;
  // GetPackRecords reads sortedMissions, which this call builds. Without it the cells would show
  // the records of an earlier build.
  PlayerDataCache::Instance()->BuildSortedMissions();
  if (SelectedLayout() == Layout::Packs) {
    FillCells<ShopPackCellPrefabView>(*View().PackCells()->GetTransform(), kPackCellPrefab, GetPackRecords(),
                                      [this](auto& cell, const auto& record) { FillPackCell(cell, record); });
  } else if (SelectedLayout() == Layout::Bundles) {
    FillCells<ShopBundleCellPrefabView>(
        *View().BundleCells()->GetTransform(), kBundleCellPrefab, GetPackRecords(),
        [this](auto& cell, const auto& record) { FillBundleCell(cell, record); });
  }
}

std::vector<MissionRecord> ShopPanel::GetPackRecords() const {
  // The mirror lists only those that have a row, in the rows' order.
  auto records = Where(PlayerDataCache::Instance()->sortedMissions, [this](const MissionRecord& record) {
    return PackOf(record)->entryGroup == selectedShop->entryGroup;
  });
  // The key is a bool and true sorts first in descending order, so bundles that can still be
  // bought come before those that are used up.
  if (SelectedLayout() == Layout::Bundles) SortByDescending(records, UiUtil::IsBelowLimit);
  return records;
}

void ShopPanel::FillPackCell(ShopPackCellPrefabView& cell, const MissionRecord& record) {
  const Shared<PackRow> pack = PackOf(record);
  UiUtil::LoadSpriteInto(cell.Icon()->GetImage(), pack->iconName, {}, UiUtil::kNativeSize);
  BindClick(cell.GetGameObject(), [this, id = record.id] { OnPackClicked(id); });
  // A reused cell may have held a pack of another kind, whose parts would stay visible. The
  // optional parts therefore start hidden, and the kind's own function turns on those it needs.
  for (const auto& part :
       {cell.Amount(), cell.AmountIcon(), cell.Ribbon(), cell.Extra(), cell.Title(), cell.TimeLeft()})
    part->SetActive(false);

  ShowText(cell.PriceText(), kNotSoldText);
  // A typeCode without a case, such as 2, leaves the cell with its icon and price text alone.
  switch (static_cast<PackKind>(pack->typeCode)) {
    // A used count of 0 or less means that this pack was not bought before, which selects the
    // first-time bonus and ribbon.
    case PackKind::Amount: return ShowAmountPack(cell, *pack, /*firstTime=*/record.used <= 0);
    case PackKind::Reward: return ShowRewardPack(cell, *pack);
    case PackKind::TimedCard: return ShowTimedCard(cell, *pack, TimeLeft(record));
  }
}

void ShopPanel::FillBundleCell(ShopBundleCellPrefabView& cell, const MissionRecord& record) {
  const Shared<PackRow> pack = PackOf(record);
  UiUtil::LoadSpriteInto(cell.Icon()->GetImage(), pack->iconName, {}, UiUtil::kNativeSize);
  UiUtil::SetText(cell.Title()->GetText(), pack->GetNameText());
  UiUtil::SetText(cell.Description()->GetText(), pack->GetDescText());
  FillItemCells(*cell.Rewards()->GetTransform(), TextListParser::ParseIntPairs(pack->rewards));
  // With a limit of 3 and 1 used, the text gets 2 and 3.
  ShowText(cell.Allowance(), kBundleCountText, {pack->limit - record.used, pack->limit});

  const std::optional<TimeSpan> left = TimeLeft(record);
  cell.TimeLeft()->SetActive(left.has_value());
  if (left) UiUtil::SetText(cell.TimeLeft()->GetText(), InLargestUnit(*left));

  const bool available = UiUtil::IsBelowLimit(record);
  // The effect is set for both states, so a reused cell loses the look of a bundle that was used
  // up.
  util::UiEffectMaterial::ApplyToComponent(cell, !available, /*includeChildren=*/true);
  UiUtil::SetTextById(cell.Status()->GetText(), available ? 0 : kSoldOutText);
  ClickListener& click = BindClick(cell.GetGameObject(), [this, id = record.id] { OnPackClicked(id); });
  // The handler is removed after binding, so a used-up bundle ignores clicks and a reused cell
  // keeps no handler for an earlier bundle.
  if (!available) click.onClick = nullptr;
}

void ShopPanel::OnPackClicked(int packId) { Root().StartPurchase(packId); }

}  // namespace game
