// Seeking cutscenes of the object, movement, drawing and placement clips against cutscenes of plain
// transform tweens, and sampling Bezier paths against sampling the same cubics by hand.

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "Figures.h"
#include "core/GameTypes.h"
#include "cutscene/core/CutscenePlayer.h"
#include "cutscene/tracks/BezierPath.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Prefab.h"
#include "engine/scene/World.h"
#include "util/math/CurveMath.h"

namespace cutscene {
namespace {

// Forty tracks give each of the ten newer kinds four tracks. Of the seven transform kinds the
// first five get six tracks and the last two get five. The row's name spells out the tracks and
// seeks.
constexpr int kTracks = 40;
constexpr int kSeeks = 1'000;
constexpr int kWaypoints = 100;
constexpr int kResolution = 200;

/// Clips of the newer kinds that work on their actor alone, in turn.
constexpr const char* kNewClips[] = {
    R"("PathFollowClip": { "path": "Route", "length": 4 })",
    R"("PathPointClip": { "path": "Route", "length": 4, "blendIn": 1, "pathPosition": 0.5, "lookAtPoint": [0, 5, 5] })",
    R"("LookAtClip": { "length": 4, "targetPosition": { "vector": [3, 0, 3] } })",
    R"("FollowTransformClip": { "target": "Route", "length": 4 })",
    R"("SetTransformClip": { "position": [1, 2, 3], "setRotation": true, "eulerAngles": [0, 30, 0] })",
    R"("SpriteStateClip": { "color": [1, 0, 0], "flipX": true })",
    R"("SpriteSortingClip": { "sortingOrder": 3 })",
    R"("MaterialOffsetScrollClip": { "length": 4, "speed": [1, 0] })",
    R"("RendererSortingOffsetClip": { "length": 4, "orderOffset": 2 })",
    R"("SetActorActiveTimedClip": { "length": 4, "mode": "Toggle" })",
};

// Every entry, here and above, needs at least one member in its braces, because Cutscene puts a
// start time and a comma in front of it.
constexpr const char* kTransformClips[] = {
    R"("MoveToClip": { "length": 4, "position": [2, 0, 0] })",
    R"("RotateToClip": { "length": 4, "angles": [0, 90, 0] })",
    R"("ScaleToClip": { "length": 4, "scale": [2, 2, 2] })",
    R"("MoveLocalByClip": { "length": 4 })",
    R"("RotateLocalByClip": { "length": 4 })",
    R"("ScaleByClip": { "length": 4 })",
    R"("OrbitClip": { "length": 4 })",
};

/// Ten seconds, one actor and one track for each clip, the clips spread over the time.
template <size_t kinds>
engine::GameObject& Cutscene(const char* const (&clips)[kinds]) {
  // Three pieces of JSON grow side by side: the names of the groups, the actors, and the groups
  // with their tracks. Track 3 ties them together as Part3, Actor3 and the clip that it plays.
  std::string groups, actors, parts;
  for (int track = 0; track < kTracks; ++track) {
    groups += fmt::format("{}\"Part{}\"", track ? ", " : "", track);
    // Each actor ends with a comma, since "+Groups" always follows. The other two lists put the
    // comma before every entry but the first.
    actors += fmt::format(R"("+Actor{0}": {{ "SpriteRenderer": {{}} }},)", track);
    std::string clip = clips[track % kinds];
    // Starts run from 0 to 5, so a clip of length 4 ends by 9, within the cutscene's 10. For track
    // 2 the text `{ "length": 4 }` becomes `{ "startTime": 2, "length": 4 }`.
    clip.insert(clip.find('{') + 1, fmt::format(R"( "startTime": {}, )", track % 6));
    parts += fmt::format(
        R"({}"+Part{}": {{ "ActorGroup": {{ "actor": "Actor{}" }}, "+T": {{ "ActorTrackA": {{}}, {} }} }})",
        track ? ", " : "", track, track, clip);
  }
  // The object must be called Route, the name that the path and follow clips give as their path or
  // target.
  const std::string text = fmt::format(R"({{
    "CutscenePlayer": {{ "length": 10, "groups": [{}] }},
    "+Route": {{ "BezierPath": {{ "resolution": 20, "waypoints": [{{ "localPosition": [0, 0, 0] }},
      {{ "localPosition": [4, 2, 0], "inTangent": [-1, 0, 0] }}, {{ "localPosition": [8, 0, 3] }}] }} }},
    {}
    "+Groups": {{ "active": false, {} }} }})",
                                       groups, actors, parts);
  return engine::Instantiate(engine::ParsePrefab("Bench", text));
}

