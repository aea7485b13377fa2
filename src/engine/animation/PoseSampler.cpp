#include "engine/animation/PoseSampler.h"

#include <algorithm>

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

/// What one layer's clips make of one number.
struct Mix {
  float weight = 0;
  float sum = 0;
};

}  // namespace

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
  if (const auto found = channels.find(key); found != channels.end()) return found->second.target;

  size_t target = targets.size();
  for (size_t i = 0; i < targets.size(); ++i) {
    if (targets[i].path == curve.path) target = i;
  }
  if (target == targets.size()) {
    Target made{curve.path.empty() ? Ref<Transform>(root) : root.Find(curve.path), curve.path, {}, {}, {}};
    if (made.transform) {
      for (int property = 0; property < 3; ++property) made.rest[property] = Read(*made.transform, property);
    }
    targets.push_back(std::move(made));
  }
  channels.emplace(key, Channel{target, static_cast<int>(curve.property), curve.component});
  targets[target].bound[static_cast<int>(curve.property)][curve.component] = true;
  return target;
}

void PoseSampler::Sample(Transform& root, std::span<const PoseLayer> layers) {
  // Bind first: a number that a clip touches for the first time keeps its present value as its rest.
  for (const PoseLayer& layer : layers) {
    for (const ClipSample& sample : layer.clips) {
      if (!sample.clip) continue;
      for (const ClipCurve& curve : sample.clip->curves) Bind(root, curve);
    }
  }
  for (Target& target : targets)
    std::copy(std::begin(target.rest), std::end(target.rest), std::begin(target.pose));

  std::map<std::pair<std::string, int>, Mix> mixes;
  for (const PoseLayer& layer : layers) {
    if (layer.weight <= 0) continue;
    mixes.clear();
    for (const ClipSample& sample : layer.clips) {
      if (!sample.clip || sample.weight <= 0) continue;
      const float at = ClipTime(sample);
      for (const ClipCurve& curve : sample.clip->curves) {
        if (!InMask(curve.path, layer.mask)) continue;
        float value = curve.curve.Evaluate(at);
        if (layer.additive) value -= curve.curve.Evaluate(sample.start);
        Mix& mix = mixes[{curve.path, static_cast<int>(curve.property) * 3 + curve.component}];
        mix.weight += sample.weight;
        mix.sum += sample.weight * value;
      }
    }
    for (const auto& [key, mix] : mixes) {
      const Channel& channel = channels.at(key);
      Target& target = targets[channel.target];
      float& number = target.pose[channel.property][channel.component];
      if (layer.additive) {
        number += layer.weight * mix.sum;
      } else if (mix.weight >= 1) {
        number = Mathf::LerpUnclamped(number, mix.sum / mix.weight, layer.weight);
      } else {
        number = number * (1 - layer.weight * mix.weight) + layer.weight * mix.sum;
      }
    }
  }

  // Only the numbers that clips play are written, so that code may move the others meanwhile.
  for (Target& target : targets) {
    if (!target.transform) continue;
    for (int property = 0; property < 3; ++property) {
      const auto& bound = target.bound[property];
      if (!bound[0] && !bound[1] && !bound[2]) continue;
      Vector3 value = Read(*target.transform, property);
      for (int component = 0; component < 3; ++component) {
        if (bound[component]) value[component] = target.pose[property][component];
      }
      Write(*target.transform, property, value);
    }
  }
}

}  // namespace engine
