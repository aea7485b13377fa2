#pragma once

#include "battle/Battle.h"

namespace game {

/// A skill's offsets, as written for an owner who faces right, and mirrored.
class SkillAreaShape {
 public:
  SkillAreaShape() = default;
  explicit SkillAreaShape(int skillId);

  CellSet firstArea;
  CellSet secondArea;
  CellSet wholeArea;
  CellSet firstAreaMirrored;
  CellSet secondAreaMirrored;
  CellSet wholeAreaMirrored;
  bool isAsymmetric = false;
};

}  // namespace game
