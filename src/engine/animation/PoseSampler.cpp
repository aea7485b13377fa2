#include "engine/animation/PoseSampler.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>
#include <vector>

#include "engine/scene/DestructionCount.h"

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

/// Evaluates a run's curves at `time` as `AnimationCurve::Evaluate` does, into `values`. `segment` as
/// `AnimationCurve::Evaluate` takes it, for the whole run: its curves have their keys at the same times.
void EvaluateRun(const ClipCurveRun& run, std::span<const ClipCurve> curves, float time, int& segment,
                 float* values) {
  const std::vector<float>& times = run.times;
  const int count = static_cast<int>(times.size());
  // Strictly inside the keys, so that no wrap mode applies; most often the segment found last time, or the
  // one after it.
  const auto inside = [&](int next) {
    return next > 0 && next < count && times[next - 1] <= time && time < times[next];
  };
  int next = segment;
  if (!inside(next)) {
    next =
        inside(next + 1) ? next + 1 : static_cast<int>(std::ranges::upper_bound(times, time) - times.begin());
  }
  if (!inside(next)) {
    // Before the first key, after the last or at it, or no time at all: each curve as it would itself.
    for (size_t curve = 0; curve < run.count; ++curve) {
      int own = segment;
      values[curve] = curves[run.first + curve].curve.Evaluate(time, own);
      if (curve == 0) next = own;
    }
    segment = next;
    return;
  }
  segment = next;
  const float fromTime = times[next - 1];
  const float span = times[next] - fromTime;
  const float t = (time - fromTime) / span;
  const float rest = 1 - t;
  const float clamped = Mathf::Clamp01(t);
  const float eased = clamped * clamped * (3 - 2 * clamped);
  const float bend = span * t * rest;
  const size_t stride = run.count;
  const float* __restrict from = run.values.data() + (next - 1) * stride;
  const float* __restrict to = from + stride;
  const float* __restrict leaving = run.outTangents.data() + (next - 1) * stride;
  const float* __restrict arriving = run.inTangents.data() + next * stride;
  float* __restrict out = values;
  if (!run.steps[static_cast<size_t>(next)]) {
    // Without a branch, so that several curves are worked out at once.
    for (size_t curve = 0; curve < stride; ++curve) {
      out[curve] = Mathf::LerpUnclamped(from[curve], to[curve], eased) +
                   bend * (rest * leaving[curve] - t * arriving[curve]);
    }
    return;
  }
  for (size_t curve = 0; curve < stride; ++curve) {
    // A step: the value holds until the next key.
    out[curve] = std::isinf(leaving[curve]) || std::isinf(arriving[curve])
                     ? from[curve]
                     : Mathf::LerpUnclamped(from[curve], to[curve], eased) +
                           bend * (rest * leaving[curve] - t * arriving[curve]);
  }
}

}  // namespace

/// The pose that a sample makes, by number, and what the layer being sampled makes of each number. Nothing
/// of it outlives a sample, so one serves every sampler and stays in the cache from one to the next; a
/// sample that starts while another is under way (from code that a transform's change runs) has its own.
struct PoseSampler::Scratch {
  struct Channel {
    uint32_t layerStamp = 0;
    float weight = 0;
    float sum = 0;
  };

