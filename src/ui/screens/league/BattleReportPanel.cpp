/*
 * Fills the report of one battle from a logged record. SetRecord and OnAssetsReady may come in
 * either order, since both call Refresh and it waits until record and assets are there. Refresh
 * goes over the sides twice: first to sum up each side and find the best unit, then to fill the
 * cards, because the bars and shares need the finished sums. FillUnitCard draws a single card from
 * its unit and those sums.
 */
#include "ui/screens/league/BattleReportPanel.h"

#include <fmt/format.h>

#include "base/Format.h"
#include "core/ui/UiUtil.h"
#include "core/ui/UiUtilRows.h"
#include "data/ConfigTables.h"
#include "data/rows/CharacterRows.h"
#include "engine/ui/Image.h"
#include "model/PlayerDataCache.h"
#include "model/PlayerProfile.h"
#include "views/BattleReportPanelPrefabView.h"
#include "views/ReportOwnCardPrefabView.h"

namespace game {
namespace {

constexpr int kNameText = 80002418;
constexpr int kStars = 6;
/// From this grade on, the stars turn upgraded one by one.
constexpr int kFirstUpgradedGrade = 7;
constexpr char kStarSprite[] = "IconStar";
constexpr char kUpgradedStarSprite[] = "ReportStarUpgraded";
/// The fill, the share and the value of each bar: the total, then the three amounts.
struct BarNodes {
  const char* fill;
  const char* share;
  const char* value;
};
// The order must match the pairs in FillUnitCard, which are read by the same index.
constexpr BarNodes kBars[] = {{"TotalFill", "TotalShare", "TotalValue"},
                              {"AFill", "AShare", "AValue"},
                              {"BFill", "BShare", "BValue"},
                              {"CFill", "CShare", "CValue"}};

// A side whose units all have amounts of 0 has sums of 0; its bars and shares then show 0 instead
// of dividing by zero.
float Ratio(int value, int divisor) {
  return divisor > 0 ? static_cast<float>(value) / static_cast<float>(divisor) : 0;
}

// The record expresses the outcome as a reply status, and these two count as a win for the side
// that bears them.
bool IsWinning(rules::ReplyStatus status) {
  return status == rules::ReplyStatus::Accepted || status == rules::ReplyStatus::DeclinedByOther;
}

}  // namespace

void BattleReportPanel::Describe(TypeBuilder<BattleReportPanel>& type) { type.Base<UIPanelBase>(); }

std::vector<std::string> BattleReportPanel::PreloadAssetPaths() { return {kOwnUnitCard, kOpponentUnitCard}; }

void BattleReportPanel::Initialise() {
  BindClick(GetGameObject(), &BattleReportPanel::OnCloseClicked, /*scaleOnPress=*/false);
}

void BattleReportPanel::OnAssetsReady() {
  isReady = true;
  Refresh();
}

void BattleReportPanel::SetRecord(rules::LoggedMessage newRecord) {
  record = std::move(newRecord);
  Refresh();
}

void BattleReportPanel::Refresh() {
  if (!isReady || !record) return;
  const std::string playerId = PlayerDataCache::Instance()->profile->playerId;

  SideSums own;
  SideSums opponent;
  // 0 stands for no best unit, as when neither side won or the winner's totals are all 0.
  int bestUnit = 0;
  bool bestIsOwn = false;
  for (const rules::MessageParty& side : record->parties) {
    const bool isOwn = side.partyKey == playerId;
    SideSums& sums = isOwn ? own : opponent;
    UiUtil::SetText((isOwn ? View().OwnName() : View().OpponentName())->GetText(),
                    isOwn ? side.displayName : UiUtil::GetRecordTextB(side));
    for (const rules::BattleRecordUnit& unit : side.units) {
      sums.a += unit.amountA;
      sums.b += unit.amountB;
      sums.c += unit.amountC;
      const int total = unit.amountA + unit.amountB + unit.amountC;
      // On a tie the earlier unit stays best, and a total of 0 never counts.
      if (total <= sums.best) continue;
      sums.best = total;
      if (IsWinning(side.status)) {
        bestUnit = unit.characterId;
        bestIsOwn = isOwn;
      }
    }
  }

  for (const rules::MessageParty& side : record->parties) {
    const bool isOwn = side.partyKey == playerId;
    Transform& row = *(isOwn ? View().OwnCards() : View().OpponentCards())->GetTransform();
    for (int slot = 0; slot < rules::kPartySize; ++slot) {
      if (slot >= std::ssize(side.units)) {
        // A card left from an earlier, larger party is hidden, not destroyed, so that a later
        // refresh can reuse it.
        if (slot < row.ChildCount()) row.GetChild(slot).GetGameObject().SetActive(false);
        continue;
      }
      const Ref<GameObject> card = slot < row.ChildCount()
                                       ? Ref(row.GetChild(slot).GetGameObject())
                                       : InstantiateUnder(isOwn ? kOwnUnitCard : kOpponentUnitCard, row);
      if (!card) continue;
      const rules::BattleRecordUnit& unit = side.units[slot];
      FillUnitCard(*card, unit, isOwn ? own : opponent,
                   bestIsOwn == isOwn && bestUnit == unit.characterId && bestUnit != 0);
    }
  }
}

void BattleReportPanel::FillUnitCard(GameObject& card, const rules::BattleRecordUnit& unit,
                                     const SideSums& sums, bool best) {
  card.SetActive(true);
  ViewRegistry& view = card.GetOrAddComponent<ViewRegistry>();
  const Shared<CharacterRow> character = ConfigTables::GetRow<CharacterRow>(unit.characterId);
  if (!character) return;
  // A unit without a skin row of its own shows the one found for its character.
  const Shared<SkinRow> skin =
      unit.skinRowId > 0 ? ConfigTables::GetRow<SkinRow>(unit.skinRowId) : UiUtil::TryGetSkinRow(character);
  const Ref<ViewNode> portrait = view.GetNode("Portrait");
  if (skin) {
    UiUtil::LoadSpriteInto(portrait->GetImage(), skin->portraitSprite);
    portrait->GetImage()->SetPreserveAspect(true);
    // An empty offset is applied as zero, so a reused card does not keep the last portrait's
    // shift.
    const Vector3 offset = skin->portraitOffset.empty() ? Vector3::Zero() : ParseVector(skin->portraitOffset);
    portrait->GetRectTransform()->SetAnchoredPosition({offset.x, offset.y});
  }
  UiUtil::SetTextById(view.GetNode("UnitName")->GetText(), kNameText, {character->GetNameText(), unit.level});

  for (int star = 1; star <= kStars; ++star) {
    const Ref<ViewNode> node = view.GetNode(fmt::format("Star{}", star));
    node->SetActive(unit.starGrade >= star);
    // Grade 4 shows four plain stars; grade 8 shows six, of which 8 - 6 = 2 are upgraded; grade 12
    // has all six upgraded.
    const bool upgraded =
        unit.starGrade >= kFirstUpgradedGrade && star <= unit.starGrade - (kFirstUpgradedGrade - 1);
    if (unit.starGrade >= star)
      UiUtil::LoadSpriteInto(node->GetImage(), upgraded ? kUpgradedStarSprite : kStarSprite);
  }

  const int total = unit.amountA + unit.amountB + unit.amountC;
  // Bars are measured against the side's best total, shares against the side's sum of the same
  // amount. A unit with amountA 30, in a side with best 100 and sum 120, gets a bar of 0.3 * 215 =
  // 64.5 and a share of 25.0%.
  const std::pair<int, int> bars[] = {
      {total, sums.Total()}, {unit.amountA, sums.a}, {unit.amountB, sums.b}, {unit.amountC, sums.c}};
  for (int bar = 0; bar < 4; ++bar) {
    const auto [value, sum] = bars[bar];
    view.GetNode(kBars[bar].fill)
        ->GetRectTransform()
        ->SetSizeDelta({Ratio(value, sums.best) * kBarWidth, kBarHeight});
    UiUtil::SetText(view.GetNode(kBars[bar].share)->GetText(),
                    fmt::format("{:.1f}%", 100 * Ratio(value, sum)));
    UiUtil::SetText(view.GetNode(kBars[bar].value)->GetText(), std::to_string(value));
  }
  view.GetNode("BestMarker")->SetActive(best);
}

}  // namespace game
