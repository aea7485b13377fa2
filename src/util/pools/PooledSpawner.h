#pragma once

#include <utility>
#include <vector>

#include "base/Collections.h"
#include "util/Util.h"

namespace util {

class PoolGroup;

/// A row of copies of one prefab under its own transform, such as stars or slots, whose number changes. It
/// must have woken before it is used. The typed members hand their functions a `Ref<T>`, which is null for an
/// instance that lacks the component.
class PooledSpawner : public Behaviour {
 public:
  static void Describe(TypeBuilder<PooledSpawner>& type);

  Ref<GameObject> prefab;
  int preloadCount = 4;

  int Count() const { return base::Count(instances); }
  /// Adds and takes at the end only, so the other instances keep their indexes.
  void SetCount(int count);
  /// Null past the end.
  Ref<GameObject> GetAt(int index) const { return index < Count() ? At(instances, index) : nullptr; }

  /// These change the list, but not the order of the children.
  void Move(int from, int to);
  void Swap(int a, int b) { std::swap(At(instances, a), At(instances, b)); }

  /// An instance that is not listed.
  GameObject& SpawnLoose();
  /// Leaves the list as it is.
  void Despawn(Ref<GameObject> instance);
  void DespawnAt(int index);
  void DespawnAll();
  /// Forgets the instances without giving them back.
  void ClearList() { instances.clear(); }

  /// Appends an instance, unturned and at scale 1.
  template <class T>
  T& Spawn() {
    GameObject& instance = SpawnLoose();
    T& component = instance.GetOrAddComponent<T>();
    Append(instance);
    instance.GetTransform().SetLocalRotation({});
    return component;
  }

  /// Past the end it appends one instance, so asking for 0, 1, 2 and so on grows the list as needed.
  template <class T>
  T& GetComponentAt(int index) {
    const Ref<GameObject> instance = GetAt(index);
    return instance ? instance->GetOrAddComponent<T>() : Spawn<T>();
  }

  /// Null past the end.
  template <class T>
  Ref<T> PeekComponentAt(int index) const {
    return ComponentOf<T>(GetAt(index));
  }

  /// -1 when none matches.
  template <class T, class Match>
  int FindIndex(Match match) const {
    for (int i = 0; i < Count(); ++i) {
      if (match(PeekComponentAt<T>(i))) return i;
    }
    return -1;
  }

  template <class T, class Match>
  Ref<T> FindFirst(Match match) const {
    const int index = FindIndex<T>(match);
    return index < 0 ? nullptr : PeekComponentAt<T>(index);
  }

  template <class T, class Match>
  Ref<T> FindLast(Match match) const {
    for (int i = Count() - 1; i >= 0; --i) {
      if (const Ref<T> component = PeekComponentAt<T>(i); match(component)) return component;
    }
    return nullptr;
  }

  template <class T, class Action>
  void ForEach(Action action) const {
    for (int i = 0; i < Count(); ++i) action(PeekComponentAt<T>(i));
  }

  /// Despawns the matching instances, and counts them.
  template <class T, class Match>
  int RemoveAll(Match match) {
    int removed = 0;
    for (int i = 0; i < Count(); ++i) {
      if (!match(PeekComponentAt<T>(i))) continue;
      DespawnAt(i--);
      ++removed;
    }
    return removed;
  }

  /// Logs an error when none matches.
  template <class T, class Match>
  void RemoveFirst(Match match) {
    const int index = FindIndex<T>(match);
    index >= 0 ? DespawnAt(index) : Log::Error("{} has no matching instance to remove", Name());
  }

  /// `order` is as for `StableSort`.
  template <class T, class Order>
  void Sort(Order order) {
    StableSort(instances,
               [&](const auto& a, const auto& b) { return order(ComponentOf<T>(a), ComponentOf<T>(b)); });
  }

 protected:
  void Awake() override;

 private:
  template <class T>
  static Ref<T> ComponentOf(const Ref<GameObject>& instance) {
    return instance ? instance->GetComponent<T>() : nullptr;
  }

  void Append(GameObject& instance);

  Ref<PoolGroup> pool;
  std::vector<Ref<GameObject>> instances;
};

}  // namespace util
