#pragma once

#include "battle/effects/EffectInstance.h"
#include "core/GameBehaviour.h"

namespace game {

/// Loads and places visual effects. It sits on the root object: `GameRoot::GetEffectsManager`.
class EffectsManager : public GameBehaviour {
 public:
  static void Describe(TypeBuilder<EffectsManager>& type);

  /// An effect whose object exists already is only placed again.
  void Spawn(const Shared<EffectInstance>& effect);

 private:
  static void Place(const Shared<EffectInstance>& effect);
};

/// Makes an effect and spawns it, where nothing needs setting in between.
Shared<EffectInstance> SpawnEffect(int rowId, Ref<GameObject> parent, EffectTarget targetA = {},
                                   EffectTarget targetB = {}, Callback<EffectInstance&> onLoaded = {});

/// Sits on an effect's object, and destroys it when its animation, its delay or its turns are over.
class EffectLifetime : public GameBehaviour {
 public:
  static void Describe(TypeBuilder<EffectLifetime>& type);

  void Init(Shared<EffectInstance> shown);
  /// Shows a looping effect anew, as after its owner has turned round.
  void Replay();
  /// Destroys an effect that has a lifetime.
  void EndIfTimed();
  /// Its `onFinished` will not be called.
  void SuppressFinish() { finishSuppressed = true; }

  Shared<EffectInstance> effect;
  /// For a one-shot effect to play in place of its row's.
  std::string animationName;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnClockAdvanced();
  void End() { DestroyDetached(GetGameObject()); }

  float startTime = 0;
  float lifetime = 0;
  float delay = 0;
  bool finishSuppressed = false;
};

}  // namespace game
