/*
 * Advances tweens frame by frame. A list in the world's state holds the runs, and its step
 * advances those that no sequence drives. `Advance` adds the frame's time, then `Seek` turns the
 * total into an amount, writes it through the channel and runs the callbacks. The start value is
 * read once, when it is first needed.
 */
#include "engine/motion/TweenRun.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Guard.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

struct RunningTweens : Tracked {
  RunningTweens() { World::Current().On(FrameStep::Tweens).Add({this, &RunningTweens::Step}); }

  // What the callbacks start is added behind, and has its first step in the next frame.
  void Step() {
    // The count is taken beforehand, and an index is used because a callback that starts a tween
    // may reallocate the list.
    for (size_t index = 0, count = runs.size(); index < count; ++index) {
      TweenRun& run = *runs[index];
      if (!run.joined) run.Advance(Time::DeltaTime());
    }
    // Erased only after the loop, so that indexes hold. Joined runs live on in their sequence.
    std::erase_if(runs, [](const auto& run) { return run->joined || !run->IsAlive(); });
  }

  std::vector<std::shared_ptr<TweenRun>> runs;
};

void RunGuarded(const Callback<>& callback) {
  try {
    callback();
  } catch (...) {
    ReportFailure(callback.GetOwner().Target());
  }
}

}  // namespace

Tween TweenRun::Start(Handle target, std::unique_ptr<TweenChannel> channel, float duration) {
  const auto run = std::make_shared<TweenRun>(target, std::move(channel), duration);
  // A tween without length shows its end at once, but is still listed, so its completion waits for
  // a step.
  if (run->duration == 0 && run->IsAlive()) {
    run->ReadStartOnce();
    run->channel->Write(1);
  }
  WorldState<RunningTweens>().runs.push_back(run);
  return Tween(run);
}

std::vector<std::shared_ptr<TweenRun>> TweenRun::All() { return WorldState<RunningTweens>().runs; }

TweenRun::TweenRun(Handle target, std::unique_ptr<TweenChannel> channel, float duration)
    : target(target), channel(std::move(channel)), duration(duration > 0 ? duration : 0) {}

bool TweenRun::Moves(const Tracked& object) const {
  if (target == object) return true;
  const auto* component = dynamic_cast<const Component*>(target.Target());
  return component && &component->GetGameObject() == &object;
}

void TweenRun::Advance(float seconds) {
  if (!paused) Seek(elapsed + seconds);
}

void TweenRun::Seek(double time) {
  if (!IsAlive()) return;
  elapsed = time;
  if (time < delay) return;
  // The callback may kill the tween or destroy its target, hence the second check below.
  if (!std::exchange(started, true)) RunGuarded(onStart);
  if (!IsAlive()) return;

  const bool finished = !IsEndless() && time >= TotalSeconds();
  // Set before the write and the callbacks, so that a call on the handle from within them finds
  // the tween over and cannot finish it twice.
  ended = finished;
  try {
    ReadStartOnce();
    channel->Write(AmountAt(time - delay, finished));
  } catch (...) {
    // Else it would fail again in every frame.
    ended = true;
    return ReportFailure(target.Target());
  }
  RunGuarded(onUpdate);
  if (finished) RunGuarded(onComplete);
}

void TweenRun::RunFromEnd() {
  ReadStartOnce();
  channel->SwapEnds();
  channel->Write(duration > 0 ? 0 : 1);
}

void TweenRun::Restart() {
  elapsed = 0;
  paused = false;
  // Before the first read there is no start to go back to, and the target is untouched.
  if (startRead) channel->Write(0);
}

void TweenRun::Complete() {
  if (!IsEndless()) Seek(TotalSeconds());
}

void TweenRun::ReadStartOnce() {
  if (!std::exchange(startRead, true)) channel->ReadStart();
}

float TweenRun::AmountAt(double time, bool finished) const {
  const bool yoyo = loopMode == LoopMode::Yoyo;
  // A yoyo with an even number of loops finishes at its start. A length of 0 must leave here,
  // before the divisions.
  if (finished || duration == 0) return yoyo && loops % 2 == 0 ? 0 : 1;

  // With a length of 2 and a time of 2.5, one loop is done and `forward` is 0.25; a yoyo is then
  // on its way back, at 0.75.
  const double loopsDone = std::floor(time / duration);
  const auto forward = static_cast<float>(time / duration - loopsDone);
  const float progress = yoyo && std::fmod(loopsDone, 2) != 0 ? 1 - forward : forward;
  if (!curve || curve->keys.empty()) return Eased(ease, progress);
  return curve->Evaluate(progress * curve->keys.back().time);
}

}  // namespace engine
