#pragma once

#include "core/GameBehaviour.h"

namespace game {

/// For developers' scenes: goes straight into a stage with the party of its chapter, and signs in if need be.
/// Load such a scene once the game has started.
class QuickBattleLauncher : public GameBehaviour {
 public:
  static void Describe(TypeBuilder<QuickBattleLauncher>& type);

  int stageId = 0;

 protected:
  void Start() override;
};

}  // namespace game
