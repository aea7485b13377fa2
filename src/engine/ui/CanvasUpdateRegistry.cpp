/*
 * Gathers rebuild requests and works them off in two phases, layout first and graphics after it,
 * since a mesh depends on the final size of its rect. The requests pile up in three queues held by
 * one shared state. `PerformUpdate` takes them batch by batch, and what is asked for meanwhile
 * forms the next round.
 */
#include "engine/ui/CanvasUpdateRegistry.h"

#include <algorithm>
#include <vector>

#include "base/ScopeGuard.h"
#include "engine/scene/Guard.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace engine::CanvasUpdateRegistry {
namespace {

/// A rebuild may dirty something else. What has not settled after this many rounds waits for the next frame.
constexpr int kMostRounds = 8;

/// What is added while a batch is worked on goes into the next batch.
template <class T>
struct Queue {
  /// Each once, oldest object first.
  std::vector<Ref<T>>& TakeBatch() {
    // Swapping empties `waiting` before any callback runs, so a request made during the batch
    // cannot change the vector being walked. Sorting puts duplicates side by side, which `unique`
    // needs: ids 7, 3, 7 come out as 3, 7.
    batch.clear();
    batch.swap(waiting);
    std::ranges::sort(batch, {}, &Handle::InstanceId);
    batch.erase(std::unique(batch.begin(), batch.end()), batch.end());
    return batch;
  }

  std::vector<Ref<T>> waiting;
  std::vector<Ref<T>> batch;
};

struct Registry {
  Registry() { World::Current().On(FrameStep::Layout) += &Canvas::ForceUpdateCanvases; }

  Queue<ICanvasElement> layoutElements;
  Queue<RectTransform> layoutRoots;
  Queue<ICanvasElement> graphics;
  Ref<RectTransform> rootInProgress;
  bool updating = false;
  bool rebuildingLayout = false;
};

Registry& State() { return WorldState<Registry>(); }

void RebuildAll(const std::vector<Ref<ICanvasElement>>& elements, CanvasUpdate stage) {
  for (const auto& element : elements) {
    const auto behaviour = element.As<Behaviour>();
    if (behaviour && behaviour->IsActiveAndEnabled()) Guard(*behaviour, [&] { element->Rebuild(stage); });
  }
}

int Depth(const Ref<RectTransform>& rect) {
  int depth = 0;
  // Counts the rect itself, so one without a parent has depth 1 and a null one 0.
  for (Ref<Transform> step = rect; step; step = step->Parent()) ++depth;
  return depth;
}

void RebuildLayoutOnce(Registry& registry) {
  const auto& elements = registry.layoutElements.TakeBatch();
  RebuildAll(elements, CanvasUpdate::Prelayout);

  auto& roots = registry.layoutRoots.TakeBatch();
  // Outer roots go first, because a layout resizes what is inside it and an inner root must start
  // from that size. The id breaks ties.
  std::ranges::sort(roots, {}, [](const auto& root) { return std::pair(Depth(root), root.InstanceId()); });
  for (const auto& root : roots) {
    if (!root || !root->GetGameObject().ActiveInHierarchy()) continue;
    registry.rootInProgress = root;
    Guard(*root, [&] { LayoutRebuilder::ForceRebuildLayoutImmediate(*root); });
  }
  registry.rootInProgress = nullptr;

  RebuildAll(elements, CanvasUpdate::Layout);
  RebuildAll(elements, CanvasUpdate::PostLayout);
}

}  // namespace

void RegisterForLayoutRebuild(ICanvasElement& element) {
  State().layoutElements.waiting.emplace_back(element);
}

void RegisterForGraphicRebuild(ICanvasElement& element) { State().graphics.waiting.emplace_back(element); }

void Unregister(ICanvasElement& element) {
  const auto isElement = [&](const Ref<ICanvasElement>& entry) { return entry.Get() == &element; };
  // Only `waiting` is searched. An entry in the batch being worked on stays there, and
  // `RebuildAll` passes it over if it is gone or disabled.
  std::erase_if(State().layoutElements.waiting, isElement);
  std::erase_if(State().graphics.waiting, isElement);
}

void RegisterLayoutRoot(RectTransform& root) {
  Registry& registry = State();
  // A layout resizes its own children; that is no reason to run it again.
  if (registry.rootInProgress != root) registry.layoutRoots.waiting.emplace_back(root);
}

bool IsRebuildingLayout() { return State().rebuildingLayout; }

void PerformUpdate() {
  Registry& registry = State();
  // A nested call would clear the batch that the outer one is still walking. The guard resets both
  // flags even when something throws.
  if (std::exchange(registry.updating, true)) return;
  const ScopeGuard finish([&] { registry.updating = registry.rebuildingLayout = false; });

  registry.rebuildingLayout = true;
  for (int round = 0; round < kMostRounds; ++round) {
    if (registry.layoutElements.waiting.empty() && registry.layoutRoots.waiting.empty()) break;
    RebuildLayoutOnce(registry);
  }
  registry.rebuildingLayout = false;

  // A layout request made from here on stays queued until the next `PerformUpdate`.
  for (int round = 0; round < kMostRounds && !registry.graphics.waiting.empty(); ++round) {
    RebuildAll(registry.graphics.TakeBatch(), CanvasUpdate::PreRender);
  }
}

}  // namespace engine::CanvasUpdateRegistry
