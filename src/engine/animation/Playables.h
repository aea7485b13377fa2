#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/PoseSampler.h"

namespace engine {

class Animator;
class PlayableGraph;

/// The body parts that a layer moves, as paths below the animated object. An asset (`*.mask.json`:
/// `{ "paths": ["Arm", { "path": "Head", "recursive": false }] }`).
class AvatarMask : public Object {
 public:
  static void Describe(TypeBuilder<AvatarMask>& type);

  static AvatarMask& Create(std::string name, std::vector<MaskEntry> entries);

  std::vector<MaskEntry> entries;
};

AvatarMask& ReadAvatarMask(std::string name, const Json& json);

/// Whether a playable's own time runs on when its graph is evaluated. The playables below it go on either
/// way, at its speed.
enum class PlayState { Paused = 0, Playing = 1 };

namespace detail {
struct PlayableGraphState;
struct PlayableLinks;
struct PlayableNode;
struct PlayableOutputState;
}  // namespace detail

/// One node of a playable graph: a clip, a mixer of clips or a mixer of layers, with weighted inputs. A
/// handle: copies name the same node, and one whose graph or node was destroyed is no longer valid. Using an
/// invalid handle is a `StateError`, and an input past the count a `RangeError`.
class Playable {
 public:
  Playable() = default;

  bool IsValid() const;
  bool IsNull() const { return !IsValid(); }
  PlayableGraph GetGraph() const;

  int GetInputCount() const;
  /// New inputs are unconnected and weigh 0; dropped ones are disconnected.
  void SetInputCount(int count) const;
  /// An invalid playable for an unconnected input.
  Playable GetInput(int input) const;
  float GetInputWeight(int input) const;
  void SetInputWeight(int input, float weight) const;

  /// Seconds of its own, which evaluation advances by its speed.
  float GetTime() const;
  void SetTime(float seconds) const;
  float GetSpeed() const;
  void SetSpeed(float speed) const;
  /// Seconds; the clip's length for a clip playable, unless set.
  float GetDuration() const;
  void SetDuration(float seconds) const;
  PlayState GetPlayState() const;
  void Play() const;
  void Pause() const;

  /// Disconnects it from everything and frees it; the graph stays.
  void Destroy() const;

  bool operator==(const Playable& other) const { return graph == other.graph && node == other.node; }

 protected:
  friend class PlayableGraph;
  friend class AnimationPlayableOutput;

  Playable(std::shared_ptr<detail::PlayableGraphState> graph, int node)
      : graph(std::move(graph)), node(node) {}

  detail::PlayableNode& Get() const;
  /// Its clip and inputs.
  detail::PlayableLinks& Links() const;

  std::shared_ptr<detail::PlayableGraphState> graph;
  int node = -1;
};

/// Plays one animation clip at its time.
class AnimationClipPlayable : public Playable {
 public:
  AnimationClipPlayable() = default;
  static AnimationClipPlayable Create(const PlayableGraph& graph, AnimationClip& clip);

  Ref<AnimationClip> GetAnimationClip() const;
  /// Kept for the caller: no inverse kinematics are solved here.
  bool GetApplyFootIK() const;
  void SetApplyFootIK(bool value) const;

 private:
  using Playable::Playable;
};

/// Blends its inputs by their weights.
class AnimationMixerPlayable : public Playable {
 public:
  AnimationMixerPlayable() = default;
  static AnimationMixerPlayable Create(const PlayableGraph& graph, int inputCount = 0);

 private:
  using Playable::Playable;
};

/// Each input is a layer over those before it: it overrides them by its weight, or adds to them, and moves
/// only what its mask lets through.
class AnimationLayerMixerPlayable : public Playable {
 public:
  AnimationLayerMixerPlayable() = default;
  static AnimationLayerMixerPlayable Create(const PlayableGraph& graph, int inputCount = 0);

  /// Null, or a mask destroyed since, lets everything through.
  void SetLayerMaskFromAvatarMask(int layer, const Ref<AvatarMask>& mask) const;
  void SetLayerAdditive(int layer, bool additive) const;
  bool IsLayerAdditive(int layer) const;

 private:
  using Playable::Playable;
};

/// Where a graph's pose goes: an animator's transforms. While it is bound, the animator's controller stands
/// still and poses nothing.
class AnimationPlayableOutput {
 public:
  AnimationPlayableOutput() = default;
  static AnimationPlayableOutput Create(const PlayableGraph& graph, std::string name, Animator& target);

  bool IsOutputValid() const;
  const std::string& GetName() const;
  Ref<Animator> GetTarget() const;
  void SetTarget(Animator* target) const;
  Playable GetSourcePlayable() const;
  void SetSourcePlayable(const Playable& source) const;

 private:
  friend class PlayableGraph;

  AnimationPlayableOutput(std::shared_ptr<detail::PlayableGraphState> graph, int output)
      : graph(std::move(graph)), output(output) {}

  detail::PlayableOutputState& Get() const;

  std::shared_ptr<detail::PlayableGraphState> graph;
  int output = -1;
};

/// Playables and the outputs they pose. Its owner evaluates it: nothing runs it in the frame.
///
///   PlayableGraph graph = PlayableGraph::Create("Cutscene");
///   auto output = AnimationPlayableOutput::Create(graph, "Pose", animator);
///   auto walk = AnimationClipPlayable::Create(graph, walkClip);
///   output.SetSourcePlayable(walk);
///   walk.SetTime(0.5f);
///   graph.Evaluate();
///   graph.Destroy();
class PlayableGraph {
 public:
  PlayableGraph() = default;
  static PlayableGraph Create(std::string name = {});

  /// False once destroyed.
  bool IsValid() const;
  const std::string& GetName() const;
  /// Frees its playables and unbinds its outputs; every handle into it turns invalid.
  void Destroy();

  void Play() const;
  void Stop() const;
  bool IsPlaying() const;

  /// Feeds `source` into input `input` of `destination`, with weight 0, replacing what was there. Throws for
  /// an input out of range, a playable of another graph, or a loop.
  void Connect(const Playable& source, const Playable& destination, int input) const;
  void Disconnect(const Playable& destination, int input) const;

  int GetPlayableCount() const;
  int GetOutputCount() const;

  /// Advances every playing playable by `seconds` times its speed, then poses each bound animator from its
  /// output's source and, when a clip there carries root motion, hands it to the animator as its own
  /// evaluation does, with `OnAnimatorMove`. 0 poses the graph as it stands.
  void Evaluate(float seconds = 0) const;

  bool operator==(const PlayableGraph& other) const { return state == other.state; }

 private:
  friend class Playable;
  friend class AnimationClipPlayable;
  friend class AnimationMixerPlayable;
  friend class AnimationLayerMixerPlayable;
  friend class AnimationPlayableOutput;

  explicit PlayableGraph(std::shared_ptr<detail::PlayableGraphState> state) : state(std::move(state)) {}
  detail::PlayableGraphState& Get() const;

  std::shared_ptr<detail::PlayableGraphState> state;
};

}  // namespace engine
