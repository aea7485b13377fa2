#include "engine/animation/PoseSampler.h"

#include <algorithm>
#include <cmath>
#include <cstring>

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

/// The same turn as `Quaternion::Euler`, about z, then x, then y, worked out at once: sampling turns every
/// animated transform in every frame.
Quaternion EulerTurn(Vector3 degrees) {
  const Vector3 half = degrees * (Mathf::kDeg2Rad / 2);
  const float cx = std::cos(half.x), sx = std::sin(half.x);
  const float cy = std::cos(half.y), sy = std::sin(half.y);
  const float cz = std::cos(half.z), sz = std::sin(half.z);
  return {cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
          cy * cx * cz + sy * sx * sz};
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
  if (const auto found = channelIndex.find(key); found != channelIndex.end()) return found->second;

  size_t target = targets.size();
  for (size_t i = 0; i < targets.size(); ++i) {
    if (targets[i].path == curve.path) target = i;
  }
  if (target == targets.size()) {
    Target made{curve.path.empty() ? Ref<Transform>(root) : root.Find(curve.path), curve.path, {}, {}, {}};
    for (int property = 0; property < 3; ++property) {
      const Vector3 value = made.transform ? Read(*made.transform, property) : Vector3();
      for (int component = 0; component < 3; ++component) made.rest[property][component] = value[component];
    }
    // Bound in mid-sample: it starts where the others were reset to.
    std::memcpy(made.pose, made.rest, sizeof made.pose);
    targets.push_back(std::move(made));
  }
  targets[target].bound[static_cast<int>(curve.property)][curve.component] = true;
  channels.push_back({target, static_cast<int>(curve.property), curve.component});
  channelIndex.emplace(key, channels.size() - 1);
  return channels.size() - 1;
}

const PoseSampler::BoundClip& PoseSampler::Bind(Transform& root, const AnimationClip& clip) {
  BoundClip& bound = clips[clip.InstanceId()];
  // A clip that was destroyed may leave its id to none other, but it may have gained curves since.
  if (bound.clip != &clip || bound.channels.size() != clip.curves.size()) {
    bound.clip = &clip;
    bound.channels.clear();
    for (const ClipCurve& curve : clip.curves) bound.channels.push_back(Bind(root, curve));
  }
  return bound;
}

void PoseSampler::Sample(Transform& root, std::span<const PoseLayer> layers) {
  // A number that a clip touches for the first time keeps its present value as its rest; nothing is written
  // before the end.
  for (Target& target : targets) std::memcpy(target.pose, target.rest, sizeof target.pose);

  for (const PoseLayer& layer : layers) {
    if (layer.weight <= 0) continue;
    ++stamp;
    touched.clear();
    for (const ClipSample& sample : layer.clips) {
      if (!sample.clip || sample.weight <= 0) continue;
      const BoundClip& bound = Bind(root, *sample.clip);
      const float at = ClipTime(sample);
      const auto& curves = sample.clip->curves;
      for (size_t i = 0; i < curves.size(); ++i) {
        const ClipCurve& curve = curves[i];
        if (!layer.mask.empty() && !InMask(curve.path, layer.mask)) continue;
        float value = curve.curve.Evaluate(at);
        if (layer.additive) value -= curve.curve.Evaluate(sample.start);
        Channel& channel = channels[bound.channels[i]];
        if (channel.layerStamp != stamp) {
          channel = {channel.target, channel.property, channel.component, stamp, 0, 0};
          touched.push_back(bound.channels[i]);
        }
        channel.weight += sample.weight;
        channel.sum += sample.weight * value;
      }
    }
    for (const size_t index : touched) {
      const Channel& channel = channels[index];
      float& number = targets[channel.target].pose[channel.property][channel.component];
      if (layer.additive) {
        number += layer.weight * channel.sum;
      } else if (channel.weight >= 1) {
        number = Mathf::LerpUnclamped(number, channel.sum / channel.weight, layer.weight);
      } else {
        number = number * (1 - layer.weight * channel.weight) + layer.weight * channel.sum;
      }
    }
  }

  // Only the numbers that clips play are written, so that code may move the others meanwhile. Angles are the
  // exception: reading them back from a rotation is costly and not always the same three, so the ones that no
  // clip plays keep their rest value.
  constexpr int kAngles = static_cast<int>(ClipProperty::LocalEulerAngles);
  for (Target& target : targets) {
    Transform* transform = target.transform.Get();
    if (!transform) continue;
    for (int property = 0; property < 3; ++property) {
      const bool* bound = target.bound[property];
      if (!bound[0] && !bound[1] && !bound[2]) continue;
      const float* pose = target.pose[property];
      if (property == kAngles) {
        transform->SetLocalRotation(EulerTurn({pose[0], pose[1], pose[2]}));
        continue;
      }
      const Vector3 present = Read(*transform, property);
      Write(*transform, property,
            {bound[0] ? pose[0] : present.x, bound[1] ? pose[1] : present.y, bound[2] ? pose[2] : present.z});
    }
  }
}

}  // namespace engine
