/*
 * Builds small playable graphs over an animated body and checks the pose, the clocks and the root
 * motion that evaluations leave behind. A test creates a graph, binds an output to an Animator,
 * connects clip playables into numbered mixer inputs and weights those inputs. Evaluate then
 * samples the clips, blends them towards the output's source and writes the result to the
 * transforms. Connecting alone gives an input no say, since its weight starts at 0. The arm, leg
 * and body come from the fixture, and curves find their targets by path below the animator's
 * object.
 */
#include "engine/animation/Playables.h"

#include <optional>

#include "base/Errors.h"
#include "engine/animation/AnimationFixture.h"

namespace engine {
namespace {

using PlayablesTest = AnimationTest;

/// Counts the root motion that reaches its object.
class MoveListener : public Behaviour {
 public:
  // The method overrides nothing, so the name registered here is what ties it to the animator's
  // call. The last test registers the type before it adds the component.
  static void Describe(TypeBuilder<MoveListener>& type) {
    type.Base<Behaviour>().Method("OnAnimatorMove", &MoveListener::OnAnimatorMove);
  }
  void OnAnimatorMove() { ++moves; }
  int moves = 0;
};

TEST_F(PlayablesTest, LayersOverrideByWeightMaskAndAddOnTopAndMixersWeighTheirInputs) {
  // Arm and leg rest at 0 and 1.
  AnimationClip& low = Clip("Low", 1, Ramp("Arm", 2, 2) + "," + Ramp("Leg", 2, 2));
  // Equal start and end values make a flat curve, so low and high give the same pose at whatever
  // time they are sampled and the result depends on the weights alone.
  AnimationClip& high = Clip("High", 1, Ramp("Arm", 6, 6) + "," + Ramp("Leg", 6, 6));
  AnimationClip& lift = Clip("Lift", 1, Ramp("Arm", 0, 4));
  Animator& animator = body.AddComponent<Animator>();
  PlayableGraph graph = PlayableGraph::Create("Test");
  const auto output = AnimationPlayableOutput::Create(graph, "Pose", animator);
  const auto layers = AnimationLayerMixerPlayable::Create(graph, 3);
  const auto mixer = AnimationMixerPlayable::Create(graph, 2);
  graph.Connect(AnimationClipPlayable::Create(graph, low), mixer, 0);
  graph.Connect(AnimationClipPlayable::Create(graph, high), mixer, 1);
  // The same clip may play in several playables of one graph; this one has its own place in the
  // graph beside the one inside the mixer.
  const auto legOnly = AnimationClipPlayable::Create(graph, high);
  const auto lifting = AnimationClipPlayable::Create(graph, lift);
  graph.Connect(mixer, layers, 0);
  graph.Connect(legOnly, layers, 1);
  graph.Connect(lifting, layers, 2);
  output.SetSourcePlayable(layers);
  // The layer mixer, the plain mixer and four clip playables make 6; the output is not counted.
  EXPECT_EQ(graph.GetPlayableCount(), 6);
  EXPECT_EQ(layers.GetInputWeight(0), 0);

  // Layer 0: the mixer, a quarter low and three quarters high: 0.25 × 2 + 0.75 × 6 = 5 for both.
  mixer.SetInputWeight(0, 0.25f);
  mixer.SetInputWeight(1, 0.75f);
  layers.SetInputWeight(0, 1);
  // Layer 1: the leg alone towards 6, by half: 5 + (6 - 5) / 2.
  layers.SetLayerMaskFromAvatarMask(1, AvatarMask::Create("Leg", {{"Leg", true}}));
  layers.SetInputWeight(1, 0.5f);
  // Layer 2: adds the lift's change since its start, by half, to the arm: at 0.5 s it has risen 2.
  layers.SetLayerAdditive(2, true);
  layers.SetInputWeight(2, 0.5f);
  lifting.SetTime(0.5f);
  // Without an argument, Evaluate poses at the times already set, so the lift is sampled at
  // exactly 0.5 s.
  graph.Evaluate();
  // The mask keeps layer 1 off the arm, so the addition starts from layer 0's 5 and ends at 6.
  EXPECT_FLOAT_EQ(arm.LocalPosition().x, 5 + 0.5f * 2);
  // The lift has no curve for the leg, so the additive layer leaves it at layer 1's 5.5.
  EXPECT_FLOAT_EQ(leg.LocalPosition().x, 5.5f);
  EXPECT_TRUE(layers.IsLayerAdditive(2));

  // An input at weight 0 counts for nothing; a layer at 0.5 over nothing goes halfway from the rest.
  layers.SetInputWeight(0, 0.5f);
  layers.SetInputWeight(1, 0);
  layers.SetInputWeight(2, 0);
  graph.Evaluate();
  // From the rest pose, the arm goes 0 + (5 - 0) / 2 = 2.5 and the leg 1 + (5 - 1) / 2 = 3.
  // Blending from the previous pose instead would give other numbers.
  EXPECT_FLOAT_EQ(arm.LocalPosition().x, 2.5f);
  EXPECT_FLOAT_EQ(leg.LocalPosition().x, 3);
}

TEST_F(PlayablesTest, EvaluatingRunsPlayingPlayablesOnByTheirSpeedAndAPausedOneHoldsOnlyItsOwnTime) {
  // The arm rises 1 unit a second for 4 seconds, so its x reads directly as the clip's time in the
  // checks below.
  AnimationClip& ramp = Clip("Ramp", 4, Ramp("Arm", 0, 4, 4));
  Animator& animator = body.AddComponent<Animator>();
  PlayableGraph graph = PlayableGraph::Create();
  const auto output = AnimationPlayableOutput::Create(graph, "Pose", animator);
  const auto mixer = AnimationMixerPlayable::Create(graph, 1);
  const auto clip = AnimationClipPlayable::Create(graph, ramp);
  graph.Connect(clip, mixer, 0);
  mixer.SetInputWeight(0, 1);
  output.SetSourcePlayable(mixer);
  EXPECT_FLOAT_EQ(clip.GetDuration(), 4);

  clip.SetSpeed(2);
  graph.Evaluate(0.5f);
  // The step is scaled by the clip's speed: 0.5 s × 2 = 1 s.
  EXPECT_FLOAT_EQ(clip.GetTime(), 1);
  EXPECT_FLOAT_EQ(arm.LocalPosition().x, 1);

  // The mixer's speed scales what reaches the clip; pausing the mixer stops its own time only.
  mixer.SetSpeed(0.5f);
  mixer.Pause();
  graph.Evaluate(1);
  // The 0.5 s come from the first evaluation, when the mixer still ran at speed 1; paused, it adds
  // nothing.
  EXPECT_FLOAT_EQ(mixer.GetTime(), 0.5f);
  // The speeds multiply on the way down, 1 s × 0.5 × 2 = 1 s, which takes the clip from 1 to 2
  // although the mixer above it is paused.
  EXPECT_FLOAT_EQ(clip.GetTime(), 2);
  clip.Pause();
  graph.Evaluate(1);
  EXPECT_FLOAT_EQ(clip.GetTime(), 2);
  EXPECT_EQ(clip.GetPlayState(), PlayState::Paused);
  // A paused clip still takes part in the pose; it is merely sampled at the same time again.
  EXPECT_FLOAT_EQ(arm.LocalPosition().x, 2);
}

TEST_F(PlayablesTest, ABoundOutputReplacesTheControllersPoseUntilTheGraphIsDestroyed) {
  Clip("Hold", 1, Ramp("Arm", 3, 3));
  AnimationClip& reach = Clip("Reach", 1, Ramp("Arm", 8, 8));
  Animator& animator =
      AnimatorWith(Controller(R"({"layers": [{"states": [{"name": "Hold", "clip": "Hold"}]}]})"));
  RunFrames();
  EXPECT_FLOAT_EQ(arm.LocalPosition().x, 3);

  PlayableGraph graph = PlayableGraph::Create();
  const auto output = AnimationPlayableOutput::Create(graph, "Pose", animator);
  const auto clip = AnimationClipPlayable::Create(graph, reach);
  output.SetSourcePlayable(clip);
  // The graph is evaluated once. The three frames after it show that the controller does not write
  // its own 3 back over the arm while the output is bound.
  graph.Evaluate();
  RunFrames(3);
  EXPECT_FLOAT_EQ(arm.LocalPosition().x, 8);
  EXPECT_TRUE(animator.HasPlayableOutput());
  // Taken before the graph goes, so that the last check can tell a controller that carries on from
  // one that starts its state over.
  const float heldTime = animator.GetCurrentAnimatorStateInfo(0).normalizedTime;

  // Destroying the graph ends its playables and outputs too. Handles to them stay usable for
  // asking whether they are valid, but acting through one throws StateError.
  graph.Destroy();
  EXPECT_FALSE(graph.IsValid());
  EXPECT_FALSE(clip.IsValid());
  EXPECT_FALSE(output.IsOutputValid());
  EXPECT_THROW(clip.SetTime(1), StateError);
  EXPECT_FALSE(animator.HasPlayableOutput());
  // The controller's pose returns when the next frame runs.
  RunFrames();
  EXPECT_FLOAT_EQ(arm.LocalPosition().x, 3);
  EXPECT_GT(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, heldTime);
}

TEST_F(PlayablesTest, ConnectionsAreCheckedAndADestroyedPlayableLeavesItsInputsEmpty) {
  AnimationClip& ramp = Clip("Ramp", 1, Ramp("Arm", 0, 1));
  PlayableGraph graph = PlayableGraph::Create();
  PlayableGraph other = PlayableGraph::Create();
  const auto mixer = AnimationMixerPlayable::Create(graph, 1);
  const auto inner = AnimationMixerPlayable::Create(graph, 1);
  const auto clip = AnimationClipPlayable::Create(graph, ramp);
  graph.Connect(inner, mixer, 0);
  // Inner already feeds mixer, so this would close a circle that an evaluation could never finish.
  EXPECT_THROW(graph.Connect(mixer, inner, 0), ArgumentError);
  // The mixer was created with one input, so 0 is its only valid index.
  EXPECT_THROW(graph.Connect(clip, mixer, 1), RangeError);
  EXPECT_THROW(graph.Connect(AnimationClipPlayable::Create(other, ramp), mixer, 0), ArgumentError);
  // The refused connections left the input as it was, even the last one, which aimed at this very
  // input.
  EXPECT_EQ(mixer.GetInput(0), inner);

  inner.Destroy();
  EXPECT_FALSE(mixer.GetInput(0).IsValid());
  // Three playables were created in this graph and one is gone. The clip created in the other
  // graph does not count here, nor does destroying inner shrink the mixer's inputs.
  EXPECT_EQ(graph.GetPlayableCount(), 2);
  mixer.SetInputCount(3);
  EXPECT_EQ(mixer.GetInputCount(), 3);
  EXPECT_EQ(mixer.GetInputWeight(2), 0);
}

TEST_F(PlayablesTest, WhatChangesBetweenEvaluationsIsPosedByTheNext) {
  // Arm and leg rest at 0 and 1.
  AnimationClip& two = Clip("Two", 1, Ramp("Arm", 2, 2) + "," + Ramp("Leg", 2, 2));
  AnimationClip& six = Clip("Six", 1, Ramp("Arm", 6, 6) + "," + Ramp("Leg", 6, 6));
  // Kept by reference, because the test edits and later destroys this very mask while the layer
  // uses it.
  AvatarMask& mask = AvatarMask::Create("Arm", {{"Arm", true}});
  Animator& animator = body.AddComponent<Animator>();
  PlayableGraph graph = PlayableGraph::Create();
  const auto output = AnimationPlayableOutput::Create(graph, "Pose", animator);
  const auto layers = AnimationLayerMixerPlayable::Create(graph, 2);
  const auto mixer = AnimationMixerPlayable::Create(graph, 2);
  graph.Connect(AnimationClipPlayable::Create(graph, two), mixer, 0);
  graph.Connect(AnimationClipPlayable::Create(graph, six), mixer, 1);
  mixer.SetInputWeight(0, 0.5f);
  mixer.SetInputWeight(1, 0.5f);
  graph.Connect(mixer, layers, 0);
  layers.SetInputWeight(0, 1);
  graph.Connect(AnimationClipPlayable::Create(graph, six), layers, 1);
  layers.SetInputWeight(1, 0.5f);
  layers.SetLayerMaskFromAvatarMask(1, mask);
  output.SetSourcePlayable(layers);

  // Takes no time step, so any difference between two calls comes from what the test changed in
  // between.
  const auto expect = [&](float armX, float legX) {
    graph.Evaluate();
    EXPECT_FLOAT_EQ(arm.LocalPosition().x, armX);
    EXPECT_FLOAT_EQ(leg.LocalPosition().x, legX);
  };
  // Layer 0 halfway between 2 and 6; layer 1 halfway on to 6, on the arm alone.
  expect(5, 4);
  // Nothing changed since the last call, so the pose must not drift: layer 1 starts again from 4
  // and not from the 5 it wrote before.
  expect(5, 4);
  // The mask's paths are read again, and a mask destroyed lets everything through.
  mask.entries = {{"Leg", true}};
  // With the leg let through instead, the arm stays at layer 0's 4 and the leg goes on to 4 + (6 -
  // 4) / 2 = 5.
  expect(4, 5);
  DestroyImmediate(mask);
  expect(5, 5);
  // Without its first clip, layer 0 weighs 0.5 over the rest: 0.5 × rest + 0.5 × 6; layer 1 halfway on.
  DestroyImmediate(two);
  // For the arm, (0.5 × 0 + 0.5 × 6 + 6) / 2 = 4.5; for the leg, (0.5 × 1 + 0.5 × 6 + 6) / 2 =
  // 4.75. The missing weight is filled by the rest pose and not spread over the inputs that
  // remain.
  expect((3 + 6) / 2.0f, (3.5f + 6) / 2);
  graph.Disconnect(layers, 1);
  expect(3, 3.5f);
  mixer.SetInputWeight(1, 1);
  // The remaining clip now carries the full weight of 1, so nothing of the rest pose shows. The
  // destroyed clip's input still has its 0.5 but adds nothing.
  expect(6, 6);
}

TEST_F(PlayablesTest, OutputsOfOneGraphAndGraphsEvaluatedInTurnEachPoseTheirOwn) {
  AnimationClip& three = Clip("Three", 1, Ramp("Arm", 3, 3));
  AnimationClip& seven = Clip("Seven", 1, Ramp("Arm", 7, 7));
  GameObject& other = GameObject::Create("Other");
  // Both bodies have a child at the path "Arm", so the two outputs must look it up below their own
  // animators.
  Transform& otherArm = GameObject::Create("Arm", other.GetTransform()).GetTransform();
  PlayableGraph graph = PlayableGraph::Create();
  AnimationPlayableOutput::Create(graph, "Body", body.AddComponent<Animator>())
      .SetSourcePlayable(AnimationClipPlayable::Create(graph, three));
  AnimationPlayableOutput::Create(graph, "Other", other.AddComponent<Animator>())
      .SetSourcePlayable(AnimationClipPlayable::Create(graph, seven));
  // The second turn starts after both outputs have posed, which shows that neither leaves
  // something behind that misleads the other.
  for (int turn = 0; turn < 2; ++turn) {
    graph.Evaluate();
    EXPECT_FLOAT_EQ(arm.LocalPosition().x, 3);
    EXPECT_FLOAT_EQ(otherArm.LocalPosition().x, 7);
  }

  // A graph evaluated after this one, then freed, or whose animator is destroyed, leaves it posing.
  GameObject& third = GameObject::Create("Third");
  GameObject::Create("Arm", third.GetTransform());
  // Held in an optional so that the test can end the graph's handle at a chosen moment.
  auto next = std::make_optional(PlayableGraph::Create());
  AnimationPlayableOutput::Create(*next, "Third", third.AddComponent<Animator>())
      .SetSourcePlayable(AnimationClipPlayable::Create(*next, seven));
  graph.Evaluate();
  next->Evaluate();
  DestroyImmediate(third);
  // Moves the arm away first; otherwise the 3 left from the last evaluation would pass even if
  // this one wrote nothing.
  arm.SetLocalPosition({});
  graph.Evaluate();
  EXPECT_FLOAT_EQ(arm.LocalPosition().x, 3);
  // The output's animator no longer exists by now, and evaluating must cope with that.
  next->Evaluate();
  next.reset();
  arm.SetLocalPosition({});
  graph.Evaluate();
  EXPECT_FLOAT_EQ(arm.LocalPosition().x, 3);
}

TEST_F(PlayablesTest, RootMotionGoesToTheAnimatorAndMovesItOnlyWhenItAppliesRootMotion) {
  // 2 units forward a second.
  AnimationClip& walk = Clip("Walk", 1, Ramp("Arm", 0, 1), R"(, "root": [
      {"property": "z", "linear": true, "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 2}]}])");
  RegisterTypes<MoveListener>();
  Animator& animator = body.AddComponent<Animator>();
  MoveListener& listener = body.AddComponent<MoveListener>();
  PlayableGraph graph = PlayableGraph::Create();
  const auto output = AnimationPlayableOutput::Create(graph, "Pose", animator);
  const auto clip = AnimationClipPlayable::Create(graph, walk);
  output.SetSourcePlayable(clip);

  // A quarter of a second at 2 units a second gives 0.5. The listener is called once and the
  // animator keeps the step for it to read, but the body itself stays put.
  graph.Evaluate(0.25f);
  EXPECT_EQ(listener.moves, 1);
  EXPECT_NEAR(animator.DeltaPosition().z, 0.5f, 1e-6f);
  EXPECT_EQ(body.GetTransform().Position(), Vector3());

  // Without a listener, the animator applies it itself; a jump counts from the last evaluation.
  DestroyImmediate(listener);
  animator.applyRootMotion = true;
  // The last evaluation stood at 0.25 s, so the jump covers half a second and moves the body 0.5 ×
  // 2 = 1.
  clip.SetTime(0.75f);
  graph.Evaluate();
  EXPECT_NEAR(body.GetTransform().Position().z, 1, 1e-6f);
  // No time has passed since the last evaluation, so the step is zero and is not applied a second
  // time.
  graph.Evaluate();
  EXPECT_NEAR(body.GetTransform().Position().z, 1, 1e-6f);

  // Root motion given to a clip after it played counts from its last evaluation: 1 unit a second.
  AnimationClip& sway = Clip("Sway", 1, Ramp("Arm", 0, 1));
  const auto swaying = AnimationClipPlayable::Create(graph, sway);
  output.SetSourcePlayable(swaying);
  // Sway has no root curve yet, so the body stays at 1. This evaluation sets the time from which
  // the next step counts.
  swaying.SetTime(0.25f);
  graph.Evaluate();
  EXPECT_NEAR(body.GetTransform().Position().z, 1, 1e-6f);
  sway.rootMotion.z = AnimationCurve::Linear(0, 0, 1, 1);
  swaying.SetTime(0.75f);
  graph.Evaluate();
  // From 0.25 s to 0.75 s gives 0.5 on top of 1. Counting from the clip's start would give 1.75.
  EXPECT_NEAR(body.GetTransform().Position().z, 1.5f, 1e-6f);
}

}  // namespace
}  // namespace engine
