// The HUD's two cards, and the strip of the party.

#include <algorithm>
#include <cmath>

#include "battle/actors/UnitActor.h"
#include "battle/controller/BattleController.h"
#include "battle/skills/StatusEffect.h"
#include "battle/units/FieldObstacle.h"
#include "battle/units/UnitModel.h"
#include "core/ConstantId.h"
#include "core/UiState.h"
#include "core/ui/UiUtil.h"
#include "core/ui/UiUtilRows.h"
#include "data/ConfigTables.h"
#include "data/UnitTemplate.h"
#include "data/rows/Rows.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/screens/battle/BattleHud.h"
#include "ui/screens/battle/BattleScreenUtil.h"
#include "util/ui/UiEffectMaterial.h"
#include "views/BattleHudPrefabView.h"

namespace game {
namespace {

// FillCard writes these anchored positions on each fill, so a panel that was moved in the meantime
// goes back to its place.
constexpr Vector2 kUnitPanelPosition{474, 48};
constexpr Vector2 kTargetPanelPosition{-318, -58};

/// The seconds in which a bar would run its whole length, and those that the trail takes besides.
constexpr float kBarSeconds = 0.5f;
constexpr float kTrailLag = 0.75f;

constexpr char kPartySlotNode[] = "PartySlot{0}";
/// Slot 2's selected look is number 20.
constexpr int kSelectedSlotFactor = 10;
constexpr char kStackTextNode[] = "Stacks";
constexpr char kPartIconSprite[] = "HudPartIcon";
constexpr char kPartBackSprite[] = "HudPartBack";
constexpr char kPartFillSprite[] = "HudPartFill";
constexpr char kGradeIconPrefix[] = "SkillTier";

// A `whole` of zero or less gives 0 instead of a division by zero. 30 of 120 gives 0.25. The
// result may exceed 1, so callers that need a bar's range clamp it themselves.
float ShareOf(int part, int whole) {
  return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0;
}

// The maximum is the same rounded attribute that AnimateHp divides by, so the text and the bar
// agree.
std::string HitPointsText(const UnitModel& unit) {
  return BattleScreenUtil::OutOf(unit.GetHitPoints(), unit.GetRoundedAttribute3());
}

// The template is tested before the character's row is looked up, and the row itself must exist,
// since it is read without a test.
bool HasOptions(const UnitModel& unit) {
  const auto rule = ConfigTables::GetRow<ConstantRow>(ConstantId::UnitOptionsRule);
  return GameRoot::IsInListSetting(rule->channelList) && unit.unitTemplate &&
         ConfigTables::GetRow<CharacterRow>(unit.GetCharacterId())->unitKind == UnitKind::Playable;
}

/// Number 0 has no icon.
void ShowNumberedIcon(ViewNode& node, const char* prefix, int number) {
  node.SetActive(number > 0);
  // Prefix and number make the sprite's name: "SkillTier" with 3 loads SkillTier3.
  if (number > 0) UiUtil::LoadSpriteInto(node.GetImage(), prefix + ToText(number));
}

}  // namespace

// Must run before anything fills a card or a gauge, as those methods use these references without
// testing them. The sides serve as indexes into `cards`, so their values have to stay within its
// two places.
void BattleHud::FindCards() {
  for (const int side : {Side::Player, Side::Enemy}) {
    // The two cards use parallel node names: the role "HpFill" is HudUnitHpFill for the hero and
    // HudTargetHpFill for the enemy. A role added to Card needs a node under both prefixes.
    const auto node = [&](const std::string& role) {
      return View().GetNode((side == Side::Player ? "HudUnit" : "HudTarget") + role);
    };
    cards[side] = {
        .panel = node("Panel")->GetGameObject(),
        .classIcon = node("ClassIcon")->GetImage(),
        .name = node("NameText")->GetText(),
        .level = node("LevelText")->GetText(),
        .hpText = node("HpText")->GetText(),
        .hpFill = node("HpFill")->GetImage(),
        .hpTrail = node("HpTrail")->GetImage(),
        .shieldGroup = node("ShieldGroup")->GetGameObject(),
        .shieldText = node("ShieldText")->GetText(),
        .shieldFill = node("ShieldFill")->GetImage(),
    };
  }
  for (int index = 0; index < Count(partGauges); ++index) {
    // Gauges are numbered from 0, as in HudPartSlot0, while the party's slots are numbered from 1.
    const auto node = [&](const char* role) { return View().GetNode(Format("HudPart{0}{1}", role, index)); };
    partGauges[index] = {
        .slot = node("Slot")->GetGameObject(),
        .icon = node("Icon")->GetImage(),
        .fill = node("Fill")->GetImage(),
        .back = node("Back")->GetImage(),
    };
  }
}

// Sets the whole common part of a card at once, without animation. There must be a unit on that
// card, since it is dereferenced straight away.
void BattleHud::FillCard(int side) {
  const Card& card = cards[side];
  const UnitModel& unit = *UnitOnCard(side);
  UiUtil::SetActiveIfChanged(card.panel, true);
  card.panel->GetTransform().AsRect()->SetAnchoredPosition(side == Side::Player ? kUnitPanelPosition
                                                                                : kTargetPanelPosition);
  UiUtil::LoadSpriteInto(card.classIcon, BattleScreenUtil::ClassIcon(*unit.character));
  UiUtil::SetText(card.name, unit.character->GetNameText());
  UiUtil::SetTextById(card.level, TextId::ShortLevel, {unit.GetLevel()});

  UiUtil::SetText(card.hpText, HitPointsText(unit));
  // The bar starts from the ratio kept by the unit's view, while the text uses the hit points.
  // Where the two differ, AnimateHp later sees the difference and runs the bar on from here. A
  // unit without a view gets an empty bar.
  card.hpFill->SetFillAmount(unit.view ? unit.view->shownHealthRatio : 0);
  // A trail still running for the previous unit would otherwise go on overwriting the fill set
  // next.
  Tweens::Kill(*card.hpTrail);
  card.hpTrail->SetFillAmount(card.hpFill->FillAmount());
  // The blow that brings a unit onto the card may also have felled it.
  if (!unit.IsActive()) RunTrail(side, 0);

  UiUtil::SetActiveIfChanged(card.shieldGroup, unit.GetShield() > 0);
  UiUtil::SetText(card.shieldText, ToText(unit.GetShield()));
  // As with the trail, a tween left from the previous unit must stop before the new fill is set.
  Tweens::Kill(*card.shieldFill);
  card.shieldFill->SetFillAmount(unit.view ? unit.view->shownShieldRatio : 0);
}

// Needs a hero on the card. FillCard does the shared part; the rest exists on the hero's side
// only.
void BattleHud::ShowUnitPanel() {
  BattleHudPrefabView& nodes = View();
  const UnitModel& unit = *GetCharacter();
  FillCard(Side::Player);
  // A stage that plays itself offers no options, whatever the unit would allow.
  nodes.HudUnitOptionButton()->SetActive(!autoFixed && HasOptions(unit));
  RefreshFacing();

  const Ref<Image> portrait = nodes.HudUnitPortrait()->GetImage();
  UiUtil::LoadSpriteInto(portrait, unit.skin ? unit.skin->cardSprite : unit.look->iconName);
  // Applied for active units too, with false, because the same image may still carry the effect
  // from a fallen unit shown before.
  UiEffectMaterial::Apply(*portrait, !unit.IsActive());

  // Without equipment, or without a skill row for it, the number passed on is 0 and both icons are
  // hidden.
  const auto attack = unit.equipment ? UiUtil::GetLevelSkillRow(*unit.equipment, unit.unitTemplate) : nullptr;
  ShowNumberedIcon(*nodes.HudUnitRankIcon(), kPartIconSprite, attack ? attack->spreadEffectId : 0);
  ShowNumberedIcon(*nodes.HudUnitGradeIcon(), kGradeIconPrefix, attack ? attack->tier : 0);

  RefreshSpecialButton();
  FillStatusIcons(unit, nodes.HudUnitStatusRow()->GetTransform());
}

void BattleHud::ShowTargetPanel() {
  const UnitModel& unit = *GetTargetUnit();
  FillCard(Side::Enemy);
  UiUtil::LoadSpriteInto(View().HudTargetPortrait()->GetImage(), unit.look->iconName);
  // The gauges may still hold the shares of the previous target, so the new ones are set outright
  // instead of running over from them.
  RefreshTargetParts(/*animate=*/false);
  FillStatusIcons(unit, View().HudTargetStatusRow()->GetTransform());
}

// Mirrors the node by a negative x scale when the hero faces away from the default direction.
void BattleHud::RefreshFacing() {
  const Ref<UnitModel> unit = GetCharacter();
  if (unit)
    View().HudUnitFlipRoot()->GetTransform()->SetLocalScale({unit->IsFacingDefault() ? 1.f : -1.f, 1, 1});
}

// The bar itself jumps to the new share, and only the trail behind it moves over time, which
// leaves the loss visible for a moment.
void BattleHud::AnimateHp(int side) {
  const Card& card = cards[side];
  const UnitModel& unit = *UnitOnCard(side);
  const float share = ShareOf(unit.GetHitPoints(), unit.GetRoundedAttribute3());
  // An event that changes nothing ends here, so it does not restart a trail that is already on its
  // way.
  if (card.hpFill->FillAmount() == share) return;

  card.hpFill->SetFillAmount(share);
  UiUtil::SetText(card.hpText, HitPointsText(unit));
  RunTrail(side, share);
}

void BattleHud::RunTrail(int side, float share) {
  Image& trail = *cards[side].hpTrail;
  // The distance counts from where the trail stands now, so an interrupted trail carries on from
  // there. From 1 to 0.4 takes 0.6 * 0.5 + 0.75 = 1.05 seconds. Even with no distance the lag
  // remains, which keeps a fallen unit's card up for 0.75 seconds.
  const float seconds = std::abs(share - trail.FillAmount()) * kBarSeconds + kTrailLag;
  // The unit is looked up when the trail arrives, not captured now, because the card may show
  // another one by then. An active newcomer keeps its panel.
  const auto hideIfFallen = [this, side] {
    const Ref<UnitModel> shown = UnitOnCard(side);
    if (shown && !shown->IsActive()) UiUtil::SetActiveIfChanged(cards[side].panel, false);
  };
  Tweens::Kill(trail);
  Tweens::FillAmount(trail, Clamp01(share), seconds).OnComplete({this, hideIfFallen});
}

// The group is shown first, even for a shield that has just run out, so that the bar can be seen
// emptying before hideIfSpent puts it away.
void BattleHud::AnimateShield(int side) {
  const Card& card = cards[side];
  const UnitModel& unit = *UnitOnCard(side);
  // Reads the shield as it is at the end, so one renewed while the bar ran stays on show.
  const auto hideIfSpent = [this, side] {
    const Ref<UnitModel> shown = UnitOnCard(side);
    UiUtil::SetActiveIfChanged(cards[side].shieldGroup, shown && shown->GetShield() > 0);
  };
  UiUtil::SetActiveIfChanged(card.shieldGroup, true);
  UiUtil::SetText(card.shieldText, ToText(unit.GetShield()));

  // A shield is measured against the maximum hit points and capped at a full bar: 150 on a unit
  // with 100 gives 1, while the text still says 150.
  const float share = std::min(ShareOf(unit.GetShield(), unit.GetRoundedAttribute3()), 1.f);
  const float distance = std::abs(share - card.shieldFill->FillAmount());
  Tweens::Kill(*card.shieldFill);
  // With no way to run there is no tween whose end could hide the group, so the check is made at
  // once.
  if (distance == 0) return hideIfSpent();
  Tweens::FillAmount(*card.shieldFill, share, distance * kBarSeconds).OnComplete({this, hideIfSpent});
}

// Needs a target on the card. A unit without damageable parts leaves the list empty, which hides
// every gauge.
void BattleHud::RefreshTargetParts(bool animate) {
  const UnitModel& unit = *GetTargetUnit();
  std::vector<Shared<FieldObstacle>> parts;
  if (unit.HasDamageableParts()) parts = unit.ListParts();
  // The negated key puts the highest priority first: 2, 9 and 5 come out as 9, 5, 2. Parts beyond
  // the number of gauges are not shown, so priority also decides which ones are left out.
  SortBy(parts, [](const auto& part) { return -part->row->priority; });

  for (int index = 0; index < Count(partGauges); ++index) {
    const PartGauge& gauge = partGauges[index];
    UiUtil::SetActiveIfChanged(gauge.slot, index < Count(parts));
    if (index >= Count(parts)) continue;

    const FieldObstacle& part = *parts[index];
    const std::string number = ToText(part.row->number);
    UiUtil::LoadSpriteInto(gauge.icon, kPartIconSprite + number);
    UiUtil::LoadSpriteInto(gauge.fill, kPartFillSprite + number);
    UiUtil::LoadSpriteInto(gauge.back, kPartBackSprite + number);

    const float share = ShareOf(part.hp, part.GetMaxHp());
    const float distance = std::abs(gauge.fill->FillAmount() - share);
    Tweens::Kill(*gauge.fill);
    if (!animate) {
      gauge.fill->SetFillAmount(share);
    } else if (distance > 0) {
      // The distance itself is the duration, so a gauge needs one second for its whole length and
      // 0.3 seconds for a change of 0.3.
      Tweens::FillAmount(*gauge.fill, share, distance);
    }
  }
}

void BattleHud::RefreshStatusIcons(Ref<UnitModel> unit) {
  if (!unit) return;
  if (unit == GetCharacter()) {
    FillStatusIcons(*unit, View().HudUnitStatusRow()->GetTransform());
  } else if (unit == GetTargetUnit()) {
    FillStatusIcons(*unit, View().HudTargetStatusRow()->GetTransform());
  }
}

// Icons are reused: missing ones are created, and surplus ones are hidden, not destroyed. A row of
// five icons for three statuses creates none and hides the last two.
void BattleHud::FillStatusIcons(const UnitModel& unit, Ref<Transform> row) {
  if (!row) return;
  const std::vector<Shared<StatusEffect>> statuses = unit.ListStatesWithText();
  // The count is taken once, before any icon is added. It is negative when the row has icons to
  // spare, and then the loop does not run.
  for (int missing = Count(statuses) - row->ChildCount(); missing > 0; --missing) {
    InstantiateUnder(AssetPath::StatusIconPrefab, row);
  }
  for (int index = 0; index < row->ChildCount(); ++index) {
    GameObject& icon = row->GetChild(index).GetGameObject();
    UiUtil::SetActiveIfChanged(icon, index < Count(statuses));
    if (index < Count(statuses)) BindStatusIcon(icon, *statuses[index], unit.GetSide());
  }
}

void BattleHud::BindStatusIcon(GameObject& icon, const StatusEffect& status, int side) {
  SetSpriteByName(icon, status.row->iconName);
  const int stacks = status.GetStacks();
  // A single stack shows no number. The empty text has to be written, since a reused icon may
  // still carry the count of another status.
  UiUtil::SetText(FindChildComponent<TextLabel>(icon, kStackTextNode), stacks > 1 ? ToText(stacks) : "");
  BindClick(icon, side == Side::Player ? &BattleHud::OpenUnitDetail : &BattleHud::OpenTargetDetail);
}

void BattleHud::BuildPartySlots() {
  // The view numbers the slots from 1 and the battle from 0, hence the `number - 1` below.
  for (int number = 1; number <= Count(GetUiState().unitSlotsA); ++number) {
    const Ref<ViewNode> normal = View().GetNode(Format(kPartySlotNode, number));
    const Ref<ViewNode> selected = View().GetNode(Format(kPartySlotNode, number * kSelectedSlotFactor));
    const Ref<UnitModel> unit = Battle().GetTeamSlotUnit(number - 1);
    // An empty slot gets an entry as well, so that an index in `partySlots` stays the slot's
    // index. The click handler below and the number keys rely on that.
    partySlots.push_back({selected->GetGameObject(), normal->GetGameObject(), unit ? unit->GetSerial() : 0});
    if (!unit) continue;
    UiUtil::LoadSpriteInto(normal->GetImage(), unit->look->iconName);
    UiUtil::LoadSpriteInto(selected->GetImage(), unit->look->iconName);
    // A click on a portrait does what the key under it does.
    for (const Ref<ViewNode>& node : {normal, selected}) {
      // The handler keeps the index, not a reference, because the vector may still move its
      // elements as later slots are added.
      BindClick(node->GetGameObject(), [this, slot = number - 1] {
        if (CanTakeCommands()) SelectPartySlot(partySlots[slot]);
      });
    }
  }
  GreyPartySlots();
}

void BattleHud::RefreshParty() {
  // The slots are built on the first call only; after that just the two looks are swapped.
  if (partySlots.empty()) BuildPartySlots();
  for (const PartySlot& slot : partySlots) {
    if (slot.unitId == 0) continue;
    UiUtil::SetActiveIfChanged(slot.selected, slot.unitId == selectedUnitId);
    UiUtil::SetActiveIfChanged(slot.normal, slot.unitId != selectedUnitId);
  }
}

void BattleHud::GreyPartySlots() {
  for (const PartySlot& slot : partySlots) {
    for (const Ref<GameObject>& look : {slot.selected, slot.normal}) {
      if (slot.unitId == 0) {
        UiUtil::SetActiveIfChanged(look, false);
        continue;
      }
      // A serial that no longer finds a unit counts as fallen, and its portrait is greyed.
      const Ref<UnitModel> unit = Battle().GetUnit(slot.unitId);
      SetEnabledLook(look, unit && unit->IsActive() && unit->GetHitPoints() > 0, /*includeChildren=*/true);
    }
  }
}

}  // namespace game
