#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace engine {

class Component;

/// An object's components in the order they were added. Most objects have a transform and one or two more,
/// so room for the first four lies in the list itself; a fifth moves them all to the heap, as a vector would.
class ComponentList {
 public:
  static constexpr size_t kInline = 4;

  ComponentList() = default;
  ComponentList(const ComponentList& other) { *this = other; }
  ComponentList& operator=(const ComponentList& other) {
    if (this == &other) return *this;
    count = 0;
    Reserve(other.count);
    std::copy_n(other.begin(), other.count, begin());
    count = other.count;
    return *this;
  }
  ~ComponentList() = default;

  Component** begin() { return heap ? heap.get() : inlined; }
  Component** end() { return begin() + count; }
  Component* const* begin() const { return heap ? heap.get() : inlined; }
  Component* const* end() const { return begin() + count; }
  size_t size() const { return count; }
  bool empty() const { return count == 0; }
  Component* operator[](size_t index) const { return begin()[index]; }
  operator std::span<Component* const>() const { return {begin(), count}; }

  void push_back(Component* component) {
    if (count == capacity) Reserve(count + 1);
    begin()[count++] = component;
  }
  /// Takes out every entry that is `component`, keeping the others' order; how many went.
  size_t Erase(const Component* component) {
    Component** kept = std::remove(begin(), end(), component);
    const auto removed = static_cast<size_t>(end() - kept);
    count -= static_cast<uint32_t>(removed);
    return removed;
  }
  /// Keeps the first `size` entries, or adds empty ones up to it.
  void resize(size_t size) {
    Reserve(size);
    if (size > count) std::fill(end(), begin() + size, nullptr);
    count = static_cast<uint32_t>(size);
  }

 private:
  void Reserve(size_t wanted) {
    if (wanted <= capacity) return;
    wanted = std::max<size_t>(wanted, capacity * 2);
    auto bigger = std::make_unique_for_overwrite<Component*[]>(wanted);
    std::copy_n(begin(), count, bigger.get());
    heap = std::move(bigger);
    capacity = static_cast<uint32_t>(wanted);
  }

  std::unique_ptr<Component*[]> heap;
  uint32_t count = 0;
  uint32_t capacity = kInline;
  Component* inlined[kInline]{};
};

}  // namespace engine
