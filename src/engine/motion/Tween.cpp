/*
 * Implements the handle through which callers adjust and steer a tween. Each method locks the run
 * and does nothing if it is over. Most options only store a field for the run's next step, while
 * `From`, `Restart` and `Complete` can write to the target inside the call.
 */
#include "engine/motion/Tween.h"

#include <algorithm>

#include "engine/motion/TweenRun.h"

namespace engine {

Tween Tween::From() const {
  if (const auto live = Lock()) live->RunFromEnd();
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (const auto live = Lock()) live->delay = std::max(seconds, 0.f);
  return *this;
}

Tween Tween::SetEase(Ease ease) const {
  if (const auto live = Lock()) {
    live->ease = ease;
    // A curve with keys takes precedence over the ease, so an earlier one has to go.
    live->curve.reset();
  }
  return *this;
}

Tween Tween::SetEase(AnimationCurve curve) const {
  if (const auto live = Lock()) live->curve = std::move(curve);
  return *this;
}

Tween Tween::SetLoops(int count, LoopMode mode) const {
  if (const auto live = Lock()) {
    // Any negative count means endless, and 0 counts as 1.
    live->loops = count < 0 ? kForever : std::max(count, 1);
    live->loopMode = mode;
  }
  return *this;
}

Tween Tween::OnStart(Callback<> callback) const {
  if (const auto live = Lock()) live->onStart = std::move(callback);
  return *this;
}

Tween Tween::OnUpdate(Callback<> callback) const {
  if (const auto live = Lock()) live->onUpdate = std::move(callback);
  return *this;
}

Tween Tween::OnComplete(Callback<> callback) const {
  if (const auto live = Lock()) live->onComplete = std::move(callback);
  return *this;
}

bool Tween::IsPlaying() const {
  const auto live = Lock();
  return live && !live->paused;
}

void Tween::Pause() const {
  if (const auto live = Lock()) live->paused = true;
}

void Tween::Restart() const {
  if (const auto live = Lock()) live->Restart();
}

void Tween::Kill() const {
  // Only marks the run; the frame step removes it later.
  if (const auto live = Lock()) live->ended = true;
}

void Tween::Complete() const {
  if (const auto live = Lock()) live->Complete();
}

std::shared_ptr<TweenRun> Tween::Lock() const {
  auto live = run.lock();
  // The world's list may still hold a run that has ended or lost its target, so a successful lock
  // is not enough.
  return live && live->IsAlive() ? live : nullptr;
}

}  // namespace engine
