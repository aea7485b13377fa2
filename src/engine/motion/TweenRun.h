#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/motion/Tween.h"

namespace engine {

/// What a tween changes. The timing is the `TweenRun`'s business.
class TweenChannel {
 public:
  virtual ~TweenChannel() = default;

  /// Takes the present value as the start.
  virtual void ReadStart() = 0;
  virtual void SwapEnds() {}
  /// 0 is exactly the start and 1 exactly the end. An ease may go beyond them.
  virtual void Write(float amount) = 0;
};

/// A value that is read and written through two functions. `T` can be added, subtracted and scaled.
template <class T>
class ValueChannel : public TweenChannel {
 public:
  ValueChannel(std::function<T()> get, std::function<void(T)> set, T end)
      : get(std::move(get)), set(std::move(set)), end(end) {}

  void ReadStart() override { start = get(); }
  void SwapEnds() override { std::swap(start, end); }
  void Write(float amount) override { set(amount == 1 ? end : start + (end - start) * amount); }

 private:
  std::function<T()> get;
  std::function<void(T)> set;
  T start{};
  T end;
};

/// The state behind a `Tween`. Only the functions that start tweens need it.
class TweenRun {
 public:
  /// Hands a new tween to the world. `target` may be unset.
  static Tween Start(Handle target, std::unique_ptr<TweenChannel> channel, float duration);
  /// The world's tweens, oldest first; among them may be some that have just ended.
  static std::vector<std::shared_ptr<TweenRun>> All();

  TweenRun(Handle target, std::unique_ptr<TweenChannel> channel, float duration);

  bool IsAlive() const { return !ended && (target || !target.IsSet()); }
  bool IsEndless() const { return loops < 0; }
  /// Whether `object` is the target, or the scene object that the target is a component of.
  bool Moves(const Tracked& object) const;
  /// With its delay and all its loops.
  float TotalSeconds() const { return delay + duration * static_cast<float>(loops); }

  void Advance(float seconds);
  /// Shows the state at that time since the tween was made, and runs the callbacks that are due.
  void Seek(double time);
  void RunFromEnd();
  void Restart();
  void Complete();

  float delay = 0;
  int loops = 1;
  LoopMode loopMode = LoopMode::Restart;
  Ease ease = Ease::OutQuad;
  std::optional<AnimationCurve> curve;
  Callback<> onStart;
  Callback<> onUpdate;
  Callback<> onComplete;
  bool paused = false;
  bool ended = false;
  /// A part of a sequence, which drives it.
  bool joined = false;

 private:
  void ReadStartOnce();
  float AmountAt(double time, bool finished) const;

  Handle target;
  std::unique_ptr<TweenChannel> channel;
  float duration;
  double elapsed = 0;
  bool startRead = false;
  bool started = false;
};

/// Starts a tween of a value of `target`; `get` and `set` are its methods, or functions that take it first.
template <class Target, class Getter, class Setter, class T>
Tween TweenValue(Target& target, Getter get, Setter set, T end, float duration) {
  // The pointer is safe: a tween whose target is gone is never stepped again.
  Target* object = &target;
  return TweenRun::Start(
      target.GetHandle(),
      std::make_unique<ValueChannel<T>>([=] { return std::invoke(get, *object); },
                                        [=](T value) { std::invoke(set, *object, value); }, end),
      duration);
}

}  // namespace engine
