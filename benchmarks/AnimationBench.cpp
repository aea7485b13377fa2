/*
 * Measures what evaluating playable graphs costs beside the animator's own sampler. For each
 * figure it builds a graph that drives one animator, and a set of plain pose layers for a second
 * animator on an identical figure. Both are filled in the same loop, so a change to a weight, mask
 * or clip on one side has to be made on the other too. The timed part then moves both to the same
 * time and poses them in turns.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <vector>

#include "Figures.h"
#include "base/Json.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Playables.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// The name of the reported row spells out this number and those of the clips and layers, so they
// change together.
constexpr int kFigures = 200;
constexpr int kBones = 8;
/// Clips by layer: ten on three layers.
constexpr int kLayerClips[] = {4, 3, 3};

// A clip has 24 curves, three properties for each of eight bones. Each curve rises from 0 to index
// + 1 at half a second and falls back, so clip 0 peaks at 1 and clip 9 at 10.
AnimationClip& BoneClip(int index) {
  std::string curves;
  for (int bone = 0; bone < kBones; ++bone) {
    for (const char* property : {"localPosition.x", "localPosition.y", "localEulerAngles.z"}) {
      // Doubled braces are fmt's escape for single ones. The text is empty only before the first
      // curve, which therefore gets no leading comma.
      curves += fmt::format(
          R"({}{{"path": "b{}", "property": "{}", "linear": true, "keys": [{{"time": 0, "value": 0}},
            {{"time": 0.5, "value": {}}}, {{"time": 1, "value": 0}}]}})",
          curves.empty() ? "" : ",", bone, property, index + 1);
    }
  }
  return ReadAnimationClip(fmt::format("Clip{}", index),
                           Json::Parse(fmt::format(R"({{"wrapMode": "Loop", "curves": [{}]}})", curves)));
}

// The children are named b0 to b7, the paths that the curves of BoneClip name.
GameObject& Figure() {
  GameObject& root = GameObject::Create("Figure");
  for (int bone = 0; bone < kBones; ++bone) GameObject::Create(fmt::format("b{}", bone), root.GetTransform());
  return root;
}

// Both sides pose the same ten clips, on the same three layers, with the same weights and times, through the
// animator's sampler; the graph adds the walk through its playables and the root motion it hands out.
void PlayableGraphEvaluation(benchmark::State& state) {
  World world;
  std::vector<AnimationClip*> clips;
  // Ten is the sum of kLayerClips. The index `next` below walks this list without a check, so
  // fewer clips would read past its end.
  for (int index = 0; index < 10; ++index) clips.push_back(&BoneClip(index));
  AvatarMask& upper = AvatarMask::Create("Upper", {{"b0", true}, {"b1", true}, {"b2", true}});

  std::vector<PlayableGraph> graphs;
  std::vector<std::vector<Playable>> clipPlayables;
  std::vector<Animator*> sampled;
  std::vector<std::vector<PoseLayer>> layerSets;
  for (int figure = 0; figure < kFigures; ++figure) {
    Animator& animator = Figure().AddComponent<Animator>();
    PlayableGraph graph = PlayableGraph::Create();
    const auto output = AnimationPlayableOutput::Create(graph, "Pose", animator);
    const auto layers = AnimationLayerMixerPlayable::Create(graph, 3);
    output.SetSourcePlayable(layers);
    std::vector<Playable> playables;
    Animator& reference = Figure().AddComponent<Animator>();
    std::vector<PoseLayer> poseLayers(3);
    int next = 0;
    for (int layer = 0; layer < 3; ++layer) {
      const auto mixer = AnimationMixerPlayable::Create(graph, kLayerClips[layer]);
      graph.Connect(mixer, layers, layer);
      layers.SetInputWeight(layer, layer == 0 ? 1 : 0.5f);
      poseLayers[layer].weight = layer == 0 ? 1 : 0.5f;
      if (layer == 1) {
        layers.SetLayerMaskFromAvatarMask(layer, upper);
        poseLayers[layer].mask = upper.entries;
      }
      if (layer == 2) {
        layers.SetLayerAdditive(layer, true);
        poseLayers[layer].additive = true;
      }
      // `next` runs on across the layers: layer 0 takes clips 0 to 3, layer 1 takes 4 to 6 and
      // layer 2 takes 7 to 9.
      for (int input = 0; input < kLayerClips[layer]; ++input, ++next) {
        const auto clip = AnimationClipPlayable::Create(graph, *clips[next]);
        graph.Connect(clip, mixer, input);
        // The weights of a mixer add up to 1: a quarter each for four clips, a third each for
        // three.
        const float weight = 1.0f / static_cast<float>(kLayerClips[layer]);
        mixer.SetInputWeight(input, weight);
        poseLayers[layer].clips.push_back({clips[next], 0, weight});
        playables.push_back(clip);
      }
    }
    graphs.push_back(graph);
    clipPlayables.push_back(std::move(playables));
    sampled.push_back(&reference);
    layerSets.push_back(std::move(poseLayers));
  }

  // Shared by both sides. Ours advances it and theirs reads it, which works because each round
  // runs ours first.
  float time = 0;
  for (auto _ : state) {
    // With one warm-up and 101 rounds the time reaches 102 / 60 = 1.7 seconds, so the looping
    // clips of one second wrap once.
    bench::ReportRatio(
        "Evaluating 200 playable graphs of 10 clips on 3 layers against the animator's sampler", 1.3,
        [&] {
          time += 1.0f / 60;
          for (size_t figure = 0; figure < graphs.size(); ++figure) {
            for (const Playable& clip : clipPlayables[figure]) clip.SetTime(time);
            graphs[figure].Evaluate();
          }
        },
        [&] {
          for (size_t figure = 0; figure < sampled.size(); ++figure) {
            for (PoseLayer& layer : layerSets[figure]) {
              for (ClipSample& sample : layer.clips) sample.time = time;
            }
            sampled[figure]->SamplePlayablePose(layerSets[figure]);
          }
        },
        101);
  }
}
// The rounds are counted inside ReportRatio, so one iteration is enough.
BENCHMARK(PlayableGraphEvaluation)->Iterations(1);

}  // namespace
}  // namespace engine
