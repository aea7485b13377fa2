#include "util/collections/ChangeNode.h"

#include <algorithm>
#include <mutex>

#include "base/Log.h"

namespace util {
namespace {

/// Nodes leave it in their destructor, under the lock, so that what it holds is always alive while the
/// lock is held.
struct NodeRegistry {
  std::mutex lock;
  std::vector<const ChangeNode*> nodes;
};

NodeRegistry& Registry() {
  static NodeRegistry registry;
  return registry;
}

}  // namespace

ChangeNode::ChangeNode() { Register(*this); }

ChangeNode::ChangeNode(std::shared_ptr<ChangeNode> parent) : ChangeNode() {
  this->parent = std::move(parent);
}

ChangeNode::~ChangeNode() { Unregister(*this); }

// A copy, so that a listener may add or remove listeners, itself too, while it is told.
void ChangeNode::Touch() {
  ++version;
  const std::vector<IChangeListener*> present = listeners;
  for (IChangeListener* listener : present) listener->OnNodeChanged();
  if (parent) parent->Touch();
}

void ChangeNode::AddListener(IChangeListener& listener) { listeners.push_back(&listener); }

void ChangeNode::RemoveListener(IChangeListener& listener) {
  if (const auto found = std::find(listeners.begin(), listeners.end(), &listener); found != listeners.end()) {
    listeners.erase(found);
  }
}

void ChangeNode::Register(const ChangeNode& node) {
  NodeRegistry& registry = Registry();
  const std::lock_guard guard(registry.lock);
  registry.nodes.push_back(&node);
}

void ChangeNode::Unregister(const ChangeNode& node) {
  NodeRegistry& registry = Registry();
  const std::lock_guard guard(registry.lock);
  std::erase(registry.nodes, &node);
}

void ChangeNode::DumpLive() {
  base::Log::Info("Live change nodes:");
  NodeRegistry& registry = Registry();
  const std::lock_guard guard(registry.lock);
  for (const ChangeNode* node : registry.nodes) {
    base::Log::Info("  change node {}", static_cast<const void*>(node));
  }
}

}  // namespace util
