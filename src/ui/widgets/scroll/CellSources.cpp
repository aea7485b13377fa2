/*
 * Tells listeners which item a list cell now stands for, and lends the cells out. Both sources
 * pass the cell's object to the event dispatch of `GameRoot`, one with the bare index and the
 * other with the item found at that index. The pool side readies a named pool on every take before
 * it spawns from it.
 */
#include "ui/widgets/scroll/CellSources.h"

#include <fmt/format.h>

#include "base/Collections.h"
#include "base/Describe.h"
#include "core/EventName.h"
#include "core/MessageName.h"
#include "core/root/GameRoot.h"
#include "util/pools/GameObjectPool.h"

namespace game {
namespace {

struct DefaultCellSource {
  Shared<CellDataSource> source = MakeShared<CellIndexEventSource>();
};

}  // namespace

Shared<CellDataSource> CellIndexEventSource::Instance() { return WorldState<DefaultCellSource>().source; }

void CellIndexEventSource::Provide(Transform& cell, int index) {
  GameRoot::DispatchEvent(EventName::ScrollCellIndexBound, {Ref(cell.GetGameObject()), index});
}

void ArrayCellSource::Fill(Transform& cell, int index) const {
  GameRoot::DispatchEvent(EventName::ScrollCellBoundEvent, {Ref(cell.GetGameObject()), At(items, index)});
}

void Describe(TypeBuilder<PrefabCellPool>& type) {
  type.Field("prefabKey", &PrefabCellPool::prefabKey)
      .Field("poolSize", &PrefabCellPool::poolSize)
      .Field("prefab", &PrefabCellPool::prefab);
}

GameObject& PrefabCellPool::Take() {
  GameObjectPool& pools = GameObjectPool::Instance();
  if (prefab) {
    // The prefab's name replaces the key, so the spawn and the error below go by one name in both
    // branches.
    prefabKey = prefab->Name();
    pools.CreatePool(prefabKey, prefab, poolSize, PoolGrowth::Double);
  } else {
    pools.Prewarm(prefabKey, poolSize, PoolGrowth::ByOne);
  }
  const Ref<GameObject> cell = pools.Spawn(prefabKey);
  if (!cell)
    throw StateError(fmt::format("There is no list cell \"{}\": is its prefab preloaded?", prefabKey));
  return *cell;
}

void PrefabCellPool::Return(Transform& cell) const {
  // Sent before the despawn, while the cell is still in use; a cell that does not handle it is no
  // error.
  cell.GetGameObject().SendMessage(MessageName::CellReturned, {}, SendMessageOptions::DontRequireReceiver);
  GameObjectPool::Instance().Despawn(cell.GetGameObject());
}

}  // namespace game
