#pragma once

#include <string>
#include <vector>

#include "core/Game.h"

namespace game {

/// Binds the cells of a `RecyclingScrollView` to their items.
class CellDataSource : public SharedObject {
 public:
  virtual void Provide(Transform& cell, int index) = 0;
};

/// The default source: it fires `ScrollCellIndexBound` with the cell's object and the index.
class CellIndexEventSource : public CellDataSource {
 public:
  static Shared<CellDataSource> Instance();

  void Provide(Transform& cell, int index) override;
};

/// Fires `ScrollCellBoundEvent` with the cell's object and its item.
class ArrayCellSource : public CellDataSource {
 public:
  explicit ArrayCellSource(std::vector<Value> items) : items(std::move(items)) {}

  void Provide(Transform& cell, int index) override { Fill(cell, index); }
  /// Throws for an index that has no item.
  void Fill(Transform& cell, int index) const;

 private:
  std::vector<Value> items;
};

/// Where a list's cells come from: a pool of the shared `GameObjectPool`.
struct PrefabCellPool {
  /// Throws when the prefab is neither given nor in the content cache.
  GameObject& Take();
  void Return(Transform& cell) const;

  /// The name of a preloaded prefab.
  std::string prefabKey;
  int poolSize = 5;
  /// When set, it is used in place of the key.
  Ref<GameObject> prefab;
};

void Describe(TypeBuilder<PrefabCellPool>& type);

}  // namespace game
