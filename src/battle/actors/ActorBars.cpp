// What an actor shows over its head, and the effects that go with it.

#include "battle/BattleAssets.h"
#include "battle/GameplayModel.h"
#include "battle/actors/UnitActor.h"
#include "battle/effects/EffectInstance.h"
#include "battle/units/FieldObstacle.h"
#include "battle/units/UnitModel.h"
#include "core/RowIds.h"
#include "core/ui/UiUtil.h"
#include "data/rows/Rows.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "ui/screens/battle/BattleHud.h"

namespace game {
namespace {

using UiUtil::SetActiveIfChanged;

/// Above the order of the unit's cell.
enum Order {
  // Drawn from the bottom up. The lag bar lies under the health bar, so it shows just where health
  // has been lost, and the shield lies over both. Part bars start at 70 to stay above the unit's
  // own bar.
  FrameOrder = 56,
  LagOrder = 57,
  HealthOrder = 58,
  ShieldOrder = 59,
  IconOrder = 60,
  DigitOrder = 61,
  PartIconOrder = 70,
  PartFillOrder = 71,
};

/// For the whole length of a bar.
constexpr float kFillSeconds = 0.5f;
// Added to the time the health bar takes, so the lag bar arrives later.
constexpr float kLagSeconds = 0.75f;
/// From the tens to the ones.
constexpr float kOneDigitOffset = 0.07f;
constexpr float kTwoDigitOffset = 0.14f;
/// Of the bars over a figure of scale 1, on a parent of scale 1: over the crown of its head, between its
/// brows and the chin of a figure in the row behind, where the rows stand closest.
constexpr float kBarHeight = 1.26f;

void SetFill(Transform& fill, float ratio) { fill.SetLocalScale({ratio, 1, 1}); }

// The time grows with the distance, so bars move at one speed: from 0.8 to 0.5 takes 0.3 * 0.5 =
// 0.15 seconds.
void MoveFill(Transform& fill, float from, float to, bool animate) {
  if (!animate) return SetFill(fill, to);
  // Finishes a move still under way, so the new one starts from the ratio it was heading for,
  // which is what the caller passes as from.
  Tweens::Complete(fill);
  Tweens::ScaleX(fill, to, std::abs(to - from) * kFillSeconds);
}

/// For a convex quad, in either winding: the point is on the same side of all four edges.
bool IsInsideQuad(const std::array<Vector2, 4>& corners, Vector2 point) {
  bool left = false;
  bool right = false;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vector2 edge = corners[(i + 1) % corners.size()] - corners[i];
    const Vector2 toPoint = point - corners[i];
    // The cross product: positive if the point lies left of the edge, negative if right, 0 if on
    // its line, which rules nothing out. For the unit square and the point (2, 0.5), the bottom
    // edge gives 0.5 and the right edge gives -1, so the point is outside.
    const float side = edge.x * toPoint.y - edge.y * toPoint.x;
    left |= side > 0;
    right |= side < 0;
  }
  return !(left && right);
}

void ShowNumbered(Ref<SpriteRenderer> renderer, std::string_view prefix, int number) {
  UiUtil::LoadSpriteIntoRenderer(renderer, fmt::format("{}{}", prefix, number));
}

}  // namespace

void UnitActor::BindBars() {
  // Neutral units have the enemy's bars.
  const int side = GetSide() == Side::Player ? Side::Player : Side::Enemy;
  // The prefab has a set of children for each side, told apart by the side's number at the end of
  // the name.
  const auto find = [this](std::string_view name, int ofSide) {
    return FindChildByName(fmt::format("{}{}", name, ofSide));
  };
  // The results are used unchecked, so the prefab must have these children for both sides.
  const auto sprite = [&](std::string_view name) { return find(name, side)->GetComponent<SpriteRenderer>(); };
  const auto fill = [&](std::string_view name) { return Ref(find(name, side)->GetTransform()); };
  // The order must match the fields of bars.
  bars = {sprite("Frame"),    sprite("Icon"),     sprite("DigitOnes"), sprite("DigitTens"),
          fill("HealthFill"), fill("ShieldFill"), fill("HealthLag")};

  // Relies on the two sides being 0 and 1.
  SetActiveIfChanged(find("SideBar", 1 - side), false);
  SetActiveIfChanged(find("SideBar", side), true);
  const float figureScale = skeletonParent->GetTransform().LocalScale().y;
  // Scales the height with the figure: at a model scale of 1 and a parent scale of 1.5 the bar
  // sits at 1.26 * 1.5 = 1.89.
  fill("Gauge")->SetLocalPosition({0, kBarHeight * ModelScale() * figureScale, 0});
  ShowNumbered(bars.icon, AssetPath::ClassIconPrefix, unit->character->classNumber);
  UpdateCountdown();
  UpdateHealthBar(false);
  // The health update moves the lag bar only when animating, so it is set here to start level with
  // the health bar.
  SetFill(*bars.healthLag, shownHealthRatio);
  UpdateShieldBar(false);
}

