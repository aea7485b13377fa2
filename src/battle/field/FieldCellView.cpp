/*
 * Draws one cell: the tint of its ground, the effect of its terrain, range borders, a path arrow,
 * a skill-area animation and stacked warnings. Awake looks up the child pieces, and the other
 * methods then switch and restyle them. Position, terrain and occupant come from the FieldCell on
 * the same object, whose position must be known by Awake, where the drawing orders are derived
 * from it. Terrain effects may finish loading late, so cellEffect tells the current one from a
 * stale one.
 */
#include "battle/field/FieldCellView.h"

#include "base/Describe.h"
#include "base/Numbers.h"
#include "battle/actors/UnitActor.h"
#include "battle/effects/EffectsManager.h"
#include "battle/field/CellPieces.h"
#include "battle/field/FieldCell.h"
#include "battle/units/UnitModel.h"
#include "core/ObjectNames.h"
#include "core/ui/UiUtil.h"
#include "core/ui/UiUtilSkeletons.h"
#include "data/rows/Rows.h"
#include "engine/assets/Instantiate.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/LayerMask.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace game {
namespace {

using UiUtil::SetActiveIfChanged;

/// Within a row, all of which lie below the row's units.
enum Order {
  EdgeOrder = 42,
  CornerOrder = 43,
  StackOrder = 44,
  StateOrder = 46,
  ArrowOrder = 47,
  OriginOrder = 48
};
// Larger than the offsets above, so that no piece sorts into the next row: an arrow at y =
// kGridRows - 2 gets 1000 + 47 = 1047, still under 2000.
constexpr int kOrdersPerRow = 1000;

/// An area mark is hidden by its layer, so that its animation runs on.
constexpr char kHighlightLayer[] = "Scenery";
constexpr float kStateAlpha = 0.8f;
/// Looping area marks keep time with a clock of this period, and so with each other.
constexpr double kStatePeriod = 16;

void SetPiece(SpriteRenderer& piece, bool show, Ref<Sprite> sprite, float angle, float alpha) {
  SetActiveIfChanged(piece.GetGameObject(), show);
  // A hidden piece keeps its last sprite, color and angle, so callers may leave those arguments
  // out when hiding.
  if (!show) return;
  piece.SetSprite(sprite);
  piece.SetColor(Color::White().WithAlpha(alpha));
  piece.GetTransform().SetLocalEulerAngles({0, 0, angle});
}

}  // namespace

void FieldCellView::Describe(TypeBuilder<FieldCellView>& type) { type.Base<GameBehaviour>(); }

void FieldCellView::Awake() {
  TintDefault();
  stateSkeleton = FindOwnChildComponent<SkeletonAnimation>("StateSkeleton");
  stateSkeleton->GetSkeleton()->SetAlpha(kStateAlpha);
  rangeEdge = FindOwnChildComponent<SpriteRenderer>("RangeEdge");
  rangeCorner = FindOwnChildComponent<SpriteRenderer>("RangeCorner");
  pathArrow = FindOwnChildComponent<SpriteRenderer>("PathArrow");
  originMarker = FindChildByName("OriginMarker");
  stackMarkerTemplate = FindChildByName("StackMarkerTemplate");
  effectAnchor = FindChildByName("EffectAnchor");
  ApplySortingOrders();

  HideOverlays();
  SetActiveIfChanged(stackMarkerTemplate, false);
  UiUtil::SetLayerRecursive(stateSkeleton->GetGameObject(), LayerName::Marked);
}

void FieldCellView::ApplySortingOrders() {
  // Rows with a smaller y get larger orders and are drawn in front: y = kGridRows - 1 gives 0, and
  // y = 0 gives the highest.
  const int row = (kGridRows - 1 - TruncateToInt(GetCell().y)) * kOrdersPerRow;
  rangeEdge->SetSortingOrder(row + EdgeOrder);
  rangeCorner->SetSortingOrder(row + CornerOrder);
  stackMarkerTemplate->GetComponent<Renderer>()->SetSortingOrder(row + StackOrder);
  stateSkeleton->SetSortingOrder(row + StateOrder);
  pathArrow->SetSortingOrder(row + ArrowOrder);
  originMarker->GetComponent<Renderer>()->SetSortingOrder(row + OriginOrder);
}

FieldCell& FieldCellView::GetFieldCell() const { return *GetComponent<FieldCell>(); }

Cell FieldCellView::GetCell() const { return GetFieldCell().GetCell(); }

void FieldCellView::SetTint(float alpha) {
  GetComponent<SpriteRenderer>()->SetColor(Color::White().WithAlpha(alpha));
}

