#pragma once

#include <array>
#include <cstdint>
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
  /// Asks the memory for what the next sample starts with, so that it arrives while the caller does other
  /// work first.
  void Prefetch() const;
  /// Forgets the transforms found so far, and their rest values.
  void Rebind() {
    targets.clear();
    addresses = {};
    numbers.clear();
    segments.clear();
    targetPaths.clear();
    clips.clear();
  }

 private:
  struct Scratch;
  /// Position, Euler angles and scale: the numbers of a target, by property × 3 + component.
  static constexpr size_t kNumbers = 9;
  struct Target {
    /// Tells whether the transform still lives.
    Handle handle;
    /// Null for none, and once it was found gone. While `checkedAt` is the destruction count, it lives.
    Transform* transform = nullptr;
    /// Which numbers some clip plays, one bit each by property × 3 + component.
    uint16_t bound = 0;
    bool turned = false;
    /// The numbers as first found.
    float rest[kNumbers];
    /// The angles last turned, with the cosines and sines of their halves, so that an angle that stays put
    /// costs nothing to turn again.
    uint32_t turnedAngles[3];
    float halfCos[3];
    float halfSin[3];
  };
  /// A clip's curves in order, and which of them the mask it was last sampled under lets through.
  struct BoundClip {
    const AnimationClip* clip = nullptr;
    int id = 0;
    /// The clip's curves as they were when bound.
    uint32_t version = 0;
    /// Where its curves' numbers start in `numbers`, and its runs' segments in `segments`.
    size_t numbersAt = 0;
    size_t segmentsAt = 0;
    bool maskKnown = false;
    std::vector<MaskEntry> mask;
    std::vector<char> inMask;
  };

  BoundClip& Bind(Transform& root, const AnimationClip& clip);
  size_t Bind(Transform& root, const ClipCurve& curve);
  static bool InMask(const std::string& path, std::span<const MaskEntry> mask);
  /// Whether each of the clip's curves lies in the mask, by curve.
  static const std::vector<char>& Masked(BoundClip& bound, std::span<const MaskEntry> mask);
  /// Hands `use` each curve of the clip that the layer's mask lets through: its number and value.
  template <class Use>
  void EvaluateClip(Transform& root, const PoseLayer& layer, const ClipSample& sample, Use use);
  /// A layer with one clip playing, or with several.
  void SampleAlone(Transform& root, const PoseLayer& layer, const ClipSample& sample);
  void SampleMixed(Transform& root, const PoseLayer& layer);
  /// Whether the targets' transforms live, asked again only when some object has been destroyed since.
  void CheckTargets();
  /// Writes a target's pose to its transform.
  void Pose(size_t index, const float* posed);
  /// The same turn as `Quaternion::Euler` of `degrees`, the target's posed angles.
  static Quaternion Turn(Target& target, const float* degrees);

  // What each sample reads comes first, together; what only binding reads comes last.
  std::vector<Target> targets;
  /// The destruction count when the targets' lives were last asked; it never reaches this start.
  uint64_t checkedAt = UINT64_MAX;
  /// Where the first targets' transforms lay when they were found, for `Prefetch` alone: never followed. Kept
  /// here, so that they are asked for at once.
  std::array<const void*, 8> addresses{};
  /// By bound clip, one after the other: the number in the pose of each curve.
  std::vector<uint32_t> numbers;
  /// By bound clip, one after the other, two for each run of its curves: where its time was last found among
  /// the keys, then where its start was (additive layers).
  std::vector<int> segments;
  /// Few, so searched in order of binding.
  std::vector<BoundClip> clips;
  /// While sampling: where the pose is made. Only the sample under way needs it, so samplers share one.
  Scratch* scratch = nullptr;
  /// By target.
  std::vector<std::string> targetPaths;
};

}  // namespace engine
