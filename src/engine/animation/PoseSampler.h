#pragma once

#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

/// A transform that a layer moves: by path below the animated object, with its branch or alone.
struct MaskEntry {
  std::string path;
  bool recursive = true;
};

/// One clip at one moment, and how much it counts within its layer.
struct ClipSample {
  const AnimationClip* clip = nullptr;
  /// Running time, which the clip wraps by `wrapMode`.
  float time = 0;
  float weight = 1;
  WrapMode wrapMode = WrapMode::Default;
  /// Where the clip's played part begins and ends, in clip time; an end of 0 or less means the clip's length.
  float start = 0;
  float end = 0;
};

/// A group of clips that together override the layers below, or add to them.
struct PoseLayer {
  float weight = 1;
  /// Empty: every transform. It must outlive the sampling.
  std::span<const MaskEntry> mask;
  /// Adds each clip's change since its first frame instead of replacing.
  bool additive = false;
  std::vector<ClipSample> clips;
};

/// Blends clips onto an object's transforms: the one sampler behind the animator and the legacy animation
/// component. Every number that some clip has played starts each sample at its rest value, the one it had
/// when it was first animated; each layer then moves it towards its clips by the layer's weight times the
/// clips' summed weight (above 1, the clips are averaged), or, if additive, adds their change since their
/// first frame. Numbers that no clip of a layer has, or that its mask leaves out, stay as the layers below
/// left them. Positions and scales that no clip has ever played are not touched; the angles of a transform
/// whose rotation some clip plays are all written, the unplayed ones at their rest value.
class PoseSampler {
 public:
  void Sample(Transform& root, std::span<const PoseLayer> layers);
  /// Forgets the transforms found so far, and their rest values.
  void Rebind() {
    channels.clear();
    targets.clear();
  }

 private:
  struct Target {
    Ref<Transform> transform;
    std::string path;
    /// Position, Euler angles and scale, as first found, by property and component.
    float rest[3][3];
    float pose[3][3];
    /// Which numbers some clip plays, by property and component.
    bool bound[3][3];
  };
  struct Channel {
    size_t target;
    int property;
    int component;
    // What the layer being sampled makes of it.
    int layerStamp = -1;
    float weight = 0;
    float sum = 0;
  };
  /// A clip's channels, one for each of its curves.
  struct BoundClip {
    const AnimationClip* clip;
    std::vector<size_t> channels;
  };

  const BoundClip& Bind(Transform& root, const AnimationClip& clip);
  size_t Bind(Transform& root, const ClipCurve& curve);
  static bool InMask(const std::string& path, std::span<const MaskEntry> mask);

  /// By (path, property × 3 + component).
  std::map<std::pair<std::string, int>, size_t> channelIndex;
  std::vector<Channel> channels;
  std::vector<Target> targets;
  /// By the clip's instance id.
  std::map<int, BoundClip> clips;
  std::vector<size_t> touched;
  int stamp = 0;
};

}  // namespace engine
