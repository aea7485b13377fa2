/*
 * Tests that a change to a node is counted and heard in the nodes above it, and that the registry
 * of live nodes withstands creation and destruction on several threads. Both cases count: the
 * first calls and versions, the second logged lines.
 */
#include <thread>

#include "util/UtilTest.h"
#include "util/collections/ChangeNode.h"

namespace util {
namespace {

struct Counting : IChangeListener {
  void OnNodeChanged() override {
    ++heard;
    // Leaving from inside the notification changes the listener list while the node is walking it.
    if (leaves) leaves->RemoveListener(*this);
  }
  int heard = 0;
  ChangeNode* leaves = nullptr;
};

TEST(ChangeNodeTest, AChangeReachesEveryNodeAboveAlsoWhenAListenerLeaves) {
  const auto root = std::make_shared<ChangeNode>();
  const auto middle = std::make_shared<ChangeNode>(root);
  const auto leaf = std::make_shared<ChangeNode>(middle);
  Counting once, always, rootListener;
  once.leaves = leaf.get();
  leaf->AddListener(once);
  leaf->AddListener(always);
  root->AddListener(rootListener);

  leaf->Touch();
  leaf->Touch();
  middle->Touch();
  EXPECT_EQ(once.heard, 1);
  EXPECT_EQ(always.heard, 2);
  EXPECT_EQ(rootListener.heard, 3);
  // The leaf counts its own two touches; the middle node and the root count those two and the
  // middle's own, which makes 3.
  EXPECT_EQ(leaf->Version(), 2);
  EXPECT_EQ(middle->Version(), 3);
  EXPECT_EQ(root->Version(), 3);
  // This listener has already left during its first call, so a second removal must do no harm.
  leaf->RemoveListener(once);
}

TEST(ChangeNodeTest, TheRegistryHoldsOnlyLiveNodesAcrossThreads) {
  std::vector<std::string> lines;
  base::LogSink sink([&](base::LogLevel, std::string_view line) { lines.emplace_back(line); });
  std::vector<std::thread> threads;
  for (int i = 0; i < 8; ++i) {
    threads.emplace_back([] {
      for (int round = 0; round < 2000; ++round) std::make_shared<ChangeNode>()->Touch();
    });
  }
  const auto kept = std::make_shared<ChangeNode>();
  // The dumps run while the threads create and destroy 8 * 2000 = 16000 nodes, so listing overlaps
  // with registering and leaving.
  for (int round = 0; round < 50; ++round) ChangeNode::DumpLive();
  for (std::thread& thread : threads) thread.join();
  // Clearing after the joins leaves just the final dump to count. One node is still alive by then,
  // so nodes left behind by the threads would add lines.
  lines.clear();
  ChangeNode::DumpLive();
  EXPECT_EQ(lines.size(), 2u);
}

}  // namespace
}  // namespace util
