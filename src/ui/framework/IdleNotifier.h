#pragma once

#include "core/Game.h"
#include "util/Singletons.h"

namespace game {

/// Calls its listeners once, at the end of the first frame in which no asset is loading.
class IdleNotifier : public Singleton<IdleNotifier> {
 public:
  /// Joins the wait that is under way, or begins one.
  void Subscribe(Callback<> listener);
  void Begin();
  /// Ends the wait now. A listener that subscribes meanwhile begins the next one.
  void Fire();
  void Restart();
  /// True while it waits, and while nothing is loading.
  bool IsSettled() const;

 private:
  Routine WaitRoutine();

  Event<> listeners;
  Coroutine waitRoutine;
  bool isWaiting = false;
};

/// `co_await WaitNextFrame();` goes on in the next frame, or else in the one after the last asset load in
/// flight has ended. For a plain frame there is `NextFrame`.
class WaitNextFrame : public CustomYieldInstruction {
 public:
  WaitNextFrame();
  bool KeepWaiting() override { return !*done; }

 private:
  /// Shared with the notifier, as the waiting routine may be stopped first.
  Shared<bool> done = MakeShared<bool>(false);
};

}  // namespace game