// Tests the bar first, then each quad of the drawn figure, so a press counts on the art itself and
// not on a box around it. An actor without a usable, active skeleton covers nothing, not even with
// its bar.
bool UnitActor::CoversScreenPoint(const Camera& camera, Vector2 point) const {
  if (!skeleton || !skeleton->IsActiveAndEnabled() || !skeleton->IsValid()) return false;
  const auto onScreen = [&](Vector3 world) { return Vector2(camera.WorldToScreenPoint(world)); };
  if (bars.frame && bars.frame->IsActiveAndEnabled()) {
    const Bounds bar = bars.frame->GetBounds();
    if (Rect::MinMax(onScreen(bar.Min()), onScreen(bar.Max())).Contains(point)) return true;
  }
  const Matrix4x4 artToWorld = skeleton->ArtToWorld();
  return std::ranges::any_of(skeleton->GetSkeleton()->Quads(), [&](const SkeletonQuad& quad) {
    // Invisible quads can't be pressed.
    if (quad.color.a <= 0) return false;
    std::array<Vector2, 4> corners;
    for (size_t i = 0; i < corners.size(); ++i)
      corners[i] = onScreen(artToWorld.MultiplyPoint(quad.corners[i]));
    return IsInsideQuad(corners, point);
  });
}

void UnitActor::SetBarOrders(int base, int extra) {
  const auto sort = [&](Component& part, Order order) {
    // The true includes inactive children, so hidden digits get their order as well and are right
    // when they appear.
    part.GetComponentInChildren<SpriteRenderer>(true)->SetSortingOrder(base + extra + order);
  };
  sort(*bars.frame, FrameOrder);
  sort(*bars.healthLag, LagOrder);
  sort(*bars.healthFill, HealthOrder);
  sort(*bars.shieldFill, ShieldOrder);
  sort(*bars.icon, IconOrder);
  sort(*bars.digitOnes, DigitOrder);
  sort(*bars.digitTens, DigitOrder);
}

// Hit points and shield

void UnitActor::UpdateHealthBar(bool animate) {
  const float ratio = unit->GetHitPointRatio();
  // An unchanged ratio returns early, which keeps a running move from being restarted. Before
  // BindBars nothing is recorded either, so the first real update still draws.
  if (!bars.healthFill || ratio == shownHealthRatio) return;
  // The exchange hands over the old ratio as the start and records the new one in the same step.
  MoveFill(*bars.healthFill, std::exchange(shownHealthRatio, ratio), ratio, animate);
  if (!animate) return;
  Transform& lag = *bars.healthLag;
  // Stopped where it is, not completed, so a second hit during the delay does not make the lag bar
  // jump.
  Tweens::Kill(lag);
  // For a loss from 0.8 to 0.5 the health bar takes 0.15 seconds and the lag bar 0.15 + 0.75 =
  // 0.9.
  Tweens::ScaleX(lag, ratio, std::abs(ratio - lag.LocalScale().x) * kFillSeconds + kLagSeconds);
}

// Measured against maximum hit points and capped at a full bar: a shield of 30 on 120 gives 0.25,
// one of 200 gives 1. A maximum of 0 gives 0 instead of a division by zero.
float UnitActor::ShieldRatio() const {
  const int maxHitPoints = unit->GetRoundedAttribute3();
  return maxHitPoints > 0 ? std::min(1.f, static_cast<float>(unit->GetShield()) / maxHitPoints) : 0;
}

void UnitActor::UpdateShieldBar(bool animate) {
  if (!bars.shieldFill) return;
  const float ratio = ShieldRatio();
  if (ratio != shownShieldRatio)
    MoveFill(*bars.shieldFill, std::exchange(shownShieldRatio, ratio), ratio, animate);
  // Runs even if the ratio is the same, because ClearEffects may have removed the bubble while the
  // shield stayed.
  UpdateShieldEffect();
}

// Brings the bubble in line with the shield. The list of attached effects is the record of whether
// there is one, so repeated calls don't stack a looping bubble.
void UnitActor::UpdateShieldEffect() {
  const Shared<EffectInstance> bubble = FirstOrDefault(
      attachedEffects,
      [](const Shared<EffectInstance>& effect) { return effect->row->id == EffectId::Shield; });
  const bool isShielded = unit->GetShield() > 0;
  if (isShielded && !bubble) {
    const Shared<EffectInstance> spawned = SpawnOwnEffect(EffectId::Shield);
    // A looping effect doesn't end by itself, so it is kept where it can be dismissed.
    if (spawned->Loops()) attachedEffects.push_back(spawned);
  } else if (!isShielded && bubble) {
    bubble->Dismiss();
    Remove(attachedEffects, bubble);
  }
}

// The turns until its energy action

void UnitActor::UpdateCountdown() {
  if (!bars.digitOnes) return;
  if (unit->currentAction) {
    // With a cost of 5 and energy of 3, 2 remain. Energy above the cost makes this negative.
    const int remaining = unit->currentAction->energyCost - unit->GetEnergy();
    // Energy was spent or the action changed, so the aura of readiness goes.
    if (remaining > 0 && readyAura) std::exchange(readyAura, nullptr)->Dismiss();
    ShowCountdown(remaining);
    // The burst belongs to exactly 0; with energy to spare only the aura is kept up.
    if (remaining <= 0 && !IsGone()) ShowCharged(remaining == 0);
  } else {
    SetActiveIfChanged(bars.digitOnes->GetGameObject(), false);
    SetActiveIfChanged(bars.digitTens->GetGameObject(), false);
  }
  // The HUD shows one unit at a time and is refreshed just for that one.
  const Ref<BattleHud> hud = GameplayModel::Hud();
  if (hud && hud->GetCharacter() == unit) hud->RefreshFull();
}

