#pragma once

#include <optional>

#include "core/Game.h"

namespace engine {
class Shadow;
}

namespace game {

/// Dims the colour of its object's outline or shadow while the control is greyed out.
class DimState : public Behaviour {
 public:
  /// Every such effect from `root` down, inactive ones included.
  static void SetDimmed(GameObject& root, bool dimmed);

  /// Null when the object has none.
  Ref<Shadow> GetEffect();
  /// Remembers the effect's colour, unless one is remembered already.
  void SaveOnce();
  void Dim();
  void Restore();

 private:
  Ref<Shadow> effect;
  std::optional<Color> savedColor;
};

}  // namespace game