  std::vector<float> pose;
  std::vector<Channel> channels;
  /// The numbers that the layer being sampled has touched.
  std::vector<size_t> touched;
  /// A run's values at the time sampled, and at its clip's start.
  std::vector<float> values;
  std::vector<float> starts;
  /// Never 0 once a layer is mixed, so that a fresh channel belongs to no layer.
  uint32_t stamp = 0;
  bool busy = false;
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

// A number's place in the pose follows from its target's: nothing beside the targets is kept to find it, so
// that binding leaves no records of its own between those that each sample reads.
size_t PoseSampler::Bind(Transform& root, const ClipCurve& curve) {
  size_t target = targets.size();
  for (size_t i = 0; i < targetPaths.size(); ++i) {
    if (targetPaths[i] == curve.path) target = i;
  }
  if (target == targets.size()) {
    Target& made = targets.emplace_back();
    const Ref<Transform> found = curve.path.empty() ? Ref<Transform>(root) : root.Find(curve.path);
    made.handle = found;
    made.transform = found.Get();
    for (int property = 0; property < 3; ++property) {
      const Vector3 value = found ? Read(*found, property) : Vector3();
      for (int component = 0; component < 3; ++component)
        made.rest[property * 3 + component] = value[component];
    }
    // Bound in mid-sample: it starts where the others were reset to.
    std::vector<float>& pose = scratch->pose;
    pose.insert(pose.end(), std::begin(made.rest), std::end(made.rest));
    scratch->channels.resize(pose.size());
    if (targets.size() <= addresses.size()) addresses[targets.size() - 1] = made.transform;
    targetPaths.push_back(curve.path);
  }
  const int index = static_cast<int>(curve.property) * 3 + curve.component;
  targets[target].bound |= static_cast<uint16_t>(1u << index);
  return target * kNumbers + static_cast<size_t>(index);
}

PoseSampler::BoundClip& PoseSampler::Bind(Transform& root, const AnimationClip& clip) {
  const int id = clip.InstanceId();
  auto found = std::ranges::find(clips, id, &BoundClip::id);
  if (found == clips.end()) {
    clips.emplace_back().id = id;
    found = std::prev(clips.end());
  }
  BoundClip& bound = *found;
  // A clip that was destroyed may leave its id to none other, but its curves may have changed since.
  if (bound.clip != &clip || bound.version != clip.CurvesVersion()) {
    bound.clip = &clip;
    bound.version = clip.CurvesVersion();
    bound.maskKnown = false;
    // A clip changes seldom once it plays: its new numbers go after the others.
    bound.numbersAt = numbers.size();
    for (const ClipCurve& curve : clip.Curves()) numbers.push_back(static_cast<uint32_t>(Bind(root, curve)));
    bound.segmentsAt = segments.size();
    segments.resize(segments.size() + 2 * clip.CurveRuns().size());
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
    for (const ClipCurve& curve : bound.clip->Curves()) bound.inMask.push_back(InMask(curve.path, mask));
    bound.maskKnown = true;
  }
  return bound.inMask;
}

// The transforms and the sampler's own records of many animated objects lie apart in memory, and a sample
// waits on them more than it computes. Asked for together, they arrive together.
void PoseSampler::Prefetch() const {
  constexpr size_t kLine = 64;
  const auto lines = [](const void* start, size_t bytes, int write) {
    const auto* first = static_cast<const char*>(start);
    for (size_t offset = 0; offset < bytes; offset += kLine) {
      if (write) {
        __builtin_prefetch(first + offset, 1);
      } else {
        __builtin_prefetch(first + offset);
      }
    }
  };
  // Its local pose lies some lines past its start, wherever in a line that falls.
  for (const void* address : addresses) {
    if (!address) continue;
    for (size_t offset = kLine; offset < sizeof(Transform) && offset < 4 * kLine; offset += kLine) {
      __builtin_prefetch(static_cast<const char*>(address) + offset, 1);
    }
  }
  lines(targets.data(), targets.size() * sizeof(Target), 1);
  lines(numbers.data(), numbers.size() * sizeof(uint32_t), 0);
  lines(segments.data(), segments.size() * sizeof(int), 1);
  lines(clips.data(), clips.size() * sizeof(BoundClip), 0);
}

void PoseSampler::CheckTargets() {
  // An instance id is never used again: a transform once gone stays so.
  for (Target& target : targets) {
    if (!target.handle) target.transform = nullptr;
  }
  checkedAt = DestructionCount();
}

void PoseSampler::Sample(Transform& root, std::span<const PoseLayer> layers) {
  // Asking each target's reference whether it lives would wait on a record of its own for each; most
  // samples come while nothing has been destroyed since the last.
  if (checkedAt != DestructionCount()) CheckTargets();
  for (const Target& target : targets) __builtin_prefetch(target.transform, 1);
  thread_local Scratch shared;
  std::optional<Scratch> own;
  Scratch& work = shared.busy ? own.emplace() : shared;
  struct Hold {
    Scratch& held;
    Scratch*& slot;
    Scratch* before;
    ~Hold() {
      held.busy = false;
      slot = before;
    }
  } hold{work, scratch, scratch};
  work.busy = true;
  scratch = &work;

  // A number that a clip touches for the first time keeps its present value as its rest; nothing is written
  // before the end.
  std::vector<float>& pose = work.pose;
  pose.resize(targets.size() * kNumbers);
  work.channels.resize(pose.size());
  for (size_t target = 0; target < targets.size(); ++target) {
    std::ranges::copy(targets[target].rest, pose.begin() + static_cast<ptrdiff_t>(target * kNumbers));
  }

  for (const PoseLayer& layer : layers) {
    if (layer.weight <= 0) continue;
    if (std::ranges::count_if(layer.clips, Plays) == 1) {
      SampleAlone(root, layer, *std::ranges::find_if(layer.clips, Plays));
    } else {
      SampleMixed(root, layer);
    }
  }

  for (size_t target = 0; target < targets.size(); ++target) Pose(target, pose.data() + target * kNumbers);
}

template <class Use>
void PoseSampler::EvaluateClip(Transform& root, const PoseLayer& layer, const ClipSample& sample, Use use) {
  BoundClip& bound = Bind(root, *sample.clip);
  const char* inMask = layer.mask.empty() ? nullptr : Masked(bound, layer.mask).data();
  const float at = ClipTime(sample);
  const std::vector<ClipCurve>& curves = sample.clip->Curves();
  const std::vector<ClipCurveRun>& runs = sample.clip->CurveRuns();
  float* values = scratch->values.data();
  float* starts = scratch->starts.data();
  for (size_t index = 0; index < runs.size(); ++index) {
    const ClipCurveRun& run = runs[index];
    if (scratch->values.size() < run.count) {
      scratch->values.resize(run.count);
      scratch->starts.resize(run.count);
      values = scratch->values.data();
      starts = scratch->starts.data();
    }
    int* runSegments = segments.data() + bound.segmentsAt + 2 * index;
    EvaluateRun(run, curves, at, runSegments[0], values);
    if (layer.additive) {
      EvaluateRun(run, curves, sample.start, runSegments[1], starts);
      for (size_t curve = 0; curve < run.count; ++curve) values[curve] -= starts[curve];
    }
    const uint32_t* curveNumbers = numbers.data() + bound.numbersAt + run.first;
    float* pose = scratch->pose.data();
    if (!inMask) {
      for (size_t curve = 0; curve < run.count; ++curve) use(pose, curveNumbers[curve], values[curve]);
      continue;
    }
    for (size_t curve = 0; curve < run.count; ++curve) {
      if (inMask[run.first + curve]) use(pose, curveNumbers[curve], values[curve]);
    }
  }
}

// A clip has one curve for each number, so each is blended as soon as it is known.
void PoseSampler::SampleAlone(Transform& root, const PoseLayer& layer, const ClipSample& sample) {
  // Summed from nothing, as the clips of a mixed layer are.
  const float weight = 0.0f + sample.weight;
  const float share = sample.weight;
  const float layerWeight = layer.weight;
  // As `Blend` moves each number, with what stays the same for the layer worked out once.
  if (layer.additive) {
    EvaluateClip(root, layer, sample, [&](float* pose, uint32_t number, float value) {
      pose[number] += layerWeight * (0.0f + share * value);
    });
  } else if (weight == 1) {
    // Dividing by 1 changes nothing, and a single clip at full weight is the common case.
    EvaluateClip(root, layer, sample, [&](float* pose, uint32_t number, float value) {
      pose[number] = Mathf::LerpUnclamped(pose[number], 0.0f + share * value, layerWeight);
    });
  } else if (weight > 1) {
    EvaluateClip(root, layer, sample, [&](float* pose, uint32_t number, float value) {
      pose[number] = Mathf::LerpUnclamped(pose[number], (0.0f + share * value) / weight, layerWeight);
    });
  } else {
    const float kept = 1 - layerWeight * weight;
    EvaluateClip(root, layer, sample, [&](float* pose, uint32_t number, float value) {
      pose[number] = pose[number] * kept + layerWeight * (0.0f + share * value);
    });
  }
}

void PoseSampler::SampleMixed(Transform& root, const PoseLayer& layer) {
  Scratch& work = *scratch;
  if (++work.stamp == 0) {
    // Gone round: no channel may seem to belong to the layers to come.
    for (Scratch::Channel& channel : work.channels) channel.layerStamp = 0;
    work.stamp = 1;
  }
  work.touched.clear();
  for (const ClipSample& sample : layer.clips) {
    if (!Plays(sample)) continue;
    EvaluateClip(root, layer, sample, [&](float*, uint32_t number, float value) {
      Scratch::Channel& channel = work.channels[number];
      if (channel.layerStamp != work.stamp) {
        channel.layerStamp = work.stamp;
        channel.weight = 0;
        channel.sum = 0;
        work.touched.push_back(number);
      }
      channel.weight += sample.weight;
      channel.sum += sample.weight * value;
    });
  }
  for (const size_t number : work.touched) {
    const Scratch::Channel& channel = work.channels[number];
    Blend(work.pose[number], layer, channel.weight, channel.sum);
  }
}

// About z, then x, then y, worked out at once: sampling turns every animated transform in every frame, and
// most keep some of their angles from one frame to the next.
Quaternion PoseSampler::Turn(Target& target, const float* degrees) {
  for (int axis = 0; axis < 3; ++axis) {
    const auto bits = std::bit_cast<uint32_t>(degrees[axis]);
    if (target.turned && target.turnedAngles[axis] == bits) continue;
    // Both at once: the same numbers as `std::sin` and `std::cos`, for half the work.
    ::sincosf(degrees[axis] * (Mathf::kDeg2Rad / 2), &target.halfSin[axis], &target.halfCos[axis]);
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
void PoseSampler::Pose(size_t index, const float* posed) {
  // A transform written before may have run code that destroyed one.
  if (checkedAt != DestructionCount()) CheckTargets();
  Target& target = targets[index];
  Transform* transform = target.transform;
  if (!transform) return;
  // By property: the position, the angles, the scale.
  const auto written = [&](unsigned bound, const float* numbers, Vector3 present) {
    return Vector3{bound & 1u ? numbers[0] : present.x, bound & 2u ? numbers[1] : present.y,
                   bound & 4u ? numbers[2] : present.z};
  };
  if (const unsigned bound = target.bound & 7u; bound == 7u) {
    transform->SetLocalPosition({posed[0], posed[1], posed[2]});
  } else if (bound) {
    transform->SetLocalPosition(written(bound, posed, transform->LocalPosition()));
  }
  if ((target.bound >> 3) & 7u) transform->SetLocalRotation(Turn(target, posed + 3));
  if (const unsigned bound = (target.bound >> 6) & 7u; bound == 7u) {
    transform->SetLocalScale({posed[6], posed[7], posed[8]});
  } else if (bound) {
    transform->SetLocalScale(written(bound, posed + 6, transform->LocalScale()));
  }
}

}  // namespace engine
