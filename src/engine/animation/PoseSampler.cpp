#include "engine/animation/PoseSampler.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine {
namespace {

Vector3 Read(const Transform& transform, int property) {
  switch (static_cast<ClipProperty>(property)) {
    case ClipProperty::LocalPosition: return transform.LocalPosition();
    case ClipProperty::LocalEulerAngles: return transform.LocalEulerAngles();
    case ClipProperty::LocalScale: return transform.LocalScale();
  }
  return {};
}

void Write(Transform& transform, int property, Vector3 value) {
  switch (static_cast<ClipProperty>(property)) {
    case ClipProperty::LocalPosition: return transform.SetLocalPosition(value);
    case ClipProperty::LocalEulerAngles: return transform.SetLocalEulerAngles(value);
    case ClipProperty::LocalScale: return transform.SetLocalScale(value);
  }
}

float ClipTime(const ClipSample& sample) {
  const AnimationClip& clip = *sample.clip;
  const float end = sample.end > 0 ? sample.end : clip.length;
  const float span = end - sample.start;
  if (span <= 0) return sample.start;
  WrapMode mode = sample.wrapMode == WrapMode::Default ? clip.wrapMode : sample.wrapMode;
  if (mode == WrapMode::Loop) return sample.start + Mathf::Repeat(sample.time, span);
  if (mode == WrapMode::PingPong) return sample.start + Mathf::PingPong(sample.time, span);
  return sample.start + Mathf::Clamp(sample.time, 0.0f, span);
}

/// Moves a number towards what a layer's clips make of it: `weight` and `sum` are their summed weights and
/// weighted values.
void Blend(float& number, const PoseLayer& layer, float weight, float sum) {
  if (layer.additive) {
    number += layer.weight * sum;
  } else if (weight >= 1) {
    // Dividing by 1 changes nothing, and a single clip at full weight is the common case.
    number = Mathf::LerpUnclamped(number, weight == 1 ? sum : sum / weight, layer.weight);
  } else {
    number = number * (1 - layer.weight * weight) + layer.weight * sum;
  }
}

bool Plays(const ClipSample& sample) { return sample.clip && sample.weight > 0; }

}  // namespace

/// Evaluates curves as `AnimationCurve::Evaluate` does. Between two keys, what depends only on their times
/// and the time asked for is kept for the next curve, since the curves of one clip mostly share their keys'
/// times.
class PoseSampler::SegmentEvaluator {
 public:
  /// `segment` as `AnimationCurve::Evaluate` takes it.
  float Evaluate(const AnimationCurve& curve, float time, int& segment) {
    const std::vector<Keyframe>& keys = curve.keys;
    const int next = segment;
    // Strictly inside the keys, so that no wrap mode applies.
    if (next <= 0 || next >= curve.Length() || !(keys[next - 1].time <= time) || !(time < keys[next].time)) {
      return curve.Evaluate(time, segment);
    }
    const Keyframe& from = keys[next - 1];
    const Keyframe& to = keys[next];
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;
    Between(from.time, to.time, time);
    return Mathf::LerpUnclamped(from.value, to.value, eased) +
           bend * (rest * from.outTangent - t * to.inTangent);
  }

 private:
  void Between(float fromTime, float toTime, float time) {
    // Compared bit for bit, so that a -0 or a NaN is worked out as the curve would.
    const uint32_t fromBits = std::bit_cast<uint32_t>(fromTime);
    const uint32_t toBits = std::bit_cast<uint32_t>(toTime);
    const uint32_t timeBits = std::bit_cast<uint32_t>(time);
    if (known && fromBits == knownFrom && toBits == knownTo && timeBits == knownTime) return;
    const float span = toTime - fromTime;
    t = (time - fromTime) / span;
    rest = 1 - t;
    const float clamped = Mathf::Clamp01(t);
    eased = clamped * clamped * (3 - 2 * clamped);
    bend = span * t * rest;
    knownFrom = fromBits;
    knownTo = toBits;
    knownTime = timeBits;
    known = true;
  }

  bool known = false;
  uint32_t knownFrom = 0;
  uint32_t knownTo = 0;
  uint32_t knownTime = 0;
  float t = 0;
  float rest = 0;
  float eased = 0;
  float bend = 0;
};

