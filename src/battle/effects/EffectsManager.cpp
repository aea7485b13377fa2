/*
 * Loads an effect's object, sets it up in a fixed order and destroys it when its time is over.
 * `Spawn` hands the loaded object to `Place`, which gives it an `EffectLifetime` and calls
 * `onLoaded` last. That component shares ownership of the effect and ends the object by its
 * animation, a delay or the battle's clock. Destroying the object is what calls `onFinished`.
 */
#include "battle/effects/EffectsManager.h"

#include "base/Describe.h"
#include "base/Text.h"
#include "battle/GameplayModel.h"
#include "core/AssetPath.h"
#include "core/ObjectNames.h"
#include "core/ui/UiUtil.h"
#include "core/ui/UiUtilSkeletons.h"
#include "data/rows/Rows.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace game {
namespace {

// Any other value leaves the object on the layer it came with.
enum LayerMode { FieldLayer = 0, AlternateLayer = 1 };

// Turns the object square to its parent, or cancels the parent's x angle where the row asks for
// it: 30 becomes -30. The scale is set either way.
void Orient(Transform& transform, const EffectRow& row) {
  if (row.followParentRotation == 0) {
    transform.SetLocalEulerAngles({});
  } else if (const Ref<Transform> parent = transform.Parent()) {
    const Vector3 angles = parent->LocalEulerAngles();
    transform.SetLocalEulerAngles({-angles.x, angles.y, angles.z});
  }
  transform.SetLocalScale(Vector3::One() * row.scale);
}

// The marker in the prefab path takes precedence over the row's layer mode.
void PutOnLayer(const EffectInstance& effect) {
  if (ContainsText(effect.prefabPath, AssetPath::UiLayerMarker)) {
    GameBehaviour::SetLayerByName(*effect.instance, LayerName::Ui);
  } else if (effect.row->layerMode == FieldLayer) {
    UiUtil::SetLayerRecursive(*effect.instance, LayerName::Field);
  } else if (effect.row->layerMode == AlternateLayer) {
    UiUtil::SetLayerRecursive(*effect.instance, LayerName::EffectAlternate);
  }
}

}  // namespace

void EffectsManager::Describe(TypeBuilder<EffectsManager>& type) { type.Base<GameBehaviour>(); }

// An effect without a row is dropped silently, and neither callback is called.
void EffectsManager::Spawn(const Shared<EffectInstance>& effect) {
  if (!effect->row) return;
  if (effect->instance) return Place(effect);

  // Capturing the shared pointer keeps the effect alive until its object arrives, even if the
  // caller has let go of it.
  const auto onLoaded = [effect](GameObject& loaded) {
    effect->instance = loaded;
    effect->IsDismissed() ? effect->Dismiss() : Place(effect);
  };
  LoadAsset(effect->prefabPath, effect->parent ? &effect->parent->GetTransform() : nullptr, {this, onLoaded});
}

// `Orient` must precede `Show`, whose random or mirrored rotation it would otherwise overwrite.
// `onLoaded` comes last, so that callers find the object complete and can adjust it.
void EffectsManager::Place(const Shared<EffectInstance>& effect) {
  Orient(effect->instance->GetTransform(), *effect->row);
  effect->instance->GetOrAddComponent<EffectLifetime>().Init(effect);
  effect->Show();
  effect->ApplySortingOrders();
  effect->AttachToBone();
  PutOnLayer(*effect);
  effect->InvokeLoaded();
}

Shared<EffectInstance> SpawnEffect(int rowId, Ref<GameObject> parent, EffectTarget targetA,
                                   EffectTarget targetB, Callback<EffectInstance&> onLoaded) {
  // The effect may be returned before its object has loaded, so `instance` can still be null.
  const auto effect = MakeShared<EffectInstance>(rowId, parent, targetA, targetB, std::move(onLoaded));
  GameRoot::Instance().GetEffectsManager()->Spawn(effect);
  return effect;
}

void EffectLifetime::Describe(TypeBuilder<EffectLifetime>& type) { type.Base<GameBehaviour>(); }

void EffectLifetime::Init(Shared<EffectInstance> shown) {
  effect = std::move(shown);
  lifetime = effect->lifetime;
  delay = effect->row->oneShotDelay;
}

void EffectLifetime::Start() {
  startTime = GameplayModel::Instance().clock;
  if (lifetime > 0) AddEventListener(EventName::GameplayClock, {this, &EffectLifetime::OnClockAdvanced});

  // Stays null unless the effect is one-shot and has a skeleton; only then can `animationName`
  // replace the row's animation.
  Shared<AnimationState> state;
  if (effect->IsOneShot()) {
    if (const auto skeleton = GetComponent<SkeletonAnimation>()) state = skeleton->State();
    if (state) {
      // With a skeleton the end of the animation ends the effect; without one the row's delay
      // does.
      state->complete.Add({this, &EffectLifetime::End});
    } else {
      StartDelayed({this, &EffectLifetime::End}, delay);
    }
  }

  if (state && !animationName.empty()) {
    UiUtil::SetSpineAnimationLocalized(*state, 0, animationName, true);
  } else {
    effect->Show();
  }
}

// Started at clock 12 with a lifetime of 3, the effect ends once the clock reads 15 or more.
void EffectLifetime::OnClockAdvanced() {
  if (GameplayModel::Instance().clock >= effect->lifetime + startTime) End();
}

void EffectLifetime::Replay() {
  if (effect->instance && effect->Loops()) effect->Show();
}

void EffectLifetime::EndIfTimed() {
  if (lifetime != 0) End();
}

// Runs however the object came to be destroyed, so `onFinished` is called after a dismissal too
// unless `SuppressFinish` came first.
void EffectLifetime::OnDestroy() {
  Close();
  if (effect && !finishSuppressed) effect->InvokeFinished();
}

}  // namespace game
