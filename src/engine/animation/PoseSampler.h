#pragma once

#include <cstdint>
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
    channelIndex.clear();
    channels.clear();
    targets.clear();
    rest.clear();
    pose.clear();
    targetPaths.clear();
    clips.clear();
  }

 private:
  class SegmentEvaluator;
  /// Position, Euler angles and scale: the numbers of a target, by property × 3 + component.
  static constexpr size_t kNumbers = 9;
  struct Target {
    Ref<Transform> transform;
    /// Which numbers some clip plays, by property and component.
    bool bound[3][3];
    /// The angles last turned, with the cosines and sines of their halves, so that an angle that stays put
    /// costs nothing to turn again.
    uint32_t turnedAngles[3];
    float halfCos[3];
    float halfSin[3];
    bool turned = false;
  };
  /// What the layer being sampled makes of one number of `pose`, at the same index.
  struct Channel {
    int layerStamp = -1;
    float weight = 0;
    float sum = 0;
  };
  /// A curve of a clip: its number in `pose`, and where its time was last found among its keys.
  struct BoundCurve {
    uint32_t number;
    int segment = 0;
  };
  /// A clip's curves in order, and which of them the mask it was last sampled under lets through.
  struct BoundClip {
    const AnimationClip* clip = nullptr;
    int id = 0;
    std::vector<BoundCurve> curves;
    /// Where each curve's start was last found, for additive layers.
    std::vector<int> startSegments;
    bool maskKnown = false;
    std::vector<MaskEntry> mask;
    std::vector<char> inMask;
  };

  BoundClip& Bind(Transform& root, const AnimationClip& clip);
  size_t Bind(Transform& root, const ClipCurve& curve);
  static bool InMask(const std::string& path, std::span<const MaskEntry> mask);
  /// Whether each of the clip's curves lies in the mask, by curve.
  static const std::vector<char>& Masked(BoundClip& bound, std::span<const MaskEntry> mask);
  /// Hands `use` each curve of the clip that the layer's mask lets through, with its value.
  template <class Use>
  void EvaluateClip(Transform& root, const PoseLayer& layer, const ClipSample& sample,
                    SegmentEvaluator& evaluator, Use use);
  /// A layer with one clip playing, or with several.
  void SampleAlone(Transform& root, const PoseLayer& layer, const ClipSample& sample,
                   SegmentEvaluator& evaluator);
  void SampleMixed(Transform& root, const PoseLayer& layer, SegmentEvaluator& evaluator);
  /// Asks the memory for what this sample will read and write.
  void Prefetch() const;
  /// Writes a target's pose to its transform.
  void Pose(size_t index);
  /// The same turn as `Quaternion::Euler` of `degrees`, the target's posed angles.
  static Quaternion Turn(Target& target, const float* degrees);

  /// Numbers in `pose`, by (path, property × 3 + component).
  std::map<std::pair<std::string, int>, size_t> channelIndex;
  std::vector<Channel> channels;
  std::vector<Target> targets;
  /// Each target's numbers as first found, and as this sample makes them; `kNumbers` a target.
  std::vector<float> rest;
  std::vector<float> pose;
  /// By target: kept apart, since only binding reads them.
  std::vector<std::string> targetPaths;
  /// Few, so searched in order of binding.
  std::vector<BoundClip> clips;
  /// The numbers that the layer being sampled has touched.
  std::vector<size_t> touched;
  int stamp = 0;
};

}  // namespace engine