void FieldCellView::ShowCellEffect() {
  // Emptying the field first makes a load still under way count as stale when it ends, even if the
  // new terrain has no effect.
  if (cellEffect) DestroyDetached(std::exchange(cellEffect, nullptr)->instance);
  const FieldCell& ground = GetFieldCell();
  const Shared<CellTypeRow> type = ground.GetCellTypeRow();
  if (!type || type->effectId <= 0) return;
  cellEffect = MakeShared<EffectInstance>(type->effectId, effectAnchor, ground, ground);
  // Set before Spawn, so that a load which finishes at once is not missed.
  cellEffect->onLoaded = {this, &FieldCellView::OnCellEffectFinished};
  Root().GetEffectsManager()->Spawn(cellEffect);
}

void FieldCellView::OnCellEffectFinished(EffectInstance& loaded) {
  // The terrain may have changed again while this one was loading.
  if (cellEffect != &loaded) DestroyDetached(loaded.instance);
}

void FieldCellView::SetRangeEdge(bool show, Ref<Sprite> sprite, float angle, float alpha) {
  SetPiece(*rangeEdge, show, sprite, angle, alpha);
}

void FieldCellView::SetRangeCorner(bool show, Ref<Sprite> sprite, float angle, float alpha) {
  SetPiece(*rangeCorner, show, sprite, angle, alpha);
}

bool FieldCellView::IsRangeShown() const {
  return rangeEdge->GetGameObject().ActiveSelf() || rangeCorner->GetGameObject().ActiveSelf();
}

void FieldCellView::ShowPathStep(const CellPath& path, bool show) {
  const auto piece = show ? CellPieces::ArrowAt(GetCell(), path) : std::nullopt;
  SetActiveIfChanged(pathArrow->GetGameObject(), piece.has_value());
  if (!piece) return;
  UiUtil::LoadSpriteIntoRenderer(pathArrow, piece->sprite);
  pathArrow->GetTransform().SetLocalEulerAngles({0, 0, piece->angle});
}

// Leaves the skill-area animation and the stack markers alone, which are cleared by methods of
// their own. Awake calls this too, so the FieldCell must already be there.
void FieldCellView::HideOverlays() {
  SetRangeEdge(false);
  SetRangeCorner(false);
  SetActiveIfChanged(originMarker, false);
  SetActiveIfChanged(pathArrow->GetGameObject(), false);
  if (const Ref<UnitModel> occupant = GetFieldCell().occupant) occupant->ClearHoverFlags();
}

void FieldCellView::PlayStateAnimation(bool looping, int style) {
  SetActiveIfChanged(stateSkeleton->GetGameObject(), true);
  UiUtil::SetLayerRecursive(stateSkeleton->GetGameObject(), kHighlightLayer);

  const std::string animation = fmt::format("{}{}", looping ? "area" : "blocked", style);
  // A blocked mark that is already set plays on undisturbed; a looping one is set again and
  // brought back in step below.
  if (!looping && stateSkeleton->AnimationName() == animation) return;
  const auto entry = UiUtil::SetSpineAnimationLocalized(*stateSkeleton->State(), 0, animation, looping);
  // At 35 seconds the animation starts at 3; a cell marked at 37 starts at 5, which the first has
  // reached by then. The remainder is taken in double, since a large time in float would lose its
  // fraction.
  if (looping) entry->SetTrackTime(static_cast<float>(std::fmod(Time::Now(), kStatePeriod)));
}

void FieldCellView::ClearStateHighlight() {
  // The layer doubles as the flag for a mark on show; without it the occupant's markers stay
  // untouched.
  if (!stateSkeleton || stateSkeleton->GetGameObject().Layer() != LayerMask::NameToLayer(kHighlightLayer))
    return;
  const Ref<UnitModel> occupant = GetFieldCell().occupant;
  if (occupant && occupant->view) occupant->view->HideMarkers();
  UiUtil::SetLayerRecursive(stateSkeleton->GetGameObject(), LayerName::Marked);
}

void FieldCellView::AddStackMarker() {
  // The first marker is the template itself, so three calls make just two copies.
  if (!stackMarkerTemplate->ActiveSelf()) return stackMarkerTemplate->SetActive(true);
  GameObject& copy = InstantiateUnder(*stackMarkerTemplate, GetTransform());
  copy.GetTransform().SetLocalEulerAngles({});
  copy.GetComponent<Renderer>()->SetSortingOrder(GameRoot::GetCellSortingOrder(GetCell()) + StackOrder);
  stackMarkers.push_back(copy);
}

void FieldCellView::RemoveStackMarkers(bool all) {
  // Copies go first, the oldest leading, and the template last: of three markers, two calls
  // destroy the copies and the third falls through to hide the template.
  if (!all && !stackMarkers.empty()) {
    DestroyDetached(stackMarkers.front());
    stackMarkers.erase(stackMarkers.begin());
    return;
  }
  for (const Ref<GameObject>& copy : std::exchange(stackMarkers, {})) DestroyDetached(copy);
  SetActiveIfChanged(stackMarkerTemplate, false);
}

}  // namespace game
