#pragma once

#include <memory>
#include <vector>

namespace util {

/// Told of every change of a `ChangeNode` it listens to.
class IChangeListener {
 public:
  virtual ~IChangeListener() = default;
  virtual void OnNodeChanged() = 0;
};

/// Counts its changes, tells its listeners of each one and passes it on to its parent, so that a change
/// anywhere in a tree reaches every node above it; a node keeps its parent alive. Every live node is in one
/// registry, for diagnostics.
class ChangeNode {
 public:
  ChangeNode();
  explicit ChangeNode(std::shared_ptr<ChangeNode> parent);
  ChangeNode(const ChangeNode&) = delete;
  ChangeNode& operator=(const ChangeNode&) = delete;
  ~ChangeNode();

  /// Counts one change here, tells the listeners present when it begins, in order, then the parent. A
  /// listener's exception ends it there, and reaches the caller.
  void Touch();
  /// The listener must outlive its place in the list. Twice is called twice.
  void AddListener(IChangeListener& listener);
  /// Takes out the first occurrence.
  void RemoveListener(IChangeListener& listener);
  /// Changes counted here, its own and its children's.
  int Version() const { return version; }
  const std::shared_ptr<ChangeNode>& Parent() const { return parent; }

  static void Register(const ChangeNode& node);
  static void Unregister(const ChangeNode& node);
  /// Logs a line for each live node.
  static void DumpLive();

 private:
  std::vector<IChangeListener*> listeners;
  std::shared_ptr<ChangeNode> parent;
  int version = 0;
};

}  // namespace util
