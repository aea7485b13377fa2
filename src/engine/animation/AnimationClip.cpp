/*
 * Builds animation clips from JSON or from code and answers what they hold at a given time: the
 * pose, the root's travel and the events passed. Callers hand in running time, which may lie far
 * past the end; WrapTime folds it into the clip, while RootValueAt and EventsBetween also count
 * the finished rounds. SetCurve is the one way into the curve list, because it keeps the length,
 * the version and the cached runs in step with it. CurveRuns rebuilds that cache on the first call
 * after a change.
 */
#include "engine/animation/AnimationClip.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "base/Collections.h"
#include "base/Describe.h"
#include "engine/assets/JsonReader.h"

namespace engine {
namespace {

// The index of a name is cast to ClipProperty and back, so the order must match the enumerators.
constexpr std::array<std::string_view, 3> kPropertyNames = {"localPosition", "localEulerAngles",
                                                            "localScale"};
// The index of a letter is the curve's component, which also indexes the Vector3 in
// SampleAnimation.
constexpr std::array<char, 3> kAxes = {'x', 'y', 'z'};

struct ParsedProperty {
  ClipProperty property;
  int component;
};

// Splits at the last dot and wants exactly one letter after it. "localPosition.x" has its dot at
// 13 and a size of 15, so 13 + 2 fits and the result is LocalPosition with component 0;
// "localPosition.xy" or a text without a dot gives nullopt.
std::optional<ParsedProperty> ParseProperty(std::string_view text) {
  const size_t dot = text.rfind('.');
  if (dot == std::string_view::npos || dot + 2 != text.size()) return std::nullopt;
  const auto* axis = std::ranges::find(kAxes, text.back());
  const auto* name = std::ranges::find(kPropertyNames, text.substr(0, dot));
  if (axis == kAxes.end() || name == kPropertyNames.end()) return std::nullopt;
  return ParsedProperty{static_cast<ClipProperty>(name - kPropertyNames.begin()),
                        static_cast<int>(axis - kAxes.begin())};
}

Vector3 Get(const Transform& transform, ClipProperty property) {
  switch (property) {
    case ClipProperty::LocalPosition: return transform.LocalPosition();
    case ClipProperty::LocalEulerAngles: return transform.LocalEulerAngles();
    case ClipProperty::LocalScale: return transform.LocalScale();
  }
  return {};
}

void Set(Transform& transform, ClipProperty property, Vector3 value) {
  switch (property) {
    case ClipProperty::LocalPosition: return transform.SetLocalPosition(value);
    case ClipProperty::LocalEulerAngles: return transform.SetLocalEulerAngles(value);
    case ClipProperty::LocalScale: return transform.SetLocalScale(value);
  }
}

/// Gives each key the slopes of the straight lines to its neighbours.
void MakeLinear(AnimationCurve& curve) {
  auto& keys = curve.keys;
  for (size_t i = 0; i < keys.size(); ++i) {
    if (i > 0) {
      // For keys (0, 0), (0.5, 1) and (1, 0) the middle key gets 1 / 0.5 = 2 coming in and -1 /
      // 0.5 = -2 going out. The first key's inTangent and the last key's outTangent have no
      // neighbour and stay as read. The division needs times that differ, which ReadCurve makes
      // sure of.
      keys[i].inTangent = (keys[i].value - keys[i - 1].value) / (keys[i].time - keys[i - 1].time);
    }
    if (i + 1 < keys.size()) {
      keys[i].outTangent = (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
    }
  }
}

AnimationCurve ReadCurve(const Json& json) {
  AnimationCurve curve;
  for (const Json& key : json.At("keys").Items()) {
    key.AllowOnly({"time", "value", "inTangent", "outTangent"});
    const Keyframe frame{key.At("time").AsFloat(), key.At("value").AsFloat(), key.Get("inTangent", 0.0f),
                         key.Get("outTangent", 0.0f)};
    // Equal times are refused too, since the slopes divide by the time between keys.
    if (!curve.keys.empty() && frame.time <= curve.keys.back().time)
      key.Fail("Keys must be in order of time");
    curve.keys.push_back(frame);
  }
  // Done after the last key is in, because a slope needs the following key; it overwrites the
  // tangents that were read between keys.
  if (json.Get("linear", false)) MakeLinear(curve);
  return curve;
}

Value ReadParameter(const Json* json) {
  if (!json || json->IsNull()) return {};
  if (json->IsText()) return json->AsText();
  // Asked before the fallback to float, so that 1 stays an integer while 1.5 becomes a float.
  if (json->IsInteger()) return json->AsInt();
  return json->AsFloat();
}

}  // namespace

void AnimationClip::Describe(TypeBuilder<AnimationClip>& type) {
  type.Base<Object>()
      .Field("length", &AnimationClip::length)
      .Field("frameRate", &AnimationClip::frameRate)
      .Field("wrapMode", &AnimationClip::wrapMode)
      .Field("legacy", &AnimationClip::legacy);
}

AnimationClip& AnimationClip::Create(std::string name) {
  AnimationClip& clip = CreateObject<AnimationClip>();
  clip.SetName(std::move(name));
  return clip;
}

void AnimationClip::SetCurve(std::string path, std::string_view property, AnimationCurve curve) {
  const auto parsed = ParseProperty(property);
  // Thrown before anything is touched, so a bad name leaves the clip as it was.
  if (!parsed) throw ArgumentError(fmt::format("A clip cannot animate \"{}\"", property));
  // The length only grows here: replacing a curve that ends at 2 with one that ends at 1 leaves it
  // at 2. The keys must be read before the curve is moved from below.
  if (!curve.keys.empty()) length = std::max(length, curve.keys.back().time);
  ClipCurve made{std::move(path), parsed->property, parsed->component, std::move(curve)};
  ++curvesVersion;
  runsKnown = false;
  for (ClipCurve& present : curves) {
    if (present.path == made.path && present.property == made.property &&
        present.component == made.component) {
      // Replaced in its old place, so the order of the curves, and with it the index of each, does
      // not change.
      present = std::move(made);
      return;
    }
  }
  curves.push_back(std::move(made));
}

// Groups neighbouring curves with equal key times. Curves with times {0, 1}, {0, 1} and {0, 0.5,
// 1} give a run with first 0 and count 2, then one with first 2 and count 1. Only the latest run
// is compared, so a run is always an unbroken stretch of the list. The result is cached, and a
// rebuild after SetCurve overwrites what the returned reference shows.
const std::vector<ClipCurveRun>& AnimationClip::CurveRuns() const {
  if (runsKnown) return runs;
  runs.clear();
  for (size_t index = 0; index < curves.size(); ++index) {
    const std::vector<Keyframe>& keys = curves[index].curve.keys;
    // Times compared by their bits, so that the run finds for each curve the keys its own search would.
    const bool joins =
        !runs.empty() && std::ranges::equal(keys, runs.back().times, [](const Keyframe& key, float time) {
          return std::bit_cast<uint32_t>(key.time) == std::bit_cast<uint32_t>(time);
        });
    if (!joins) {
      ClipCurveRun& run = runs.emplace_back();
      run.first = index;
      for (const Keyframe& key : keys) run.times.push_back(key.time);
    }
    ++runs.back().count;
  }
  // A second pass, because the stride of the tables is the run's final count.
  for (ClipCurveRun& run : runs) {
    const size_t keys = run.times.size();
    run.values.resize(keys * run.count);
    run.inTangents.resize(keys * run.count);
    run.outTangents.resize(keys * run.count);
    run.steps.assign(keys, 0);
    for (size_t curve = 0; curve < run.count; ++curve) {
      const std::vector<Keyframe>& frames = curves[run.first + curve].curve.keys;
      for (size_t key = 0; key < keys; ++key) {
        // The numbers of one key lie side by side: with a count of 2, key 1 of curve 0 is at index
        // 2 and of curve 1 at index 3.
        run.values[key * run.count + curve] = frames[key].value;
        run.inTangents[key * run.count + curve] = frames[key].inTangent;
        run.outTangents[key * run.count + curve] = frames[key].outTangent;
        if (std::isinf(frames[key].inTangent)) run.steps[key] = 1;
        // A step may be written on either side of the gap: as an infinite inTangent on the later
        // key or an infinite outTangent on the earlier one. Both mark the later key, and the last
        // key has no gap after it.
        if (key + 1 < keys && std::isinf(frames[key].outTangent)) run.steps[key + 1] = 1;
      }
    }
  }
  runsKnown = true;
  return runs;
}

void AnimationClip::AddEvent(AnimationClipEvent event) {
  // The upper bound puts an event behind those of the same time, so they fire in the order they
  // were added. The insertion may move the list, so pointers handed out by EventsBetween do not
  // outlive it.
  const auto later = std::ranges::upper_bound(events, event.time, {}, &AnimationClipEvent::time);
  events.insert(later, std::move(event));
}

float AnimationClip::WrapTime(float time, WrapMode mode) const {
  if (mode == WrapMode::Default) mode = wrapMode;
  // Checked before the modes that divide time into rounds of this length. With a length of 2, time
  // 2.5 becomes 0.5 under Loop, 1.5 under PingPong and 2 under the others, among them a clip whose
  // own mode is Default.
  if (length <= 0) return 0;
  if (mode == WrapMode::Loop) return Mathf::Repeat(time, length);
  if (mode == WrapMode::PingPong) return Mathf::PingPong(time, length);
  return Mathf::Clamp(time, 0.0f, length);
}

namespace {

/// The value of a root curve at a running time, with a looping clip's finished rounds added.
float RootValueAt(const AnimationClip& clip, const AnimationCurve& curve, float time, WrapMode mode) {
  if (!curve.Length()) return 0;
  if (mode == WrapMode::Default) mode = clip.wrapMode;
  const float value = curve.Evaluate(clip.WrapTime(time, mode));
  if (mode != WrapMode::Loop || clip.length <= 0) return value;
  // With a length of 1 and a straight curve from 0 to 2, time 2.5 gives 1 + 2 * 2 = 5. The floor
  // keeps this right for time before 0 as well: at -0.5 there are -1 rounds, so 1 - 2 = -1.
  const float rounds = std::floor(time / clip.length);
  return value + rounds * (curve.Evaluate(clip.length) - curve.Evaluate(0));
}

}  // namespace

Vector3 AnimationClip::RootPositionAt(float time, WrapMode mode) const {
  return {RootValueAt(*this, rootMotion.x, time, mode), RootValueAt(*this, rootMotion.y, time, mode),
          RootValueAt(*this, rootMotion.z, time, mode)};
}

float AnimationClip::RootYawAt(float time, WrapMode mode) const {
  return RootValueAt(*this, rootMotion.yaw, time, mode);
}

void AnimationClip::SampleAnimation(GameObject& root, float time) const {
  const float at = WrapTime(time);
  for (const ClipCurve& curve : curves) {
    const Ref<Transform> target =
        curve.path.empty() ? Ref<Transform>(root.GetTransform()) : root.GetTransform().Find(curve.path);
    // A path that this object does not have is passed over, so a clip can play on an object that
    // lacks some of its nodes.
    if (!target) continue;
    Vector3 value = Get(*target, curve.property);
    // A curve drives one number, so the whole vector is read, changed in one place and written
    // back; the other two components keep what they had.
    value[curve.component] = curve.curve.Evaluate(at);
    Set(*target, curve.property, value);
  }
}

std::vector<const AnimationClipEvent*> AnimationClip::EventsBetween(float from, float to,
                                                                    WrapMode mode) const {
  std::vector<const AnimationClipEvent*> passed;
  // The interval leaves out `from` and takes in `to`, so steps that follow on from each other
  // report an event once. A standing or backward step reports none.
  if (events.empty() || to <= from) return passed;
  if (mode == WrapMode::Default) mode = wrapMode;
  // Without a length above 0 the rounds would not move forward and the loop below could not end.
  const bool loops = (mode == WrapMode::Loop || mode == WrapMode::PingPong) && length > 0;
  if (!loops) {
    for (const AnimationClipEvent& event : events) {
      if (event.time > from && event.time <= to) passed.push_back(&event);
    }
    return passed;
  }
  // Each round of the clip that the step touches, in order; a long step may touch several.
  for (double round = std::floor(from / length); round * length < to; ++round) {
    for (const AnimationClipEvent& event : events) {
      // With a length of 1, a step from 0.9 to 2.1 touches rounds 0, 1 and 2; an event at 0.5
      // falls at 0.5, 1.5 and 2.5, and only 1.5 lies in the step. The round is a double because a
      // float stops growing by 1 at 16777216.
      const double at = round * length + event.time;
      if (at > from && at <= to) passed.push_back(&event);
    }
  }
  return passed;
}

std::string AnimationClip::PropertyName(ClipProperty property, int component) {
  return fmt::format("{}.{}", kPropertyNames[static_cast<size_t>(property)], At(kAxes, component));
}

AnimationClip& ReadAnimationClip(std::string name, const Json& json) {
  json.AllowOnly({"length", "frameRate", "wrapMode", "legacy", "curves", "events", "root"});
  AnimationClip& clip = AnimationClip::Create(std::move(name));
  clip.frameRate = json.Get("frameRate", 60.0f);
  clip.legacy = json.Get("legacy", false);
  if (const Json* mode = json.Find("wrapMode"))
    JsonReader().Read(*mode, Place(&clip.wrapMode, TypeOf<WrapMode>()));
  if (const Json* curves = json.Find("curves")) {
    for (const Json& curve : curves->Items()) {
      curve.AllowOnly({"path", "property", "keys", "linear"});
      const Json& property = curve.At("property");
      // Checked here as well as in SetCurve, so that the failure points at its place in the text.
      if (!ParseProperty(property.AsText()))
        property.Fail(fmt::format("A clip cannot animate \"{}\"", property.AsText()));
      clip.SetCurve(curve.Get("path", ""), property.AsText(), ReadCurve(curve));
    }
  }
  if (const Json* events = json.Find("events")) {
    for (const Json& event : events->Items()) {
      event.AllowOnly({"time", "function", "parameter"});
      clip.AddEvent({event.At("time").AsFloat(), event.At("function").AsText(),
                     ReadParameter(event.Find("parameter"))});
    }
  }
  if (const Json* root = json.Find("root")) {
    for (const Json& curve : root->Items()) {
      curve.AllowOnly({"property", "keys", "linear"});
      const Json& property = curve.At("property");
      AnimationCurve* target = property.AsText() == "x"     ? &clip.rootMotion.x
                               : property.AsText() == "y"   ? &clip.rootMotion.y
                               : property.AsText() == "z"   ? &clip.rootMotion.z
                               : property.AsText() == "yaw" ? &clip.rootMotion.yaw
                                                            : nullptr;
      if (!target)
        property.Fail(
            fmt::format("A root moves by \"x\", \"y\", \"z\" or \"yaw\", not \"{}\"", property.AsText()));
      *target = ReadCurve(curve);
      // Root curves do not pass through SetCurve, so their last key has to lengthen the clip here.
      if (target->Length()) clip.length = std::max(clip.length, target->keys.back().time);
    }
  }
  // Read last, so that a given length wins over the one grown from the keys, whether it is longer
  // or shorter.
  if (const Json* length = json.Find("length")) {
    clip.length = length->AsFloat();
    if (clip.length < 0) length->Fail("A clip cannot last less than nothing");
  }
  return clip;
}

}  // namespace engine