void SeekThrough(CutscenePlayer& player, const std::vector<float>& times) {
  for (const float time : times) player.Seek(time);
}

void SeekingNewClipsAgainstTransformTweens(benchmark::State& state) {
  engine::World world;
  game::RegisterGameTypes();
  CutscenePlayer& ours = *Cutscene(kNewClips).GetComponent<CutscenePlayer>();
  CutscenePlayer& theirs = *Cutscene(kTransformClips).GetComponent<CutscenePlayer>();
  // The fixed seed repeats the same times in each run. They are not sorted, so the seeks jump
  // backwards as well as forwards, and both players get the same list.
  std::mt19937 random(40);
  std::uniform_real_distribution<float> spread(0, 10);
  std::vector<float> times(kSeeks);
  for (float& time : times) time = spread(random);
  for (auto _ : state) {
    bench::ReportRatio(
        "Seeking 40 tracks of the newer clip kinds to 1,000 times, against transform tweens", 1.5,
        [&] { SeekThrough(ours, times); }, [&] { SeekThrough(theirs, times); }, 11);
  }
}
BENCHMARK(SeekingNewClipsAgainstTransformTweens)->Iterations(1);

/// The same cubics as the path's, sampled as curves of position and slope.
float SampleByHand(const BezierPath& path, std::vector<Vector3>& points) {
  // Clearing keeps the capacity, so after the warm-up round no growth of the list is timed. A path
  // of 100 waypoints has 99 curves and gives 19,800 points.
  points.clear();
  float length = 0;
  for (int i = 0; i + 1 < path.WaypointCount(); ++i) {
    const Vector3 start = path[i].Position();
    const Vector3 end = path[i + 1].Position();
    // A cubic Bezier leaves its start with three times the offset to its first handle as slope,
    // and arrives likewise. A handle 2 units away gives a slope of 6, which is what the Hermite
    // form takes.
    const Vector3 leave = (path[i].OutTangentPosition() - start) * 3;
    const Vector3 arrive = (end - path[i + 1].InTangentPosition()) * 3;
    // Starts at 1 because step 0 would repeat the point where the curve before ended. The last
    // step is 200 / 200 = 1, the curve's end.
    for (int step = 1; step <= kResolution; ++step) {
      points.push_back(
          util::CurveMath::Hermite(start, leave, end, arrive, static_cast<float>(step) / kResolution));
      // The very first point has none before it to measure from.
      if (points.size() > 1) length += Vector3::Distance(points[points.size() - 2], points.back());
    }
  }
  return length;
}

void RefreshingAPathAgainstCurveSampling(benchmark::State& state) {
  engine::World world;
  game::RegisterGameTypes();
  BezierPath& path = BezierPath::Create(nullptr);
  // Must equal the step count in SampleByHand, or the two sides would sample different numbers of
  // points.
  path.resolution = kResolution;
  std::mt19937 random(100);
  std::uniform_real_distribution<float> spread(-20, 20);
  for (int i = 0; i < kWaypoints; ++i) {
    // Braces evaluate their values from left to right, so the seed always gives the same
    // waypoints. Function arguments in parentheses would leave the order of the draws open.
    BezierWaypoint& waypoint = path.AddWaypoint({spread(random), spread(random), spread(random)});
    waypoint.tangentMode = TangentMode::Free;
    waypoint.SetInTangent({spread(random) / 4, 0, spread(random) / 4});
    waypoint.SetOutTangent({spread(random) / 4, spread(random) / 4, 0});
  }
  std::vector<Vector3> points;
  for (auto _ : state) {
    // The list of points is kept outside the rounds for reuse. DoNotOptimize takes the length, so
    // the compiler cannot drop the sampling as unused.
    bench::ReportRatio(
        "Sampling a Bezier path of 100 waypoints at 200 points a curve, against sampling its cubics", 1.2,
        [&] { path.Refresh(); }, [&] { benchmark::DoNotOptimize(SampleByHand(path, points)); }, 31);
  }
}
BENCHMARK(RefreshingAPathAgainstCurveSampling)->Iterations(1);

}  // namespace
}  // namespace cutscene
