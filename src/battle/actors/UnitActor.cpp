// An actor's life, from its prefab to its skeleton, and its colours.

#include "battle/actors/UnitActor.h"

#include "base/Describe.h"
#include "battle/BattleAssets.h"
#include "battle/GameplayModel.h"
#include "battle/controller/BattleController.h"
#include "battle/effects/EffectsManager.h"
#include "battle/units/UnitModel.h"
#include "content/ContentTask.h"
#include "core/ObjectNames.h"
#include "core/settings/GameSettingsAsset.h"
#include "core/ui/UiUtil.h"
#include "data/rows/Rows.h"
#include "engine/motion/Tweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "util/math/ColorUtil.h"

namespace game {
namespace {

/// An actor stands square to the camera, which looks down at this angle.
constexpr float kCameraPitch = 42;
constexpr float kBlinkAlpha = 0.2f;
constexpr float kBlinkSeconds = 0.5f;

}  // namespace

void UnitActor::Describe(TypeBuilder<UnitActor>& type) { type.Base<GameBehaviour>(); }

void UnitActor::Awake() {
  spinIndicator = FindChildByName("SpinIndicator");
  skeletonParent = FindChildByName("SkeletonParent");
  effectHolder = FindChildByName("EffectHolder");
  ghostHolder = FindChildByName("GhostHolder");
  baseHolder = FindChildByName("BaseHolder");
  emblem = FindChildByName("Emblem");
  readyMarker = FindOwnChildComponent<SpriteRenderer>("ReadyMarker");
  UiUtil::LoadSpriteIntoRenderer(readyMarker, readyMarker->Name());
}

// The unit must be set by now, as the name, the base and the model all come from it.
void UnitActor::Start() {
  SetName("Unit_" + unit->look->modelName);
  GetTransform().SetEulerAngles({kCameraPitch, 0, 0});
  unit->view = this;
  AddEventListener(EventName::CellPassabilityChanged, {this, &UnitActor::OnCellChanged});
  // Loads apart from the skeleton, and either may finish first; IsGone asks for both.
  LoadAsset(unit->IsRowKind2Or3() ? AssetPath::BossBasePrefab : AssetPath::UnitBasePrefab,
            baseHolder->GetTransform(), {this, [this] { baseLoaded = true; }});
  if (unit->modelPath.empty()) {
    unit->SetAppearance(unit->character->id, nullptr);
  } else {
    ReloadSkeleton();
  }
}

void UnitActor::ReloadSkeleton() {
  // Stays false until OnSkeletonReady has run through, so IsShown is false during the whole
  // reload.
  ready = false;
  Battle().OnUnitActorLoading(unit->GetSerial());
  DestroyMarkers();
  // The same model needs no new load, but still goes through the whole setup. The check for an
  // empty path matters before the first load, when two empty paths would match with no skeleton
  // there.
  if (!loadedSkeletonPath.empty() && loadedSkeletonPath == unit->modelPath) return OnSkeletonReady();
  LoadAsset(unit->modelPath, skeletonParent->GetTransform(), {this, &UnitActor::OnSkeletonLoaded});
}

void UnitActor::OnSkeletonLoaded(GameObject& loaded) {
  // Taken before the old skeleton is destroyed, since listeners know it by this id.
  const int previousId = skeleton.InstanceId();
  if (skeleton) DestroyDetached(SkeletonObject());
  SetAttachedEffectsActive(false);

  loadedSkeletonPath = unit->modelPath;
  loaded.SetLayer(GetGameObject().Layer());
  loaded.SetName(fmt::format("{}-{}-{}", loadedSkeletonPath, unit->character->id, unit->equipment->id));
  loaded.SetActive(true);
  skeleton = loaded.GetComponent<SkeletonAnimation>();
  skeleton->State()->complete.Add({this, &UnitActor::OnAnimationComplete});
  skeleton->State()->event.Add({this, &UnitActor::OnAnimationEvent});
  IndexAnimationEvents();
  // The new skeleton is scaled, turned and playing before the events below tell others to attach
  // to it.
  OnSkeletonReady();

  // An id of 0 means that there was no skeleton before. It is also what a detached BoneAttachment
  // holds, so sending it would match each of those.
  if (previousId != 0) DispatchEvent(EventName::RendererSwapped, {previousId, skeleton});
  if (unit->IsLarge()) StartPartSequence({});
  // Such a unit goes to the marked layer with all its parts and is not announced as loaded.
  if (unit->character->unitKind == UnitKind::Unseen) {
    SetDescendantsLayer(false);
  } else {
    DispatchEvent(EventName::UnitActorLoaded, {unit});
  }
}

void UnitActor::OnSkeletonReady() {
  BindBars();
  SkeletonObject().GetTransform().SetLocalScale({ModelScale(), ModelScale(), 1});
  UiUtil::SetActiveIfChanged(emblem, unit->look->emblemText.empty());
  ApplyFacing();
  PlayFirstAnimation();
  unit->actorReady();
  ReturnToCell(false);
  unit->ReattachAll();
  Battle().OnUnitActorReady(*this);
  // Usually missing here after ReloadSkeleton, which destroys the markers first.
  if (!targetMarker) LoadMarker();
  // Set last, so that whatever the calls above set off still finds the actor not shown.
  ready = true;
}

void UnitActor::Close() {
  // The unit may already have another actor as its view, which must stay.
  if (unit && unit->view == this) unit->view = nullptr;
  const Ref<GameObject> root = Root().GetRootObject();
  // When the loader or the root object is gone or switched off, the tasks are left as they are.
  if (Root().GetAssetLoader() && root && root->ActiveSelf()) {
    // The map is emptied before the loop, so a second Close, such as the one from OnDestroy, gives
    // up nothing twice.
    for (const auto& [path, task] : std::exchange(loadedTasks, {})) task->RemoveOwner(this);
  }
  GameBehaviour::Close();
}

void UnitActor::OnDestroy() {
  // With no new renderer in the event, objects attached to this skeleton detach themselves.
  if (skeleton.IsSet()) DispatchEvent(EventName::RendererSwapped, {skeleton.InstanceId(), nullptr});
  Close();
}

GameObject& UnitActor::SkeletonObject() const { return skeleton->GetGameObject(); }

bool UnitActor::IsSkeletonObject(const GameObject& object) const {
  return skeleton && &SkeletonObject() == &object;
}

bool UnitActor::IsShown() const { return ready && skeleton && SkeletonObject().ActiveInHierarchy(); }

// Also true while the skeleton or the base is still loading, not only after the end.
bool UnitActor::IsGone() const { return !skeleton || !baseLoaded; }

int UnitActor::GetSide() const { return unit->GetSide(); }

bool UnitActor::IsOwnPhase() const { return GetSide() == GameplayModel::Instance().GetPhase(); }

// A scale of 0 or less counts as not set.
float UnitActor::ModelScale() const { return unit->look->modelScale > 0 ? unit->look->modelScale : 1; }

void UnitActor::ApplyFacing() {
  // Turned by half a circle about the upright axis, so the scale from OnSkeletonReady stays as it
  // is.
  if (skeleton)
    SkeletonObject().GetTransform().SetLocalEulerAngles({0, unit->IsFacingDefault() ? 0.f : 180.f, 0});
  // Inactive effects are included, and this runs even without a skeleton.
  for (const auto& effect : effectHolder->GetComponentsInChildren<EffectLifetime>(true)) effect->Replay();
}

void UnitActor::RefreshReadyMarker(bool show) {
  const bool isPlayersToMove =
      GetSide() == Side::Player && !Root().IsControllerViewEnabled(Side::Player) && IsOwnPhase();
  UiUtil::SetActiveIfChanged(readyMarker->GetGameObject(), show && isPlayersToMove);
  // The blink starts once, the first time that the player is to move, even if `show` is false
  // then. It loops for good, so later calls only switch the object on and off.
  if (isPlayersToMove && std::exchange(blinkPending, false)) {
    readyMarker->SetColor(Color::White());
    Tweens::Fade(*readyMarker, kBlinkAlpha, kBlinkSeconds).SetLoops(Tween::kForever, LoopMode::Yoyo);
  }
}

void UnitActor::SetTint(float red, float green, float blue) {
  // Needs a loaded skeleton, unlike SetDimmed. The alpha is carried over, so a tint does not undo
  // a fade.
  const Shared<Skeleton> figure = skeleton->GetSkeleton();
  figure->SetColor({red, green, blue, figure->Alpha()});
}

void UnitActor::SetAlpha(float alpha) { skeleton->GetSkeleton()->SetAlpha(alpha); }

void UnitActor::SetDimmed(bool dimmed) {
  if (!skeleton) return;
  const Shared<Skeleton> figure = skeleton->GetSkeleton();
  if (dimmed) {
    // Saved only on the first dimming, and the shade is taken from the saved colour, so dimming
    // twice is no darker than once.
    if (!undimmedColor) undimmedColor = figure->GetColor();
    figure->SetColor(ColorUtil::SubtractFromRgb(*undimmedColor, GameSettingsAsset::Instance().shadeFactor));
  } else if (undimmedColor) {
    // Emptying the saved colour lets the next dimming save afresh; undimming twice does nothing
    // more.
    figure->SetColor(*std::exchange(undimmedColor, std::nullopt));
  }
}

void UnitActor::SetDescendantsLayer(bool visible) {
  // Inactive parts are included, so that none turns up on the wrong layer when switched on later.
  for (const Ref<Transform>& part : GetComponentsInChildren<Transform>(true)) {
    visible ? RestoreLayer(part->GetGameObject()) : SetLayerByName(part->GetGameObject(), LayerName::Marked);
  }
}

}  // namespace game
