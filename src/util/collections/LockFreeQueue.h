#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <memory>
#include <utility>

#include "base/Errors.h"

namespace util {

namespace AtomicUtil {

/// Waits a little longer after each lost exchange, so that the threads that lose do not keep the winner's
/// line of memory busy. Each wait is drawn between half and all of the current length: threads that lost the
/// same exchange then come back one after another instead of all at once, which would start the race again.
class Backoff {
 public:
  void Pause() {
    // A step of a small xorshift generator, seeded by where this thread keeps the back-off.
    seed ^= seed << 13;
    seed ^= seed >> 17;
    seed ^= seed << 5;
    const int wait = spins / 2 + int(seed % uint32_t(spins / 2 + 1));
    for (int i = 0; i < wait; ++i) {
#if defined(__x86_64__) || defined(__i386__)
      __builtin_ia32_pause();
#else
      std::atomic_signal_fence(std::memory_order_seq_cst);
#endif
    }
    spins = std::min(spins * 2, kMostSpins);
  }

 private:
  static constexpr int kMostSpins = 4096;
  int spins = 4;
  uint32_t seed = uint32_t(reinterpret_cast<uintptr_t>(this) >> 4) * 2654435761u | 1;
};

/// One compare-exchange: stores `value` when the location holds `comparand`, and says whether it did.
template <class T>
bool TrySwap(std::atomic<T>& location, T comparand, T value) {
  return location.compare_exchange_strong(comparand, value, std::memory_order_acq_rel,
                                          std::memory_order_acquire);
}

}  // namespace AtomicUtil

/// A link to a node of a `LockFreeQueue`: the node's number and a tag that every change of the link raises,
/// so that a node which has left its place and come back does not look like the one that was there. Number
/// 0 is the end.
struct NodeLink {
  uint32_t node = 0;
  uint32_t tag = 0;

  static uint64_t Pack(NodeLink link) { return uint64_t(link.tag) << 32 | link.node; }
  static NodeLink Unpack(uint64_t bits) { return {uint32_t(bits), uint32_t(bits >> 32)}; }
  bool operator==(const NodeLink&) const = default;
};

template <class T>
struct QueueNode {
  /// The next node in the queue, or the one below in the free stack.
  std::atomic<uint64_t> next{0};
  /// Two shares free a node for reuse: the consumer that moved its value out, and the one that moved the
  /// queue's head past it.
  std::atomic<int> releases{0};
  T value{};
};

/// The nodes of one queue, numbered from 1, in blocks that double in size and live as long as the queue, so
/// that a thread holding an old number never reads freed memory.
template <class T>
class NodeArena {
 public:
  NodeArena() = default;
  NodeArena(const NodeArena&) = delete;
  NodeArena& operator=(const NodeArena&) = delete;
  ~NodeArena() {
    for (auto& block : blocks) delete[] block.load(std::memory_order_relaxed);
  }

  QueueNode<T>& operator[](uint32_t number) const {
    const auto [block, offset] = Locate(number);
    return blocks[block].load(std::memory_order_acquire)[offset];
  }

  /// A node that no one has used yet.
  uint32_t NewNode() {
    const uint64_t number = made.fetch_add(1, std::memory_order_relaxed) + 1;
    if (number > kMaxNodes) throw base::StateError("The queue has run out of nodes");
    const auto [block, offset] = Locate(uint32_t(number));
    if (!blocks[block].load(std::memory_order_acquire)) {
      auto* fresh = new QueueNode<T>[BlockSize(block)];
      QueueNode<T>* expected = nullptr;
      if (!blocks[block].compare_exchange_strong(expected, fresh, std::memory_order_acq_rel)) delete[] fresh;
    }
    return uint32_t(number);
  }

  /// How many nodes were ever made.
  uint64_t Made() const { return made.load(std::memory_order_relaxed); }

 private:
  static constexpr int kFirstBlockBits = 6;
  static constexpr int kBlocks = 26;
  static constexpr uint64_t kMaxNodes = (uint64_t(1) << (kFirstBlockBits + kBlocks)) - (1 << kFirstBlockBits);

  static size_t BlockSize(int block) { return size_t(1) << (kFirstBlockBits + block); }
  static std::pair<int, size_t> Locate(uint32_t number) {
    const uint64_t shifted = uint64_t(number) - 1 + (uint64_t(1) << kFirstBlockBits);
    const int block = std::bit_width(shifted) - 1 - kFirstBlockBits;
    return {block, shifted - (uint64_t(1) << (kFirstBlockBits + block))};
  }

  mutable std::array<std::atomic<QueueNode<T>*>, kBlocks> blocks{};
  std::atomic<uint64_t> made{0};
};

/// A stack of free nodes without a lock. Its top is the sentinel's link.
template <class T>
class NodeStack {
 public:
  explicit NodeStack(NodeArena<T>& nodes) : nodes(nodes) {}

  /// Clears the node's value and puts it on top.
  void Push(uint32_t number) {
    QueueNode<T>& node = nodes[number];
    node.value = T();
    // The link's tag only ever rises, so a stale exchange on it fails whatever the node went through.
    const uint32_t tag = NodeLink::Unpack(node.next.load(std::memory_order_relaxed)).tag + 1;
    uint64_t top = sentinel.load(std::memory_order_acquire);
    for (AtomicUtil::Backoff backoff;; backoff.Pause()) {
      node.next.store(NodeLink::Pack({NodeLink::Unpack(top).node, tag}), std::memory_order_relaxed);
      const uint64_t pushed = NodeLink::Pack({number, NodeLink::Unpack(top).tag + 1});
      if (AtomicUtil::TrySwap(sentinel, top, pushed)) return;
      top = sentinel.load(std::memory_order_acquire);
    }
  }

