/*
 * Lists the world's pool groups by name and tells waiting handlers when a group of their name
 * arrives. A group enters the list from its own `Awake` through `AddPool`, which then calls the
 * handlers, and leaves it through `RemovePool` or one of the destroying functions. Lookups drop no
 * suffix, so they need the name as it is listed.
 */
#include "util/pools/PoolDirectory.h"

#include <utility>

#include "base/ScopeGuard.h"
#include "base/Text.h"
#include "util/pools/GameObjectPool.h"
#include "util/pools/PoolGroup.h"

namespace util::PoolDirectory {
namespace {

struct Directory {
  // An entry stays when its last handler goes, so a later removal under that name does not throw.
  OrderedMap<std::string, Event<PoolGroup&>> createdHandlers;
  OrderedMap<std::string, Ref<PoolGroup>> pools;
};

Directory& State() { return WorldState<Directory>(); }

std::string WithoutSuffix(std::string_view name) { return Replace(name, kPoolNameSuffix, ""); }

std::string OwnerOf(const Callback<PoolGroup&>& handler) {
  const Tracked* owner = handler.GetOwner().Target();
  return owner ? owner->ToString() : "A function";
}

}  // namespace

// "Coins" makes an object "CoinsPool", whose group strips the suffix again in `Awake` and is
// listed as "Coins".
PoolGroup& CreatePool(const std::string& name) {
  return GameObject::Create(name + kPoolNameSuffix).AddComponent<PoolGroup>();
}

Ref<PoolGroup> CreatePool(const std::string& name, GameObject& owner) {
  if (!NameIsFree(name)) return nullptr;

  // The group wakes inside the call that adds it, and takes its name from its object.
  const ScopeGuard restoreName([&owner, ownName = owner.Name()] { owner.SetName(ownName); });
  owner.SetName(name);
  PoolGroup& pool = owner.AddComponent<PoolGroup>();
  // On an inactive object it wakes later, when the name is no longer there to take.
  if (pool.poolName.empty()) pool.poolName = WithoutSuffix(name);
  return pool;
}

bool NameIsFree(const std::string& name) {
  const std::string shortened = WithoutSuffix(name);
  if (shortened != name) Log::Warning("The pool name {} is shortened to {}", name, shortened);
  if (!HasPool(shortened)) return true;
  Log::Info("The pool name {} is taken", shortened);
  return false;
}

void AddPool(PoolGroup& pool) {
  // The group that came first keeps the name. The second one stays unlisted, and no handler hears
  // of it.
  if (!State().pools.TryAdd(pool.poolName, pool))
    return Log::Error("There is a pool {} already", pool.poolName);
  Log::Info("Pool {} is added", pool.poolName);
  State().createdHandlers.GetOr(pool.poolName).Invoke(pool);
}

bool RemovePool(const PoolGroup& pool) {
  // Matches the group itself, not its name: `poolName` is public and may have changed since the
  // group was listed.
  if (State().pools.RemoveIf([&](const auto&, const auto& listed) { return listed == pool; }) > 0)
    return true;
  Log::Error("Pool {} cannot be removed: it is not listed", pool.poolName);
  return false;
}

bool DestroyPool(std::string_view name) {
  const auto pool = TryGetPool(name);
  if (!pool) {
    Log::Error("Pool {} cannot be destroyed: it is not listed", name);
    return false;
  }
  Destroy(pool->GetGameObject());
  return State().pools.Remove(name);
}

void DestroyAll() {
  // The list is emptied first, so a group's `OnDestroy` finds itself unlisted and leaves the map
  // alone.
  for (const auto& pool : std::exchange(State().pools, {}).Values()) {
    Log::Info("Destroying the pool on {}", pool->Name());
    Destroy(pool->GetGameObject());
  }
}

// A group that is listed already does not trigger the handler, so a caller that may come late must
// also ask `TryGetPool`.
void AddCreatedHandler(std::string_view name, Callback<PoolGroup&> handler) {
  if (!State().createdHandlers.ContainsKey(name)) Log::Info("{} waits for pool {}", OwnerOf(handler), name);
  State().createdHandlers.GetOrAdd(name) += std::move(handler);
}

void RemoveCreatedHandler(std::string_view name, const Callback<PoolGroup&>& handler) {
  State().createdHandlers.Get(name) -= handler;
  Log::Info("{} no longer waits for pool {}", OwnerOf(handler), name);
}

// This is the live map: adding or removing a group changes it under a loop.
const OrderedMap<std::string, Ref<PoolGroup>>& Pools() { return State().pools; }
bool HasPool(std::string_view name) { return Pools().ContainsKey(name); }
bool ContainsPool(const PoolGroup& pool) { return Contains(Pools().Values(), pool); }
Ref<PoolGroup> TryGetPool(std::string_view name) { return Pools().GetOr(name); }

PoolGroup& GetPool(std::string_view name) {
  if (!HasPool(name)) throw RangeError(fmt::format("There is no pool {} among {}", name, ToString()));
  return *TryGetPool(name);
}

std::string ToString() { return "[" + Join(", ", Pools().Keys()) + "]"; }

}  // namespace util::PoolDirectory
