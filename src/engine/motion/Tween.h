#pragma once

#include <memory>

#include "engine/Engine.h"
#include "engine/motion/Ease.h"

namespace engine {

struct AnimationCurve;
class TweenRun;

enum class LoopMode {
  Restart,
  /// Every second loop runs backwards.
  Yoyo,
};

/// The handle of a running change of a value; the functions of `Tweens` start them. It need not be kept.
/// Once the tween is over, the handle tests false and every call on it does nothing.
///
///   Tweens::LocalMoveX(GetTransform(), 0, 1.5f).SetEase(Ease::Linear).OnComplete({this,
///   &UnitActor::PlayIdle});
///
/// Tweens take scaled time, and go on while their target is inactive. One whose target is gone is dropped
/// without its completion. Several may share a target; the newest writes last.
class Tween {
 public:
  /// As a count of loops.
  static constexpr int kForever = -1;

  Tween() = default;
  Tween(std::nullptr_t) {}
  explicit Tween(std::weak_ptr<TweenRun> run) : run(std::move(run)) {}

  // Options, to be given before the tween's first step.
  /// Jumps to the value that was given as the end, and runs from there to the present value.
  Tween From() const;
  /// The start value is read when the delay is over. A negative delay is none.
  Tween SetDelay(float seconds) const;
  /// `OutQuad` unless set.
  Tween SetEase(Ease ease) const;
  /// The curve's whole length is stretched over the tween.
  Tween SetEase(AnimationCurve curve) const;
  Tween SetLoops(int count, LoopMode mode = LoopMode::Restart) const;
  Tween OnStart(Callback<> callback) const;
  Tween OnUpdate(Callback<> callback) const;
  /// Never runs inside the call that made the tween, also when its length is 0.
  Tween OnComplete(Callback<> callback) const;

  explicit operator bool() const { return Lock() != nullptr; }
  /// True while it is neither over nor paused; also during its delay.
  bool IsPlaying() const;
  void Pause() const;
  /// Goes back to the start value and plays again, with its delay.
  void Restart() const;
  /// Ends it where it is, without its completion.
  void Kill() const;
  /// Writes the end value and runs the completion inside the call. An endless tween goes on.
  void Complete() const;

  /// Null once the tween is over.
  std::shared_ptr<TweenRun> Lock() const;

 private:
  std::weak_ptr<TweenRun> run;
};

}  // namespace engine