  /// False when the stack is empty.
  bool TryPop(uint32_t& number) {
    uint64_t top = sentinel.load(std::memory_order_acquire);
    for (AtomicUtil::Backoff backoff;; backoff.Pause()) {
      const NodeLink link = NodeLink::Unpack(top);
      if (link.node == 0) return false;
      const uint32_t below = NodeLink::Unpack(nodes[link.node].next.load(std::memory_order_acquire)).node;
      if (AtomicUtil::TrySwap(sentinel, top, NodeLink::Pack({below, link.tag + 1}))) {
        number = link.node;
        return true;
      }
      top = sentinel.load(std::memory_order_acquire);
    }
  }

 private:
  NodeArena<T>& nodes;
  std::atomic<uint64_t> sentinel{0};
};

/// A first-in, first-out queue for any number of producer and consumer threads, without a lock: a linked
/// list behind a dummy head node, moved on by compare-exchange. Dequeued nodes go to a free stack, so a
/// steady flow makes no new nodes. Every link carries a tag, so a reused node never lets a stale exchange
/// through.
template <class T>
class LockFreeQueue {
 public:
  LockFreeQueue() {
    const uint32_t dummy = nodes.NewNode();
    // The first dummy holds no value, so its value share is given already.
    nodes[dummy].releases.store(1, std::memory_order_relaxed);
    head.store(NodeLink::Pack({dummy, 0}));
    tail.store(NodeLink::Pack({dummy, 0}));
  }
  LockFreeQueue(const LockFreeQueue&) = delete;
  LockFreeQueue& operator=(const LockFreeQueue&) = delete;

  void Enqueue(T item) {
    const uint32_t number = TakeNode();
    QueueNode<T>& node = nodes[number];
    node.value = std::move(item);
    NodeLink last;
    for (AtomicUtil::Backoff backoff;; backoff.Pause()) {
      const uint64_t tailBits = tail.load(std::memory_order_acquire);
      last = NodeLink::Unpack(tailBits);
      const uint64_t nextBits = nodes[last.node].next.load(std::memory_order_acquire);
      if (tailBits != tail.load(std::memory_order_acquire)) continue;
      const NodeLink next = NodeLink::Unpack(nextBits);
      if (next.node != 0) {
        // Another enqueue has linked its node and not yet moved the tail: help it.
        AtomicUtil::TrySwap(tail, tailBits, NodeLink::Pack({next.node, last.tag + 1}));
        continue;
      }
      if (AtomicUtil::TrySwap(nodes[last.node].next, nextBits, NodeLink::Pack({number, next.tag + 1}))) break;
    }
    AtomicUtil::TrySwap(tail, NodeLink::Pack(last), NodeLink::Pack({number, last.tag + 1}));
  }

  /// False, with a default item, when the queue is empty.
  bool TryDequeue(T& item) {
    item = T();
    for (AtomicUtil::Backoff backoff;; backoff.Pause()) {
      const uint64_t headBits = head.load(std::memory_order_acquire);
      const uint64_t tailBits = tail.load(std::memory_order_acquire);
      const NodeLink first = NodeLink::Unpack(headBits);
      const NodeLink last = NodeLink::Unpack(tailBits);
      const NodeLink next = NodeLink::Unpack(nodes[first.node].next.load(std::memory_order_acquire));
      if (headBits != head.load(std::memory_order_acquire)) continue;
      if (first.node == last.node) {
        if (next.node == 0) return false;
        AtomicUtil::TrySwap(tail, tailBits, NodeLink::Pack({next.node, last.tag + 1}));
        continue;
      }
      if (AtomicUtil::TrySwap(head, headBits, NodeLink::Pack({next.node, first.tag + 1}))) {
        // The new dummy cannot be reused before its value share is given, so this read races with no one.
        item = std::move(nodes[next.node].value);
        GiveShare(next.node);
        GiveShare(first.node);
        return true;
      }
    }
  }

  /// How many nodes the queue has ever made, the dummy included.
  uint64_t NodesMade() const { return nodes.Made(); }

 private:
  uint32_t TakeNode() {
    uint32_t number = 0;
    if (!free.TryPop(number)) return nodes.NewNode();
    QueueNode<T>& node = nodes[number];
    // A new tag, so that an exchange that read this node at its old place fails.
    const NodeLink old = NodeLink::Unpack(node.next.load(std::memory_order_relaxed));
    node.next.store(NodeLink::Pack({0, old.tag + 1}), std::memory_order_release);
    return number;
  }

  void GiveShare(uint32_t number) {
    QueueNode<T>& node = nodes[number];
    if (node.releases.fetch_add(1, std::memory_order_acq_rel) != 1) return;
    node.releases.store(0, std::memory_order_relaxed);
    free.Push(number);
  }

  NodeArena<T> nodes;
  NodeStack<T> free{nodes};
  std::atomic<uint64_t> head{0};
  std::atomic<uint64_t> tail{0};
};

}  // namespace util
