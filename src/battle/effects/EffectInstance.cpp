/*
 * Applies an effect row to a loaded object: its animation, position, mirroring, drawing order and
 * bone. The constructor settles the prefab path and the owner before anything is loaded, and the
 * spawner fills in `instance` later; until then showing, sorting and attaching do nothing. `Show`
 * starts the animation and then places the object, while sorting and attaching are separate steps
 * that `EffectsManager` runs after it. `EffectTarget` reduces a unit, cell or field object to what
 * these steps ask for, a facing and a sorting order.
 */
#include "battle/effects/EffectInstance.h"

#include "base/Parse.h"
#include "base/Text.h"
#include "battle/actors/UnitActor.h"
#include "battle/field/FieldCell.h"
#include "battle/field/FieldObject.h"
#include "battle/units/UnitModel.h"
#include "core/AssetPath.h"
#include "core/ui/UiUtil.h"
#include "core/ui/UiUtilSkeletons.h"
#include "data/ConfigTables.h"
#include "data/rows/Rows.h"
#include "engine/math/Random.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonGraphic.h"

namespace game {
namespace {

// The codes of an effect row.
enum LoopCode { OneShot = 0, Looping = 1 };
// Any other value mirrors by neither target.
enum MirrorTarget { MirrorByA = 1, MirrorByB = 2 };
// Any other value sorts from a base of 0.
enum SortingMode { OnCell = 1, OverA = 2, OverB = 3 };

// A missing unit counts as not facing left, so effects on cells and objects are not mirrored.
bool FacesLeft(Ref<UnitModel> unit) { return unit && !unit->IsFacingDefault(); }

}  // namespace

EffectTarget::EffectTarget(UnitModel& unit) : unit(unit) {}

EffectTarget::EffectTarget(const FieldCell& ground) : cell(ground.GetCell()) {}

EffectTarget::EffectTarget(const FieldObject& object) : cell(object.GetCell()) {
  if (const Shared<FieldObjectRow> row = object.GetRow()) sortingOffset = row->sortingOffset;
}

// Passes the owner's actual kind to the matching constructor above. An empty owner or a null
// reference leaves the target at nothing.
EffectTarget::EffectTarget(const SkillOwner& owner) {
  std::visit(
      [this]<class Kind>(const Kind& which) {
        if constexpr (!std::same_as<Kind, std::monostate>) {
          if (which) *this = EffectTarget(*which);
        }
      },
      owner);
}

int EffectTarget::GridSortingOrder() const {
  if (unit) return GameRoot::GetCellSortingOrder(unit->originCell);
  return cell ? GameRoot::GetCellSortingOrder(*cell) : 0;
}

// A unit with a view gives that view's base order. Anything else uses its cell plus
// `sortingOffset`, which only a field object sets: cell order 200 and offset 3 give 203.
int EffectTarget::SortingBase() const {
  return unit && unit->view ? unit->view->GetBaseOrder() : GridSortingOrder() + sortingOffset;
}

EffectInstance::EffectInstance(int rowId, Ref<GameObject> parent, EffectTarget targetA, EffectTarget targetB,
                               Callback<EffectInstance&> onLoaded, Callback<> onFinished)
    : row(rowId > 0 ? ConfigTables::GetRow<EffectRow>(rowId) : nullptr),
      parent(parent),
      targetA(targetA),
      targetB(targetB),
      onFinished(std::move(onFinished)),
      onLoaded(std::move(onLoaded)) {
  if (row) {
    followBone = row->followBone;
    offset = ParseOffset(row->offsetText);
    prefabPath = row->prefabPath;
    // A row without a prefab borrows the model of target B's unit, provided that the unit has a
    // view.
    const Ref<UnitModel> model = targetB.Unit();
    if (prefabPath.empty() && model && model->view) prefabPath = model->modelPath;
  }
  FindOwner();
}

// Only the first two numbers count: "1.5|-2|9" gives (1.5, -2, 0).
Vector3 EffectInstance::ParseOffset(std::string_view text) {
  if (text.empty()) return {};
  const std::vector<std::string> numbers = SplitAny(text, "*|");
  if (numbers.size() < 2) throw FormatError(fmt::format("The offset \"{}\" is not two numbers", text));
  return {ParseFloat(numbers[0]), ParseFloat(numbers[1]), 0};
}

// A loop code other than 0 or 1, or a missing row, makes the effect neither looping nor one-shot.
bool EffectInstance::Loops() const { return row && row->loop == Looping; }

bool EffectInstance::IsOneShot() const { return row && row->loop == OneShot; }

// The search begins at the transform above `parent`, so a parent without one has no owner. Target
// A is tried first and wins if both would match.
void EffectInstance::FindOwner() {
  const Ref<Transform> above = parent ? parent->GetTransform().Parent() : nullptr;
  if (!above) return;
  for (const Ref<UnitModel>& unit : {targetA.Unit(), targetB.Unit()}) {
    if (unit && unit->view && above->IsChildOf(unit->view->GetTransform())) {
      owner = unit;
      return;
    }
  }
}

// Asked anew each time, so a `Show` after the owner has turned picks the other animation. The
// alternative offset depends on this too and has no effect without an alternative animation.
bool EffectInstance::UsesAlternative() const { return FacesLeft(owner) && !row->altAnimation.empty(); }

void EffectInstance::Show() {
  if (!instance) return;
  UiUtil::SetActiveIfChanged(instance, true);
  // Particle effects have no animation to start, so they are sorted and placed directly.
  if (ContainsText(prefabPath, AssetPath::ParticleEffectMarker)) {
    ApplySortingOrders();
    return ApplyPlacement();
  }
  try {
    // Returning here keeps a repeated `Show` from rolling a new random position while the same
    // animation runs. An exception is only logged, and the object is still placed.
    if (!StartAnimation()) return;
  } catch (const std::exception& error) {
    Log::Error("Effect {} ({}) cannot play \"{}\": {}", row->id, prefabPath, row->animation, error.what());
  }
  ApplyPlacement();
}

bool EffectInstance::StartAnimation() {
  Shared<AnimationState> state;
  std::string animation = row->animation;
  if (const auto skeleton = instance->GetComponent<SkeletonAnimation>()) {
    if (UsesAlternative()) animation = row->altAnimation;
    if (animation.empty() || !skeleton->IsValid() || skeleton->AnimationName() == animation) return false;
    state = skeleton->State();
  } else if (const auto graphic = instance->GetComponent<SkeletonGraphic>()) {
    state = graphic->State();
  }
  if (state) UiUtil::SetSpineAnimationLocalized(*state, 0, animation, Loops());
  return bool(state);
}

void EffectInstance::ApplyPlacement() {
  Transform& transform = instance->GetTransform();
  if (row->randomRotation == 1) transform.SetLocalEulerAngles({0, 0, Random::Range(0.f, 360.f)});

  Vector3 position = PickPosition();
  // Replaces any random rotation set above and flips x with the object: (1.5, 2) becomes (-1.5,
  // 2).
  if ((row->mirrorTarget == MirrorByA && FacesLeft(targetA.Unit())) ||
      (row->mirrorTarget == MirrorByB && FacesLeft(targetB.Unit()))) {
    transform.SetLocalEulerAngles({0, 180, 0});
    position.x = -position.x;
  }
  transform.SetLocalPosition(position);
}

Vector3 EffectInstance::PickPosition() const {
  // One bound other than 0 is enough to make both coordinates random; offset and scale are then
  // ignored.
  if (row->randomXFrom != 0 || row->randomXTo != 0 || row->randomYFrom != 0 || row->randomYTo != 0) {
    return {Random::Range(row->randomXFrom, row->randomXTo), Random::Range(row->randomYFrom, row->randomYTo),
            0};
  }
  return (UsesAlternative() ? ParseOffset(row->altOffsetText) : offset) * row->scale;
}

void EffectInstance::ApplySortingOrders() {
  if (!instance || ContainsText(prefabPath, AssetPath::FixedSortingMarker)) return;
  // The prefab's own orders are read once and kept. With an own order of 3 and an order of 105 the
  // renderer gets 108; reading that back on the next call would give 213.
  if (!renderers) {
    const bool keepsOwnOrders = ContainsText(prefabPath, AssetPath::ParticleEffectMarker);
    renderers = Select(instance->GetComponentsInChildren<Renderer>(true), [&](const Ref<Renderer>& renderer) {
      return SortedRenderer{renderer, keepsOwnOrders ? renderer->SortingOrder() : 0};
    });
  }
  const int order = BaseSortingOrder() + row->sortingOffset;
  for (const auto& [renderer, authoredOrder] : *renderers) {
    if (renderer) renderer->SetSortingOrder(order + authoredOrder);
  }
}

int EffectInstance::BaseSortingOrder() const {
  switch (row->sortingMode) {
    // Target B's cell counts only when A is nothing.
    case OnCell: return (targetA ? targetA : targetB).GridSortingOrder();
    case OverA: return targetA.SortingBase();
    case OverB: return targetB.SortingBase();
    default: return 0;
  }
}

void EffectInstance::AttachToBone() {
  if (!followBone.empty() && instance && owner && owner->view)
    owner->view->AttachToBone(*instance, followBone);
}

// The flag matters while the object is still loading: the callback in `EffectsManager::Spawn` sees
// it and calls this again once `instance` is set.
void EffectInstance::Dismiss() {
  dismissed = true;
  GameBehaviour::DestroyDetached(instance);
}

}  // namespace game