bool PoseSampler::InMask(const std::string& path, std::span<const MaskEntry> mask) {
  if (mask.empty()) return true;
  return std::ranges::any_of(mask, [&](const MaskEntry& entry) {
    if (path == entry.path) return true;
    if (!entry.recursive) return false;
    if (entry.path.empty()) return true;
    return path.size() > entry.path.size() && path.starts_with(entry.path) && path[entry.path.size()] == '/';
  });
}

size_t PoseSampler::Bind(Transform& root, const ClipCurve& curve) {
  const auto key = std::pair(curve.path, static_cast<int>(curve.property) * 3 + curve.component);
  if (const auto found = channelIndex.find(key); found != channelIndex.end()) return found->second;

  size_t target = targets.size();
  for (size_t i = 0; i < targetPaths.size(); ++i) {
    if (targetPaths[i] == curve.path) target = i;
  }
  if (target == targets.size()) {
    Target made{curve.path.empty() ? Ref<Transform>(root) : root.Find(curve.path), {}};
    for (int property = 0; property < 3; ++property) {
      const Vector3 value = made.transform ? Read(*made.transform, property) : Vector3();
      for (int component = 0; component < 3; ++component) rest.push_back(value[component]);
    }
    // Bound in mid-sample: it starts where the others were reset to.
    pose.insert(pose.end(), rest.end() - kNumbers, rest.end());
    channels.resize(pose.size());
    targets.push_back(std::move(made));
    targetPaths.push_back(curve.path);
  }
  targets[target].bound[static_cast<int>(curve.property)][curve.component] = true;
  const size_t number = target * kNumbers + static_cast<size_t>(curve.property) * 3 + curve.component;
  channelIndex.emplace(key, number);
  return number;
}

PoseSampler::BoundClip& PoseSampler::Bind(Transform& root, const AnimationClip& clip) {
  const int id = clip.InstanceId();
  auto found = std::ranges::find(clips, id, &BoundClip::id);
  if (found == clips.end()) {
    clips.emplace_back().id = id;
    found = std::prev(clips.end());
  }
  BoundClip& bound = *found;
  // A clip that was destroyed may leave its id to none other, but it may have gained curves since.
  if (bound.clip != &clip || bound.curves.size() != clip.curves.size()) {
    bound.clip = &clip;
    bound.curves.clear();
    bound.maskKnown = false;
    for (const ClipCurve& curve : clip.curves)
      bound.curves.push_back({static_cast<uint32_t>(Bind(root, curve))});
    bound.startSegments.assign(clip.curves.size(), 0);
  }
  return bound;
}

const std::vector<char>& PoseSampler::Masked(BoundClip& bound, std::span<const MaskEntry> mask) {
  const bool same = bound.maskKnown && std::ranges::equal(mask, bound.mask, [](const auto& a, const auto& b) {
                      return a.recursive == b.recursive && a.path == b.path;
                    });
  if (!same) {
    bound.mask.assign(mask.begin(), mask.end());
    bound.inMask.clear();
    for (const ClipCurve& curve : bound.clip->curves) bound.inMask.push_back(InMask(curve.path, mask));
    bound.maskKnown = true;
  }
  return bound.inMask;
}

// The transforms and bound curves of many animated objects lie apart in memory; asked for now, they arrive
// while the first curves are evaluated.
void PoseSampler::Prefetch() const {
  constexpr size_t kLine = 64;
  for (const Target& target : targets) {
    const auto* transform = reinterpret_cast<const char*>(target.transform.Get());
    if (!transform) continue;
    // Its local pose lies a line or two past its start.
    for (size_t offset = 0; offset < sizeof(Transform) && offset < 3 * kLine; offset += kLine) {
      __builtin_prefetch(transform + offset, 1);
    }
  }
  for (const BoundClip& bound : clips) {
    const auto* bytes = reinterpret_cast<const char*>(bound.curves.data());
    for (size_t offset = 0; offset < bound.curves.size() * sizeof(BoundCurve); offset += kLine) {
      __builtin_prefetch(bytes + offset);
    }
  }
}

void PoseSampler::Sample(Transform& root, std::span<const PoseLayer> layers) {
  // A number that a clip touches for the first time keeps its present value as its rest; nothing is written
  // before the end.
  std::ranges::copy(rest, pose.begin());
  Prefetch();

  SegmentEvaluator evaluator;
  for (const PoseLayer& layer : layers) {
    if (layer.weight <= 0) continue;
    if (std::ranges::count_if(layer.clips, Plays) == 1) {
      SampleAlone(root, layer, *std::ranges::find_if(layer.clips, Plays), evaluator);
    } else {
      SampleMixed(root, layer, evaluator);
    }
  }

  for (size_t target = 0; target < targets.size(); ++target) Pose(target);
}

