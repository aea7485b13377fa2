// What an actor carries: target markers, effects, after-images and assets.

#include "battle/actors/ActorHelpers.h"
#include "battle/actors/UnitActor.h"
#include "battle/effects/EffectsManager.h"
#include "battle/units/FieldObstacle.h"
#include "battle/units/UnitModel.h"
#include "content/ContentTask.h"
#include "core/ObjectNames.h"
#include "core/RowIds.h"
#include "core/assets/AssetLoader.h"
#include "core/ui/UiUtil.h"
#include "data/ConfigTables.h"
#include "data/rows/Rows.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "util/math/ColorUtil.h"

namespace game {

using ConfigTables::GetRow;

bool UnitActor::HasBone(const std::string& bone) const {
  return skeleton && skeleton->GetSkeleton()->FindBone(bone) != nullptr;
}

// Without a skeleton the object stays where it is and follows nothing.
void UnitActor::AttachToBone(GameObject& object, const std::string& bone) {
  if (skeleton) object.GetOrAddComponent<BoneAttachment>().Attach(skeleton, bone);
}

// Target markers. They are hidden by their renderers, so that those on bones keep following.

void UnitActor::LoadMarker() {
  // Kept in the field because OnMarkerLoaded reads the offset and layer from it once the prefab
  // has arrived.
  markerRow = GetRow<EffectRow>(EffectId::TargetMarker);
  LoadAsset(markerRow->prefabPath, effectHolder->GetTransform(), {this, &UnitActor::OnMarkerLoaded});
}

void UnitActor::OnMarkerLoaded(GameObject& marker) {
  // The skeleton may have been set up twice while the first was loading.
  DestroyMarkers();
  targetMarker = marker;
  marker.GetTransform().SetLocalEulerAngles({});
  marker.GetTransform().SetLocalPosition(EffectInstance::ParseOffset(markerRow->offsetText));
  if (markerRow->layerMode == 0) UiUtil::SetLayerRecursive(marker, LayerName::Field);
  // The copies hang on bones, so they need the skeleton as well as the loaded marker they are
  // copied from.
  if (unit->IsLarge() && skeleton) CopyMarkerToParts();
  // Comes last, so the fresh copies are hidden too. A marker shows only after ShowTargetMarker.
  HideMarkers();
}

// Makes one marker for each bone, so parts that share a bone share its marker. The copies sit
// under the actor itself, not under the effect holder.
void UnitActor::CopyMarkerToParts() {
  for (const Shared<FieldObstacle>& part : unit->ListParts()) {
    const std::string& bone = part->row->boneName;
    if (partMarkers.ContainsKey(bone)) continue;
    GameObject& copy = InstantiateUnder(*targetMarker, GetTransform());
    copy.SetName(bone + "Marker");
    copy.GetTransform().SetLocalEulerAngles({});
    partMarkers.Add(bone, copy);
    AttachToBone(copy, bone);
  }
}

// The fields are emptied as their objects are destroyed, so HideMarkers and MarkerOf can't reach a
// dead marker.
void UnitActor::DestroyMarkers() {
  DestroyDetached(std::exchange(targetMarker, nullptr));
  for (const auto& [bone, marker] : std::exchange(partMarkers, {})) DestroyDetached(marker);
}

// Null if the part names no bone or its marker has not been made yet.
Ref<GameObject> UnitActor::MarkerOf(const FieldObstacle& part) const {
  return part.row->boneName.empty() ? nullptr : partMarkers.GetOr(part.row->boneName);
}

// Falls back to the actor's own transform, so the caller has a place to attach to even before the
// markers are loaded.
Transform& UnitActor::GetAttachTransform(const FieldObstacle& part) const {
  const Ref<GameObject> marker = MarkerOf(part);
  return marker ? marker->GetTransform() : GetTransform();
}

// Picks the row first and then the marker object. A small unit has one marker, moved to the row's
// offset; a large one uses the marker of the part on the given cell and shows nothing if no part
// is there.
void UnitActor::ShowTargetMarker(int kind, Cell cell, int selector) {
  markerRow = GetRow<EffectRow>(kind == 1 ? EffectId::Kind1Marker : EffectId::TargetMarker);
  if (!unit->IsLarge()) {
    if (!targetMarker || markerRow->offsetText.empty()) return;
    targetMarker->GetTransform().SetLocalPosition(EffectInstance::ParseOffset(markerRow->offsetText));
    return PlayMarker(*targetMarker);
  }

  const Shared<FieldObstacle> part = unit->GetPartAtCell(cell);
  if (!part) return;
  // For example, with kind 0 and selector 2, an unbroken part whose number is 2 gets the part
  // marker, provided the unit has damageable parts. With selector 3 the same part keeps the plain
  // target marker.
  const bool wouldDamagePart =
      unit->HasDamageableParts() && kind != 1 && !part->IsBroken() && selector == part->row->number;
  if (wouldDamagePart) markerRow = GetRow<EffectRow>(EffectId::PartMarker);
  if (const Ref<GameObject> marker = MarkerOf(*part)) PlayMarker(*marker);
}

// Plays what markerRow holds at the moment, so the row must be chosen before this call.
void UnitActor::PlayMarker(GameObject& marker) {
  marker.GetComponent<Renderer>()->SetEnabled(true);
  PlaySkeletonAnimation(marker, 0, markerRow->animation, markerRow->loop == 1);
  SetChildOrder(marker, markerRow->sortingOffset);
}

// Markers load late, so a missing one is passed over.
void UnitActor::HideMarkers() {
  const auto hide = [](const Ref<GameObject>& marker) {
    if (marker) marker->GetComponent<Renderer>()->SetEnabled(false);
  };
  hide(targetMarker);
  for (const auto& [bone, marker] : partMarkers) hide(marker);
}

// Effects

Shared<EffectInstance> UnitActor::SpawnOwnEffect(int rowId) {
  return SpawnEffect(rowId, effectHolder, unit, unit);
}

// Touches just the effects that a pose loop spawned, which SpawnEventEffect marks with this value.
// Others in the list, such as the shield, stay as they are.
void UnitActor::SetAttachedEffectsActive(bool active) {
  for (const Shared<EffectInstance>& effect : attachedEffects) {
    if (effect->userValue == kPoseEffect) UiUtil::SetActiveIfChanged(effect->instance, active);
  }
}

void UnitActor::ClearEffects() {
  unit->TickTimedStates();
  // The list is taken out before the loop, so the member is already empty while the effects are
  // being dismissed.
  for (const Shared<EffectInstance>& effect : std::exchange(attachedEffects, {})) effect->Dismiss();
}

// Part markers are not under the holder and survive this. DestroyMarkers removes them when the
// next marker arrives.
void UnitActor::ClearAttachments() {
  ClearEffects();
  DestroyChildren(effectHolder);
  // Forgotten with their objects, or they could never be shown again.
  readyAura = statusMark = nullptr;
  targetMarker = nullptr;
}

// Scale and rotation are carried over because the copy gets another parent. It is switched on
// explicitly, since the original may be hidden at the time. Its position is left to the caller.
GameObject& UnitActor::CopySkeleton(GameObject& parent, Color color) const {
  const Transform& original = SkeletonObject().GetTransform();
  GameObject& copy = InstantiateUnder(SkeletonObject(), parent.GetTransform());
  copy.SetName(original.Name());
  copy.GetTransform().SetLocalScale(original.LocalScale());
  copy.GetTransform().SetLocalRotation(original.LocalRotation());
  copy.SetActive(true);
  copy.GetComponent<SkeletonAnimation>()->GetSkeleton()->SetColor(color);
  return copy;
}

void UnitActor::SpawnAfterImage(const std::string& animation, const std::string& hexColour) {
  if (!skeleton || afterImageKeys.empty()) return;
  GameObject& image = CopySkeleton(*effectHolder, ColorUtil::FromHex(hexColour));
  // Set in world space, because the holder and the skeleton have different parents.
  image.GetTransform().SetPosition(SkeletonObject().GetTransform().Position());

  // Built by hand instead of through SpawnOwnEffect, since its object is the copy made above and
  // no prefab has to be loaded.
  const auto effect = MakeShared<EffectInstance>(EffectId::AfterImage, effectHolder, unit, unit);
  effect->instance = image;
  EffectLifetime& lifetime = image.GetOrAddComponent<EffectLifetime>();
  lifetime.Init(effect);
  lifetime.animationName = animation;
  effect->ApplySortingOrders();
}

// Assets

void UnitActor::LoadOnce(const std::string& path) {
  // The map holds finished loads. A second call while the first is still loading asks again, and
  // OnAssetLoaded sorts that out.
  if (!loadedTasks.ContainsKey(path)) Root().GetAssetLoader()->Load(path, {this, &UnitActor::OnAssetLoaded});
}

void UnitActor::OnAssetLoaded(AssetRequest& request) {
  const Shared<ContentTask>& task = request.GetTask();
  // TryAdd succeeds once for a name, so this actor is added as an owner once even if the same
  // asset arrives twice.
  if (!ContentTask::IsNullOrEmpty(task) && loadedTasks.TryAdd(task->Name(), task)) task->AddOwner(this);
}

}  // namespace game
