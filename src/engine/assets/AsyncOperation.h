#pragma once

#include <functional>

#include "engine/Engine.h"

namespace engine {

/// Work that is done at the start of a later frame. It always ends, also when it fails. Await it, or poll
/// `IsDone`.
class AsyncOperation : public CustomYieldInstruction {
 public:
  bool IsDone() const { return done; }
  /// Exactly 1 once it is done.
  float Progress() const { return done ? 1 : 0; }
  bool KeepWaiting() final { return !done; }

  /// For whoever does the work: marks it done and raises `completed`.
  void Complete();

  Event<> completed;
  /// While false, a scene that is being loaded does not replace the present one. Other operations ignore it.
  bool allowSceneActivation = true;

 private:
  bool done = false;
};

/// The load of one asset.
class AssetOperation : public AsyncOperation {
 public:
  /// Null until it is done, and after a failure.
  Ref<Object> asset;
};

using ResourceRequest = AssetOperation;
using AssetBundleRequest = AssetOperation;

/// Runs `work` when the next frame begins, logs what it throws, and completes the operation.
void RunNextFrame(Shared<AsyncOperation> operation, std::function<void()> work);

}  // namespace engine
