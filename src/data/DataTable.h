#pragma once

#include <vector>

#include "core/Game.h"

namespace game {

/// A table as an asset. Files know the class by the table's name: `CharacterTable`, `ConstantTable` ...
template <class Row>
class DataTable : public ScriptableObject {
 public:
  static void Describe(TypeBuilder<DataTable>& type);

  std::vector<Shared<Row>> rows;
};

}  // namespace game
