#pragma once

#include <utility>
#include <vector>

namespace game {

/// The opening battles, of which `GameRoot::battleCounter` picks the current one.
class IndexedPairTable {
 public:
  /// Throws when `ConstantId::OpeningBattles` is missing or malformed.
  IndexedPairTable();

  /// False once all are fought; the getters then throw `RangeError`.
  bool HasIndex() const;
  /// The stage.
  int GetFirst() const;
  /// The constant that holds its squad.
  int GetSecond() const;

 private:
  std::vector<std::pair<int, int>> pairs;
};

}  // namespace game