// 12 shows a 1 and a 2 with the wide offset, 7 shows a single 7 with the narrow one, and 0 or less
// puts the ready sprite in place of the ones.
void UnitActor::ShowCountdown(int remaining) {
  const bool hasTens = remaining > 9;
  SetActiveIfChanged(bars.digitOnes->GetGameObject(), true);
  SetActiveIfChanged(bars.digitTens->GetGameObject(), hasTens);
  // Placed relative to the tens digit, whose position holds even while it is hidden.
  bars.digitOnes->GetTransform().SetLocalPosition(bars.digitTens->GetTransform().LocalPosition() +
                                                  Vector3(hasTens ? kTwoDigitOffset : kOneDigitOffset, 0, 0));
  if (hasTens) ShowNumbered(bars.digitTens, AssetPath::CountdownDigitPrefix, remaining / 10);
  if (remaining > 0) {
    ShowNumbered(bars.digitOnes, AssetPath::CountdownDigitPrefix, remaining % 10);
  } else {
    UiUtil::LoadSpriteIntoRenderer(bars.digitOnes, AssetPath::CountdownReadySprite);
  }
}

void UnitActor::ShowCharged(bool justNow) {
  if (justNow) SpawnOwnEffect(EffectId::ReadyBurst);
  // One aura at a time, and just for playable units.
  if (unit->character->unitKind == UnitKind::Playable && !readyAura)
    readyAura = SpawnOwnEffect(EffectId::ReadyAura);
}

void UnitActor::ShowStatusMark() {
  if (!statusMark) statusMark = SpawnOwnEffect(EffectId::AimingMark);
  // Set even if the mark was already there, so the flag and the mark agree after each call;
  // HideStatusMark clears both.
  unit->usesCurrentPlanner = true;
}

void UnitActor::HideStatusMark() {
  if (statusMark) std::exchange(statusMark, nullptr)->Dismiss();
  unit->usesCurrentPlanner = false;
}

// The parts of a large unit

void UnitActor::RefreshPartBars(bool show) {
  if (!show) {
    // Bars are hidden and not destroyed, so the next display can use them again without loading.
    for (const auto& [partId, holder] : partBars) SetActiveIfChanged(holder, false);
  } else if (unit->IsLarge() && unit->HasDamageableParts()) {
    for (const Shared<FieldObstacle>& part : unit->ListParts()) ShowPartBar(*part);
  }
}

void UnitActor::ShowPartBar(FieldObstacle& part) {
  if (const Ref<GameObject> holder = partBars.GetOr(part.row->id)) {
    SetActiveIfChanged(holder, true);
    return UpdatePartBar(part);
  }
  GameObject& holder = GameObject::Create(fmt::format("PartBar_{}", part.row->id), GetTransform());
  // Recorded before the prefab has loaded, so another call meanwhile finds the holder and does not
  // load a second bar.
  partBars.Set(part.row->id, holder);
  AttachToBone(holder, part.row->boneName);
  // The part may be gone by the time the prefab arrives, so it is held by a reference that can be
  // tested.
  const auto onPartBarLoaded = [this, loadedFor = Ref(part)] {
    if (loadedFor) UpdatePartBar(*loadedFor);
  };
  LoadAsset(AssetPath::PartBarPrefab, holder.GetTransform(), {this, onPartBarLoaded});
}

void UnitActor::UpdatePartBar(FieldObstacle& part) {
  const Ref<GameObject> holder = partBars.GetOr(part.row->id);
  // No children means the prefab is still loading; the load callback calls this again.
  if (!holder || holder->GetTransform().ChildCount() == 0) return;
  // It points towards the middle of the field.
  holder->GetTransform().SetLocalScale({unit->currentCell.x < kGridColumns / 2 ? 1.f : -1.f, 1, 1});

  const int cellOrder = GameRoot::GetCellSortingOrder(unit->currentCell);
  const auto icon = FindChildComponent<SpriteRenderer>(*holder, "Icon");
  ShowNumbered(icon, AssetPath::PartIconPrefix, part.row->number);
  icon->SetSortingOrder(cellOrder + PartIconOrder);
  const auto fill = FindChildComponent<SpriteRenderer>(*holder, "Fill");
  ShowNumbered(fill, AssetPath::PartFillPrefix, part.row->number);
  fill->SetSortingOrder(cellOrder + PartFillOrder);
  // A broken part shows an empty bar whatever its hit points are. Otherwise 30 of 120 fills a
  // quarter.
  SetFill(fill->GetTransform(), part.IsBroken() ? 0 : static_cast<float>(part.hp) / part.GetMaxHp());
}

}  // namespace game
