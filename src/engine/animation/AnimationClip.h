#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"
#include "engine/Engine.h"
#include "engine/math/AnimationCurve.h"

namespace engine {

/// What a curve of a clip moves on its transform.
enum class ClipProperty { LocalPosition, LocalEulerAngles, LocalScale };

/// One number of one transform over time.
struct ClipCurve {
  /// The transform, as a path below the animated object ("Arm/Hand"); empty for the object itself.
  std::string path;
  ClipProperty property = ClipProperty::LocalPosition;
  /// 0 for x, 1 for y, 2 for z.
  int component = 0;
  AnimationCurve curve;
};

/// Curves of a clip, one after the other in its list, whose keys lie at the same times: laid out so that
/// they are sampled together, the keys found once for all of them.
struct ClipCurveRun {
  /// The index of its first curve in the clip's list, and how many it has.
  size_t first = 0;
  size_t count = 0;
  std::vector<float> times;
  /// By key, then by curve: `count` numbers a key.
  std::vector<float> values;
  std::vector<float> inTangents;
  std::vector<float> outTangents;
  /// By key: whether some curve steps from the key before to it, so that its value holds.
  std::vector<char> steps;
};

/// A call that a clip makes when its time passes `time`: the method `functionName` of the animated object's
/// components, with `parameter` (null for none).
struct AnimationClipEvent {
  float time = 0;
  std::string functionName;
  Value parameter;
};

/// How the animated object itself travels while a clip plays, apart from its pose: an offset in the object's
/// own space and a turn about its up axis, in degrees, over clip time. Curves without keys stand still.
struct RootMotionCurves {
  AnimationCurve x;
  AnimationCurve y;
  AnimationCurve z;
  AnimationCurve yaw;

  bool IsEmpty() const { return !x.Length() && !y.Length() && !z.Length() && !yaw.Length(); }
};

/// An asset of transform curves: what the animator's states and the legacy animation component play.
class AnimationClip : public Object {
 public:
  static void Describe(TypeBuilder<AnimationClip>& type);

  static AnimationClip& Create(std::string name);

  /// Seconds.
  float length = 0;
  float frameRate = 60;
  /// How time goes on past the end: `Loop` and `PingPong` go round, the others hold the last pose.
  WrapMode wrapMode = WrapMode::Default;
  /// Whether the legacy animation component may play it.
  bool legacy = false;
  /// In order of time.
  std::vector<AnimationClipEvent> events;
  /// The root's own travel, which an animator hands out as a change of place each evaluation.
  RootMotionCurves rootMotion;

  /// In the order they were first set.
  const std::vector<ClipCurve>& Curves() const { return curves; }
  /// The curves in runs, made anew after a change.
  const std::vector<ClipCurveRun>& CurveRuns() const;
  /// Counts the changes to the curves, so that who keeps something made of them knows when to make it anew.
  uint32_t CurvesVersion() const { return curvesVersion; }

  /// Adds or replaces a curve. `property` is "localPosition.x", "localEulerAngles.y", "localScale.z" and so
  /// on; another name is an `ArgumentError`. The length grows to the curve's last key.
  void SetCurve(std::string path, std::string_view property, AnimationCurve curve);
  void AddEvent(AnimationClipEvent event);
  bool IsLooping() const { return wrapMode == WrapMode::Loop || wrapMode == WrapMode::PingPong; }
  bool IsEmpty() const { return curves.empty(); }

  /// Where in the clip a running time lies under a wrap mode (`Default` meaning the clip's own).
  float WrapTime(float time, WrapMode mode = WrapMode::Default) const;
  bool HasRootMotion() const { return !rootMotion.IsEmpty(); }
  /// How far the root has travelled, and turned, since running time 0. A looping clip adds one round's
  /// travel for every round it has finished; a ping-pong or held clip goes where its wrapped time lies.
  Vector3 RootPositionAt(float time, WrapMode mode = WrapMode::Default) const;
  float RootYawAt(float time, WrapMode mode = WrapMode::Default) const;

  /// Puts the object's transforms in the clip's pose at `time`, at full weight.
  void SampleAnimation(GameObject& root, float time) const;
  /// The events whose time lies in (`from`, `to`], in clip time, with the wrap mode's rounds counted.
  std::vector<const AnimationClipEvent*> EventsBetween(float from, float to,
                                                       WrapMode mode = WrapMode::Default) const;

  /// The text of a curve's property, as `SetCurve` takes it.
  static std::string PropertyName(ClipProperty property, int component);

 private:
  std::vector<ClipCurve> curves;
  uint32_t curvesVersion = 0;
  mutable std::vector<ClipCurveRun> runs;
  mutable bool runsKnown = false;
};

/// Reads the text of a `*.anim.json` file:
/// `{ "length": 1, "frameRate": 30, "wrapMode": "Loop", "curves": [{ "path": "Arm", "property":
/// "localPosition.x", "keys": [{ "time": 0, "value": 0, "inTangent": 0, "outTangent": 0 }], "linear": false
/// }], "events": [{ "time": 0.5, "function": "Step", "parameter": 1 }], "root": [{ "property": "z",
/// "keys": [...], "linear": true }] }`, the root's properties being "x", "y", "z" and "yaw". Without
/// "length", the last key's time. With "linear", the tangents are the slopes between the keys. Bad text fails
/// at its place.
AnimationClip& ReadAnimationClip(std::string name, const Json& json);

}  // namespace engine
