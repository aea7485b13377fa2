#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>

#include "base/Errors.h"
#include "base/Shared.h"

namespace util {

/// A dictionary that fills itself: the first request for a key asks the factory, later ones get that answer.
template <class K, class V>
class MemoCache {
 public:
  explicit MemoCache(std::function<V(const K&)> factory) : factory(std::move(factory)) {}

  /// Throws `NullError` on a miss when there is no factory.
  const V& Get(const K& key) {
    if (const auto found = map.find(key); found != map.end()) return found->second;
    if (!factory) throw base::NullError("The cache has no factory");
    return map.emplace(key, factory(key)).first->second;
  }
  void Clear() { map.clear(); }
  bool Remove(const K& key) { return map.erase(key) > 0; }

 private:
  std::unordered_map<K, V> map;
  std::function<V(const K&)> factory;
};

/// A dictionary key that does not keep its object alive and compares by the object's identity. Once the
/// object is gone the key equals no key, not even itself.
template <class T>
class WeakKey {
 public:
  /// Throws `NullError` for a null target.
  explicit WeakKey(const std::shared_ptr<T>& target)
      : target(target), hash(std::hash<const T*>()(target.get())) {
    if (!target) throw base::NullError("A weak key needs an object");
  }
  explicit WeakKey(const base::Shared<T>& target) : WeakKey(target.Pointer()) {}

  bool IsAlive() const { return !target.expired(); }
  /// Null once the object is gone.
  std::shared_ptr<T> Target() const { return target.lock(); }
  size_t GetHashCode() const { return hash; }

  friend bool operator==(const WeakKey& a, const WeakKey& b) {
    if (a.hash != b.hash) return false;
    const std::shared_ptr<T> first = a.Target();
    const std::shared_ptr<T> second = b.Target();
    return first && second && first == second;
  }

 private:
  std::weak_ptr<T> target;
  size_t hash;
};

}  // namespace util

template <class T>
struct std::hash<util::WeakKey<T>> {
  size_t operator()(const util::WeakKey<T>& key) const noexcept { return key.GetHashCode(); }
};
