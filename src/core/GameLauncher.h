#pragma once

#include "core/GameBehaviour.h"

namespace game {

/// The one component of the first scene: it takes the game from there to the main scene.
class GameLauncher : public GameBehaviour {
 public:
  static void Describe(TypeBuilder<GameLauncher>& type);

 protected:
  void Awake() override;
  void Start() override;

 private:
  Routine StartRoutine();
  static void OnRootReady();
};

}  // namespace game
