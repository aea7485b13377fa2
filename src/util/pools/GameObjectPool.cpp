/*
 * Keeps instances of prefabs ready under string keys and hands them out again instead of making
 * new ones. Spawn finds the pool of a key and takes the top of its stack; Despawn finds the way
 * back through the PooledObject marker, which holds the key. New instances are cloned from the one
 * on top of the stack, so a pool needs one waiting instance to grow. The count of instances in use
 * decides whether a pool may be destroyed.
 */
#include "util/pools/GameObjectPool.h"

#include <algorithm>
#include <utility>

#include "base/Describe.h"
#include "engine/assets/Instantiate.h"

namespace util {
namespace {

void DetachAndDestroy(GameObject& object) {
  // Detach first, so that the parent's child count drops in this frame.
  object.GetTransform().SetParent(nullptr);
  Destroy(object);
}

}  // namespace

void PooledObject::Describe(TypeBuilder<PooledObject>& type) {
  type.Base<Behaviour>().Field("key", &PooledObject::key).Field("inPool", &PooledObject::inPool);
}

void PooledObject::OnDestroy() {
  // A waiting instance is not counted as in use, so only the loss of one that is out is reported.
  if (!inPool) GameObjectPool::Instance().NotifyDestroyed(this);
}

GameObjectPoolEntry::GameObjectPoolEntry(std::string poolKey, Ref<GameObject> prefab, Transform& root,
                                         int count, PoolGrowth growth)
    : growth(growth), key(std::move(poolKey)) {
  // Without a prefab the entry has no holder and an empty stack, so Take answers null.
  if (!prefab) return;
  holder = GameObject::Create(key + kPoolNameSuffix, root);
  PooledObject& first = Instantiate(prefab).GetOrAddComponent<PooledObject>();
  first.key = key;
  // Must come before Grow, which clones the top of the stack.
  Stack(first);
  // These come on top of the first: a count of 5 leaves 6 waiting, and a count of 0 leaves 2.
  Grow(std::max(count, 1));
}

Ref<GameObject> GameObjectPoolEntry::Take(bool activate) {
  if (stack.size() <= 1) {
    // A pool that may not grow keeps its last instance back and answers null.
    if (stack.empty() || (growth != PoolGrowth::ByOne && growth != PoolGrowth::Double)) return nullptr;
    // Grows while one instance is left to clone. When doubling with 7 out and 1 waiting, 8 more
    // are made.
    Grow(growth == PoolGrowth::ByOne ? 1 : std::max(outCount, 0) + WaitingCount());
  }
  const Ref<PooledObject> instance = stack.back();
  stack.pop_back();
  // An instance destroyed while it waited leaves a null reference, which is dropped without being
  // counted as out.
  if (!instance) return nullptr;

  ++outCount;
  // Cleared before activation, so that an instance destroyed by its own start-up code is reported
  // as lost.
  instance->inPool = false;
  GameObject& object = instance->GetGameObject();
  if (activate) object.SetActive(true);
  return object;
}

void GameObjectPoolEntry::GiveBack(PooledObject& instance) {
  --outCount;
  if (!instance.inPool) Stack(instance);
}

bool GameObjectPoolEntry::DestroyIfIdle() {
  if (!holder) return true;
  if (outCount > 0) return false;
  // The stack is emptied before anything is destroyed. These instances still have inPool set, so
  // their OnDestroy reports nothing.
  for (const auto& instance : std::exchange(stack, {})) {
    if (instance) Destroy(instance->GetGameObject());
  }
  Destroy(holder);
  return true;
}

void GameObjectPoolEntry::Grow(int count) {
  // Clones are not given a key here, unlike the first instance. Growth stops early when the top is
  // missing or destroyed.
  for (int i = 0; i < count && !stack.empty() && stack.back(); ++i) Stack(Instantiate(*stack.back()));
}

void GameObjectPoolEntry::Stack(PooledObject& instance) {
  GameObject& object = instance.GetGameObject();
  // Set before the holder is tested, so that an object destroyed on the next line is not reported
  // as lost.
  instance.inPool = true;
  if (!holder) return DetachAndDestroy(object);

  object.SetActive(false);
  // Undoes any name given while the object was out.
  object.SetName(key);
  for (const auto& listener : object.GetComponentsInChildren<PoolListener>(true)) listener->ReleaseForPool();
  stack.emplace_back(instance);
  object.GetTransform().SetParent(holder->GetTransform(), false);
}

void GameObjectPool::CreatePool(const std::string& key, Ref<GameObject> prefab, int count,
                                PoolGrowth growth) {
  // An existing pool stays as it is, and the other arguments are then ignored.
  if (!HasPool(key)) pools.Set(key, MakeShared<GameObjectPoolEntry>(key, prefab, Root(), count, growth));
}

void GameObjectPool::Prewarm(const std::string& key, int count, PoolGrowth growth) {
  if (HasPool(key)) return;
  const CachedPrefab cached = findCachedPrefab(key);
  if (!cached.prefab) return;
  CreatePool(key, cached.prefab, count, growth);
  // The holder exists, because the prefab was found not to be null.
  cached.bindToHolder(*FindPool(key)->Holder());
}

void GameObjectPool::DestroyPool(std::string_view key) {
  // A pool with instances still out refuses, and keeps its key so that they can return.
  if (const auto pool = FindPool(key); pool && pool->DestroyIfIdle()) pools.Remove(key);
}

Ref<GameObject> GameObjectPool::Spawn(const std::string& key, bool activate, int prewarmCount) {
  // Matters only while the key has no pool; later calls do not add instances.
  if (prewarmCount > 0) Prewarm(key, prewarmCount, PoolGrowth::ByOne);
  const auto pool = FindPool(key);
  return pool ? pool->Take(activate) : nullptr;
}

void GameObjectPool::Despawn(Ref<GameObject> object) {
  if (!object) return;
  const auto marker = object->GetComponent<PooledObject>();
  // An object without a marker, or whose pool is gone, is destroyed instead.
  if (const auto pool = marker ? FindPool(marker->key) : nullptr) {
    pool->GiveBack(*marker);
  } else {
    DetachAndDestroy(*object);
  }
}

void GameObjectPool::DespawnDetached(Ref<Transform> transform) {
  if (!transform) return;
  transform->GetGameObject().SetActive(false);
  transform->SetParent(nullptr, false);
  Despawn(transform->GetGameObject());
}

// False means that no pool has the marker's key; a null marker counts as handled.
bool GameObjectPool::NotifyDestroyed(Ref<PooledObject> marker) {
  if (!marker) return true;
  const auto pool = FindPool(marker->key);
  if (pool) pool->CountAsLost();
  return bool(pool);
}

Transform& GameObjectPool::Root() {
  // Made on first need and kept across scene loads, so the pools below it outlast a scene.
  if (!root) {
    root = GameObject::Create("GameObjectPools");
    DontDestroyOnLoad(*root);
  }
  return root->GetTransform();
}

}  // namespace util
