/*
 * Starts tweens of arbitrary values, joins several into one, and finds running ones by target.
 * `To` and `ToAlpha` wrap a getter and a setter in a channel and take the setter's owner as the
 * target. `Join` marks its parts, so the frame step passes them over and the sequence sets their
 * time instead. The functions by target see only tweens that are not parts.
 */
#include "engine/motion/Tweens.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Errors.h"
#include "engine/motion/TweenRun.h"

namespace engine::Tweens {
namespace {

using Runs = std::vector<std::shared_ptr<TweenRun>>;

class SequenceChannel : public TweenChannel {
 public:
  SequenceChannel(Runs parts, float seconds) : parts(std::move(parts)), seconds(seconds) {}

  // Nothing to read here: each part reads its own start once its delay is over.
  void ReadStart() override {}
  void Write(float amount) override {
    // At half of 2 seconds every part is sent to second 1. One of 0.4 seconds completes there and
    // ignores later calls.
    for (const auto& part : parts) part->Seek(amount * seconds);
  }

 private:
  Runs parts;
  float seconds;
};

/// The tweens that are on their own, and not a part of a sequence.
Runs FreeRuns() {
  // A copy, so completions may start tweens while a caller loops over it; those new ones are not
  // included.
  Runs runs = TweenRun::All();
  std::erase_if(runs, [](const auto& run) { return run->joined || !run->IsAlive(); });
  return runs;
}

Runs RunsOf(const Tracked& target) {
  Runs runs = FreeRuns();
  std::erase_if(runs, [&](const auto& run) { return !run->Moves(target); });
  return runs;
}

template <class T>
Tween StartValue(Handle target, std::function<T()> get, std::function<void(T)> set, T end, float seconds) {
  return TweenRun::Start(target, std::make_unique<ValueChannel<T>>(std::move(get), std::move(set), end),
                         seconds);
}

}  // namespace

Tween To(Delegate<int()> get, Callback<int> set, int end, float seconds) {
  // A double holds every int, so that large counters arrive exactly.
  const auto setNearest = [set](double value) { set(static_cast<int>(std::llrint(value))); };
  return StartValue<double>(set.GetOwner(), get, setNearest, end, seconds);
}

Tween To(Delegate<float()> get, Callback<float> set, float end, float seconds) {
  return StartValue<float>(set.GetOwner(), get, set, end, seconds);
}

Tween To(Delegate<engine::Color()> get, Callback<engine::Color> set, engine::Color end, float seconds) {
  return StartValue<engine::Color>(set.GetOwner(), get, set, end, seconds);
}

Tween ToAlpha(Delegate<engine::Color()> get, Callback<engine::Color> set, float endAlpha, float seconds) {
  return StartValue<float>(
      set.GetOwner(), [get] { return get().a; }, [get, set](float alpha) { set(get().WithAlpha(alpha)); },
      endAlpha, seconds);
}

Tween Join(const std::vector<Tween>& parts) {
  Runs runs;
  // Never quite 0, or the parts would complete inside this call.
  float seconds = std::numeric_limits<float>::min();
  for (const Tween& part : parts) {
    const auto run = part.Lock();
    // Tweens that are already over are left out.
    if (!run) continue;
    if (run->IsEndless()) throw ArgumentError("An endless tween cannot be a part of a sequence");
    seconds = std::max(seconds, run->TotalSeconds());
    runs.push_back(run);
  }
  // Marked only after every part was checked, so a refused sequence leaves its parts running on
  // their own.
  for (const auto& run : runs) run->joined = true;
  // The sequence has no target and outlives those of its parts. It must be linear, because its
  // amount stands for the parts' time.
  return TweenRun::Start({}, std::make_unique<SequenceChannel>(std::move(runs), seconds), seconds)
      .SetEase(Ease::Linear);
}

bool IsTweening(const Tracked& target) { return !RunsOf(target).empty(); }

void Kill(const Tracked& target) {
  for (const auto& run : RunsOf(target)) run->ended = true;
}

void Complete(const Tracked& target) {
  for (const auto& run : RunsOf(target)) run->Complete();
}

void CompleteAll() {
  for (const auto& run : FreeRuns()) run->Complete();
}

}  // namespace engine::Tweens
