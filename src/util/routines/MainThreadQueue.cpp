/*
 * Keeps routines from any thread in a locked queue and starts them in order of arrival from
 * Update.
 */
#include "util/routines/MainThreadQueue.h"

#include <utility>

namespace util {

void MainThreadQueue::Enqueue(Routine routine) {
  const std::lock_guard lock(mutex);
  if (routine) waiting.push_back(std::move(routine));
}

Routine MainThreadQueue::WrapAction(Callback<> action) {
  action();
  co_await NextFrame();
}

void MainThreadQueue::Update() {
  while (Routine next = TakeNext()) StartCoroutine(std::move(next));
}

Routine MainThreadQueue::TakeNext() {
  // The lock ends with this method, before the routine is started, so a starting routine can
  // enqueue others without deadlock.
  const std::lock_guard lock(mutex);
  if (waiting.empty()) return {};
  Routine next = std::move(waiting.front());
  waiting.pop_front();
  return next;
}

}  // namespace util
