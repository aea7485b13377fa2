#pragma once

#include <memory>
#include <vector>

#include "graph/Framework.h"

namespace graph {

/// One element of a graph, with what lies in it: graph, nodes, connections, tasks, parameters.
class ElementTreeItem {
 public:
  using Owned = std::unique_ptr<ElementTreeItem>;

  explicit ElementTreeItem(Ref<Tracked> reference) : reference(reference) {}

  Ref<Tracked> Reference() const { return reference; }
  const ElementTreeItem* Parent() const { return parent; }
  const std::vector<Owned>& Children() const { return children; }

  ElementTreeItem& AddChild(Owned child) {
    child->parent = this;
    return *children.emplace_back(std::move(child));
  }

  void RemoveChild(const ElementTreeItem& child) {
    std::erase_if(children, [&](const Owned& own) { return own.get() == &child; });
  }

  /// The item for that element, here or below; depth first.
  const ElementTreeItem* Find(const Tracked& element) const {
    if (reference == element) return this;
    for (const Owned& child : children) {
      if (const ElementTreeItem* found = child->Find(element)) return found;
    }
    return nullptr;
  }

  /// The elements below this one that are a `T`; depth first.
  template <class T>
  std::vector<Ref<T>> CollectOfType() const {
    std::vector<Ref<T>> found;
    for (const Owned& child : children) {
      if (const Ref<T> match = child->reference.template As<T>()) found.push_back(match);
      std::ranges::copy(child->CollectOfType<T>(), std::back_inserter(found));
    }
    return found;
  }

  /// This element, or the nearest above it, that is a `T`.
  template <class T>
  Ref<T> FindAncestorOfType() const {
    const Ref<T> own = reference.As<T>();
    return own || !parent ? own : parent->FindAncestorOfType<T>();
  }

 private:
  Ref<Tracked> reference;
  const ElementTreeItem* parent = nullptr;
  std::vector<Owned> children;
};

}  // namespace graph