template <class Use>
void PoseSampler::EvaluateClip(Transform& root, const PoseLayer& layer, const ClipSample& sample,
                               SegmentEvaluator& evaluator, Use use) {
  BoundClip& bound = Bind(root, *sample.clip);
  const char* inMask = layer.mask.empty() ? nullptr : Masked(bound, layer.mask).data();
  const float at = ClipTime(sample);
  const auto& curves = sample.clip->curves;
  for (size_t i = 0; i < curves.size(); ++i) {
    if (inMask && !inMask[i]) continue;
    BoundCurve& curve = bound.curves[i];
    float value = evaluator.Evaluate(curves[i].curve, at, curve.segment);
    if (layer.additive) value -= evaluator.Evaluate(curves[i].curve, sample.start, bound.startSegments[i]);
    use(curve, value);
  }
}

// A clip has one curve for each number, so each is blended as soon as it is known.
void PoseSampler::SampleAlone(Transform& root, const PoseLayer& layer, const ClipSample& sample,
                              SegmentEvaluator& evaluator) {
  // Summed from nothing, as the clips of a mixed layer are.
  const float weight = 0.0f + sample.weight;
  EvaluateClip(root, layer, sample, evaluator, [&](const BoundCurve& curve, float value) {
    Blend(pose[curve.number], layer, weight, 0.0f + sample.weight * value);
  });
}

void PoseSampler::SampleMixed(Transform& root, const PoseLayer& layer, SegmentEvaluator& evaluator) {
  ++stamp;
  touched.clear();
  for (const ClipSample& sample : layer.clips) {
    if (!Plays(sample)) continue;
    EvaluateClip(root, layer, sample, evaluator, [&](const BoundCurve& curve, float value) {
      Channel& channel = channels[curve.number];
      if (channel.layerStamp != stamp) {
        channel.layerStamp = stamp;
        channel.weight = 0;
        channel.sum = 0;
        touched.push_back(curve.number);
      }
      channel.weight += sample.weight;
      channel.sum += sample.weight * value;
    });
  }
  for (const size_t number : touched) {
    const Channel& channel = channels[number];
    Blend(pose[number], layer, channel.weight, channel.sum);
  }
}

// About z, then x, then y, worked out at once: sampling turns every animated transform in every frame, and
// most keep some of their angles from one frame to the next.
Quaternion PoseSampler::Turn(Target& target, const float* degrees) {
  for (int axis = 0; axis < 3; ++axis) {
    const auto bits = std::bit_cast<uint32_t>(degrees[axis]);
    if (target.turned && target.turnedAngles[axis] == bits) continue;
    const float half = degrees[axis] * (Mathf::kDeg2Rad / 2);
    target.halfCos[axis] = std::cos(half);
    target.halfSin[axis] = std::sin(half);
    target.turnedAngles[axis] = bits;
  }
  target.turned = true;
  const float cx = target.halfCos[0], sx = target.halfSin[0];
  const float cy = target.halfCos[1], sy = target.halfSin[1];
  const float cz = target.halfCos[2], sz = target.halfSin[2];
  return {cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
          cy * cx * cz + sy * sx * sz};
}

// Only the numbers that clips play are written, so that code may move the others meanwhile. Angles are the
// exception: reading them back from a rotation is costly and not always the same three, so the ones that no
// clip plays keep their rest value.
void PoseSampler::Pose(size_t index) {
  Target& target = targets[index];
  Transform* transform = target.transform.Get();
  if (!transform) return;
  constexpr int kAngles = static_cast<int>(ClipProperty::LocalEulerAngles);
  for (int property = 0; property < 3; ++property) {
    const bool* bound = target.bound[property];
    if (!bound[0] && !bound[1] && !bound[2]) continue;
    const float* posed = pose.data() + index * kNumbers + static_cast<size_t>(property) * 3;
    if (property == kAngles) {
      transform->SetLocalRotation(Turn(target, posed));
      continue;
    }
    if (bound[0] && bound[1] && bound[2]) {
      Write(*transform, property, {posed[0], posed[1], posed[2]});
      continue;
    }
    const Vector3 present = Read(*transform, property);
    Write(
        *transform, property,
        {bound[0] ? posed[0] : present.x, bound[1] ? posed[1] : present.y, bound[2] ? posed[2] : present.z});
  }
}

}  // namespace engine
