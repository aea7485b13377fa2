#pragma once

#include "core/Game.h"

namespace game {

/// Hides its whole tree for a while. Prefabs bind `Hide` to a click or a message.
class ReactivateAfterDelay : public Behaviour {
 public:
  static void Describe(TypeBuilder<ReactivateAfterDelay>& type);

  float delay = 1;  ///< Seconds.

  void Hide();
  void Show();
};

}  // namespace game
