/*
 * Plays animation clips on an actor's animator through one playable graph, which belongs to the
 * track for which `IsMasterTrack()` holds. On entry that track saves the animator's settings,
 * gathers the active animator tracks under its parent and gives each a layer, fed by that track's
 * own clip mixer. The clips then set times and weights through `EnableClip`, `UpdateClip` and
 * `DisableClip`, and `EvaluateGraph` turns these into a pose. Root motion is baked beforehand and
 * replayed over that pose. Leaving the track hands the settings back and destroys the graph.
 */
#include "cutscene/tracks/AnimatorTrack.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "base/Describe.h"
#include "base/Log.h"
#include "cutscene/core/SequencerUtil.h"

namespace cutscene {
namespace {

constexpr char kOutputName[] = "Cutscene animation";

}  // namespace

void AnimatorTrack::Describe(TypeBuilder<AnimatorTrack>& type) {
  type.Base<CutsceneTrack>()
      .Field("mask", &AnimatorTrack::mask)
      .Field("blendMode", &AnimatorTrack::blendMode)
      .Field("weight", &AnimatorTrack::weight)
      .Field("useRootMotion", &AnimatorTrack::useRootMotion);
}

Ref<Animator> AnimatorTrack::GetAnimator() const {
  const Ref<GameObject> actor = Actor();
  // The remembered animator is reused only while it sits on the actor's own object. One found on a
  // child is searched for again at each call, and a changed actor is noticed the same way.
  if (animator && actor && &animator->GetGameObject() == actor.Get()) return animator;
  animator = actor ? actor->GetComponentInChildren<Animator>() : nullptr;
  return animator;
}

std::string AnimatorTrack::Info() const {
  std::string text = fmt::format("Layer {}, mask {}, {}", LayerOrder(), mask ? mask->Name() : "none",
                                 blendMode == 1 ? "additive" : "override");
  if (IsMasterTrack()) text += useRootMotion ? ", root motion baked" : ", no root motion";
  return text;
}

bool AnimatorTrack::OnInitialize() {
  if (GetAnimator()) return true;
  const Ref<GameObject> actor = Actor();
  Log::Error("{}: an animator track needs an animator on its actor", actor ? actor->Path() : Name());
  return false;
}

// Each call overwrites the saved settings, so it must be paired with `HandBackAnimator`. A second
// call in between would save the values set here as if they were the animator's own.
void AnimatorTrack::TakeOverAnimator(Animator& target) {
  savedCullingMode = target.cullingMode;
  savedApplyRootMotion = target.applyRootMotion;
  target.cullingMode = AnimatorCullingMode::AlwaysAnimate;
  target.applyRootMotion = false;
}

void AnimatorTrack::HandBackAnimator() {
  const Ref<Animator> target = GetAnimator();
  if (!target) return;
  target->applyRootMotion = savedApplyRootMotion;
  target->cullingMode = savedCullingMode;
}

// The order of the parent's children is kept and decides the layers: the first track found becomes
// input 0 of the layer mixer.
std::vector<Ref<AnimatorTrack>> AnimatorTrack::FindTracks() const {
  std::vector<Ref<AnimatorTrack>> found;
  if (!parent) return found;
  for (const Ref<IDirectable>& child : parent->Children()) {
    const Ref<AnimatorTrack> track = child.As<AnimatorTrack>();
    if (track && track->IsActive()) found.push_back(track);
  }
  return found;
}

// The bake moves the actor through the whole track, so its object must be active meanwhile.
void AnimatorTrack::BuildAndBake(Animator& target) {
  // The order matters: the graph gets one layer for each entry of `tracks`, and the bake evaluates
  // that graph.
  tracks = FindTracks();
  GameObject& object = target.GetGameObject();
  const bool wasActive = object.ActiveSelf();
  object.SetActive(true);
  CreateGraph();
  if (useRootMotion) BakeRootMotion();
  object.SetActive(wasActive);
}

void AnimatorTrack::OnEnter() {
  if (!IsMasterTrack()) return;
  const Ref<Animator> target = GetAnimator();
  TakeOverAnimator(*target);
  BuildAndBake(*target);
}

// Entered from the end, the track reuses the samples of its last forward entry; never entered forwards, it
// bakes them now.
void AnimatorTrack::OnReverseEnter() {
  if (!IsMasterTrack()) return;
  const Ref<Animator> target = GetAnimator();
  TakeOverAnimator(*target);
  if (tracks.empty()) {
    BuildAndBake(*target);
  } else {
    CreateGraph();
  }
}

void AnimatorTrack::CreateGraph() {
  // A graph left bound would keep the controller still for good.
  if (graph.IsValid()) graph.Destroy();
  graph = PlayableGraph::Create(GetGameObject().Name());
  output = AnimationPlayableOutput::Create(graph, kOutputName, *GetAnimator());
  layerMixer = AnimationLayerMixerPlayable::Create(graph, static_cast<int>(tracks.size()) + 1);
  for (int i = 0; i < static_cast<int>(tracks.size()); ++i) {
    AnimatorTrack& track = *tracks[i];
    // Also resets the other track's `clipMixer` and `clipInputs`, so that its clips set their
    // weights in this graph from now on.
    graph.Connect(track.CreateClipMixer(graph), layerMixer, i);
    layerMixer.SetInputWeight(i, 1);
    if (track.mask) layerMixer.SetLayerMaskFromAvatarMask(i, track.mask);
    layerMixer.SetLayerAdditive(i, track.blendMode == 1);
  }
  output.SetSourcePlayable(layerMixer);
  graph.Play();
}

AnimationMixerPlayable AnimatorTrack::CreateClipMixer(const PlayableGraph& onGraph) {
  std::vector<Ref<AnimatorClip>> animatorClips;
  for (const Ref<CutsceneClip>& clip : Clips()) {
    if (const Ref<AnimatorClip> animatorClip = clip.As<AnimatorClip>()) animatorClips.push_back(animatorClip);
  }
  // The old entries belong to the previous mixer. Inputs are numbered anew in the order of the
  // animator clips, and other kinds of clip take no number.
  clipInputs.clear();
  clipMixer = AnimationMixerPlayable::Create(onGraph, static_cast<int>(animatorClips.size()));
  for (int i = 0; i < static_cast<int>(animatorClips.size()); ++i) {
    AnimatorClip& clip = *animatorClips[i];
    // Validity is checked later; a clip without animation keeps an input that plays nothing.
    if (clip.animationClip) {
      const AnimationClipPlayable playable = AnimationClipPlayable::Create(onGraph, *clip.animationClip);
      playable.SetApplyFootIK(false);
      onGraph.Connect(playable, clipMixer, i);
    }
    // Every clip starts silent and gets its weight from `EnableClip` or `UpdateClip`.
    clipMixer.SetInputWeight(i, 0);
    clipInputs[&clip] = i;
  }
  return clipMixer;
}

// Knows only the clips that were there when the mixer was made. One added since then throws until
// the graph is built again.
int AnimatorTrack::InputOf(const AnimatorClip& clip) const {
  const auto found = clipInputs.find(&clip);
  if (found == clipInputs.end())
    throw StateError(fmt::format("{} is not among its track's clips", clip.Name()));
  return found->second;
}

void AnimatorTrack::EnableClip(const AnimatorClip& clip) {
  // Counted before the weights are chosen, so that the first clip already sees itself as the lone
  // one.
  ++activeClipCount;
  const Ref<ICutscene> cutscene = Cutscene();
  const float time = cutscene ? cutscene->CurrentTime() - clip.StartTime() : 0;
  const float clipWeight = DirectableExtensions::GetWeight(clip, time, clip.BlendIn(), clip.BlendOut());
  if (clipMixer.IsValid()) clipMixer.SetInputWeight(InputOf(clip), activeClipCount == 1 ? 1 : clipWeight);
  mixWeight = activeClipCount == 1 ? clipWeight : 1;
}

// A lone clip fades the whole layer; overlapping clips cross-fade inside it.
void AnimatorTrack::UpdateClip(const AnimatorClip& clip, float clipTime, float /*previousClipTime*/,
                               float clipWeight) {
  if (clipMixer.IsValid()) {
    const int input = InputOf(clip);
    if (const Playable playable = clipMixer.GetInput(input); playable.IsValid()) playable.SetTime(clipTime);
    // A lone clip of weight 0.3 gets input weight 1 and a `mixWeight` of 0.3. Two clips of 0.3 and
    // 0.7 keep these as their input weights, and `mixWeight` is 1.
    clipMixer.SetInputWeight(input, activeClipCount == 1 ? 1 : clipWeight);
  }
  mixWeight = activeClipCount == 1 ? clipWeight : 1;
}

void AnimatorTrack::DisableClip(const AnimatorClip& clip) {
  --activeClipCount;
  if (clipMixer.IsValid()) clipMixer.SetInputWeight(InputOf(clip), 0);
  // While another clip is still active, `mixWeight` stays as it is until that clip's next update
  // sets it.
  if (activeClipCount <= 0) mixWeight = 0;
}

// The graph is posed once the clips of every layer are updated, so that no layer lags a sample behind: by
// the master when it is the group's only animator track, else at the request of the last one.
void AnimatorTrack::OnUpdate(float time) {
  // The first active track of the group is taken as the master. With tracks A, B and C, the
  // updates of A and B do nothing here, because A's list ends with C; C's update then has A
  // evaluate the graph.
  const std::vector<Ref<AnimatorTrack>> group =
      IsMasterTrack() ? std::vector{Ref<AnimatorTrack>(*this)} : FindTracks();
  const Ref<AnimatorTrack> master = group.empty() ? nullptr : group.front();
  if (master && !master->tracks.empty() && master->tracks.back() == *this) master->EvaluateGraph(time);
}

void AnimatorTrack::EvaluateGraph(float time) {
  const Ref<Animator> target = GetAnimator();
  if (!target || !target->GetGameObject().ActiveInHierarchy() || !graph.IsValid()) return;
  for (int i = 0; i < static_cast<int>(tracks.size()); ++i) {
    layerMixer.SetInputWeight(i, tracks[i] ? tracks[i]->CurrentWeight() : 0);
  }
  // Advances by no time at all: the clips' times were already set by `UpdateClip`, and the graph
  // only has to apply them.
  graph.Evaluate(0);
  // Must follow the evaluation, so that the baked position and rotation are what remains on the
  // transform.
  if (useRootMotion && bakeReady) ApplyBakedPose(time);
}

// Steps through the track with root motion switched on and records the local pose after each step.
// `bakeReady` stays false until both lists are complete, which keeps `ApplyBakedPose` from using
// half of them. It needs a built graph and leaves `applyRootMotion` off, as `TakeOverAnimator` had
// set it.
void AnimatorTrack::BakeRootMotion() {
  Animator& target = *GetAnimator();
  layerMixer.Pause();
  bakeReady = false;
  target.applyRootMotion = true;
  bakedPositions.clear();
  bakedRotations.clear();
  int active = 0;
  float time = StartTime() - kBakeStep;
  while (EndTime() + kBakeStep >= time) {
    SampleClipsForBake(time, time - kBakeStep, active);
    // With no clip active the animator is not advanced, and the pose it already has is recorded
    // again. The lists thus get one entry for every step, gaps included.
    if (active > 0) graph.Evaluate(kBakeStep);
    bakedPositions.push_back(target.GetTransform().LocalPosition());
    bakedRotations.push_back(target.GetTransform().LocalRotation());
    time += kBakeStep;
  }
  target.applyRootMotion = false;
  bakeReady = true;
  layerMixer.Play();
}

void AnimatorTrack::SampleClipsForBake(float time, float previousTime, int& activeCount) {
  for (const Ref<CutsceneClip>& clip : Clips()) {
    if (!clip) continue;
    const float start = clip->StartTime();
    const float end = clip->EndTime();
    // True only for the step that crosses the clip's start. A clip starting at 1 is entered on the
    // step from 0.75 to 1, but not on the next, whose previous time is 1 already.
    if (start <= time && previousTime < start) {
      ++activeCount;
      clip->Enter();
    }
    if (start <= time && time <= end) clip->Update(time - start, previousTime - start);
    if ((end < time || EndTime() <= time) && previousTime <= end) {
      --activeCount;
      clip->Exit();
    }
  }
}

void AnimatorTrack::ApplyBakedPose(float localTime) {
  if (!bakeReady || bakedPositions.empty()) return;
  const int last = static_cast<int>(bakedPositions.size()) - 1;
  // Picks the samples on both sides of the time: 0.05 gives floor(1.5), so i is 1 and j is 2. The
  // factor 30 has to agree with `kBakeStep`, since the index comes from the one and the sample
  // times from the other.
  const int i = std::clamp(static_cast<int>(std::floor(localTime * 30)), 0, last);
  const int j = std::min(i + 1, last);
  const float a = static_cast<float>(i) * kBakeStep;
  const float b = static_cast<float>(j) * kBakeStep;
  // At the last sample i and j are equal, and the check avoids dividing by zero. Later times hold
  // that last pose.
  const float f = a == b ? 0 : Mathf::Clamp01((localTime - a) / (b - a));
  Transform& transform = GetAnimator()->GetTransform();
  transform.SetLocalPosition(Vector3::Lerp(bakedPositions[i], bakedPositions[j], f));
  transform.SetLocalRotation(Quaternion::Lerp(bakedRotations[i], bakedRotations[j], f));
}

void AnimatorTrack::Leave(float localTime) {
  if (!IsMasterTrack()) return;
  HandBackAnimator();
  if (graph.IsValid()) graph.Destroy();
  // Comes last, so that the actor rests at the baked pose for the end it left by: the track's full
  // length on exit, 0 in reverse.
  if (useRootMotion && GetAnimator()) ApplyBakedPose(localTime);
}

void AnimatorTrack::OnExit() { Leave(EndTime() - StartTime()); }

void AnimatorTrack::OnCutsceneDestroyed() {
  // A valid graph means the animator is still taken over. After a normal leave there is none, and
  // the settings are not written back a second time.
  if (!graph.IsValid()) return;
  HandBackAnimator();
  graph.Destroy();
}
void AnimatorTrack::OnReverse() { Leave(0); }

// Clips.

void AnimatorClip::Describe(TypeBuilder<AnimatorClip>& type) {
  type.Base<BlendedClip>()
      .Field("animationClip", &AnimatorClip::animationClip)
      .Field("clipOffset", &AnimatorClip::clipOffset)
      .Field("speed", &AnimatorClip::speed)
      .Field("positionMode", &AnimatorClip::positionMode)
      .Field("space", &AnimatorClip::space)
      .Field("position", &AnimatorClip::position)
      .Field("rotation", &AnimatorClip::rotation)
      .Field("extraRotation", &AnimatorClip::extraRotation);
}

std::string AnimatorClip::Info() const { return animationClip ? animationClip->Name() : BlendedClip::Info(); }

bool AnimatorClip::IsValid() const {
  const Ref<AnimatorTrack> track = DirectableExtensions::ParentOfKind<AnimatorTrack>(*this, wrongTrackLogged);
  return BlendedClip::IsValid() && track && track->GetAnimator() && animationClip && !animationClip->legacy;
}

void AnimatorClip::OnEnter() {
  Transform& transform = AnimatedTransform();
  savedPosition = transform.Position();
  savedRotation = transform.Rotation();
  // Only a clip on the master track with a `positionMode` other than 0 keeps its own `position`
  // and `rotation`. Any other clip has them replaced by the actor's pose at entry.
  if (!(Track().IsMasterTrack() && positionMode != 0)) {
    position = transform.Position();
    rotation = transform.EulerAngles();
  }
  Track().EnableClip(*this);
}

void AnimatorClip::OnUpdate(float time, float previousTime) {
  AnimatorTrack& track = Track();
  Transform& transform = AnimatedTransform();
  // Runs before the blend below, which then overwrites this rotation for as long as it lasts.
  if (track.useRootMotion && extraRotation != Vector2()) {
    SequencerTransformUtil::SetLocalEulerAngles(
        transform, {rotation.x + extraRotation.x, rotation.y + extraRotation.y, rotation.z});
  }
  // Testing the previous time as well lets the step that leaves the blend still write the pose:
  // with a blend of 0.5, the step from 0.4 to 0.6 counts. Without a blend, f is 1 and the pose is
  // taken at once.
  if ((BlendIn() >= time || BlendIn() >= previousTime) && UsesAuthoredPose()) {
    const float f = BlendIn() > 0 ? time / BlendIn() : 1;
    transform.SetPosition(Vector3::Lerp(savedPosition, TransformPointFromSpace(position, space), f));
    transform.SetRotation(Quaternion::Lerp(savedRotation, TransformRotationFromSpace(rotation, space), f));
  }
  // The offset is taken off before the speed is applied: time 2 with offset 0.5 and speed 2 plays
  // the animation at 3. The weight depends on the unscaled clip time.
  track.UpdateClip(*this, (time - clipOffset) * speed, (previousTime - clipOffset) * speed,
                   GetClipWeight(time));
}

// Puts the actor back where `OnEnter` found it, in world space, and then silences the clip's
// input.
void AnimatorClip::OnReverse() {
  Transform& transform = AnimatedTransform();
  transform.SetPosition(savedPosition);
  transform.SetRotation(savedRotation);
  Track().DisableClip(*this);
}

}  // namespace cutscene
