/*
 * Checks clips that place, walk, turn or scale the hero along paths, over a navigation grid,
 * towards targets and onto the ground. The tests set up the scene, jump to times chosen so that
 * the expected pose can be worked out by hand, and mostly end with a rewind that must restore the
 * pose found on entry. Anything a clip reads on entry, such as the hero's pose or a target's
 * scale, is therefore set before the first jump into it.
 */
#include "CutsceneTest.h"
#include "cutscene/clips/MovementClips.h"
#include "cutscene/clips/PlacementClips.h"
#include "engine/navigation/NavGridSurface.h"
#include "engine/physics/Collider.h"

namespace cutscene {
namespace {

// Adds a ready-made path, boxes to stand on and a reading of the hero's heading to the common
// scene.
class MovementClipsTest : public CutsceneTest {
 protected:
  /// A straight path from the origin to (12, 0, 0), four samples long, so 9 units of polyline.
  CutscenePlayer& WithPath(const std::string& clip) {
    // The clip exists before the path does, so the path is handed to whichever of the two path
    // clips the scene holds.
    CutscenePlayer& player = MakeWithClips(clip);
    GameObject& route = GameObject::Create("Route");
    BezierPath& path = route.AddComponent<BezierPath>();
    path.resolution = 4;
    path.AddWaypoint({});
    path.AddWaypoint({12, 0, 0});
    if (const auto follow = player.GetComponentInChildren<PathFollowClip>(true)) follow->path = path;
    if (const auto point = player.GetComponentInChildren<PathPointClip>(true)) point->path = path;
    // The clip was built without a path and has to work out again what depends on it, such as a
    // length derived from a speed.
    player.GetComponentInChildren<CutsceneClip>(true)->Refresh();
    return player;
  }

  // The position is the centre and the size is the full extent: a box 1 high at -0.5 has its top
  // at 0.
  static void AddBox(Vector3 position, Vector3 size) {
    GameObject& box = GameObject::Create("Box");
    box.GetTransform().SetPosition(position);
    box.AddComponent<BoxCollider>().size = size;
  }

  static float Yaw(const Transform& transform) { return transform.EulerAngles().y; }
};

// The path's 9 units at a speed of 3 take 3 seconds, so the clip runs from 1 to 4 and 2.5 is its
// middle.
TEST_F(MovementClipsTest, FollowingAtASpeedTakesThePathsLengthAndLooksAheadPastItsEnd) {
  CutscenePlayer& player = WithPath(
      R"("PathFollowClip": { "startTime": 1, "useSpeed": true, "speed": 3, "lookAhead": 0.1, "easeType": "Linear" })");
  const PathFollowClip& clip = *player.GetComponentInChildren<PathFollowClip>(true);
  EXPECT_FLOAT_EQ(clip.Length(), 3);
  player.Seek(2.5f);
  EXPECT_EQ(hero->Position(), clip.path->GetPointAt(0.5f));
  EXPECT_NEAR(Yaw(*hero), 90, 1e-3);
  // Here the point to look at, 0.1 further on, lies beyond the end of the path. The hero must keep
  // its heading instead of turning towards a point it stands on.
  player.Seek(3.99f);
  EXPECT_NEAR(Yaw(*hero), 90, 1e-3);
  player.Seek(6);
  EXPECT_THAT(hero->Position(), IsNear(12, 0, 0));
  player.Seek(0.5f);
  EXPECT_THAT(hero->Position(), IsNear(0, 0, 0));
  EXPECT_NEAR(Yaw(*hero), 0, 1e-3);
}

// The hero is put at the path's end in one step. The point to look at is ignored, because a turn
// needs time to blend.
TEST_F(MovementClipsTest, APathPointOfNoLengthPlacesWithoutTurning) {
  CutscenePlayer& player = WithPath(
      R"("PathPointClip": { "startTime": 1, "length": 0, "pathPosition": 1, "lookAtPoint": [0, 0, -5] })");
  player.Seek(2);
  EXPECT_THAT(hero->Position(), IsNear(12, 0, 0));
  EXPECT_NEAR(Yaw(*hero), 0, 1e-3);
}

TEST_F(MovementClipsTest, AWalkTurnsSmoothlyThenAlongItsWayAndStaysUpright) {
  // Eleven by four open cells of size 1. The ground has to be there before a way is asked for.
  GameObject::Create("Ground").AddComponent<NavGridSurface>().grid =
      NavGrid::Create("Yard", {}, 1, std::vector<std::string>(4, "..........."));
  CutscenePlayer& player = MakeWithClips(
      R"("NavMeshMoveClip": { "startTime": 1, "speed": 4, "target": { "vector": [8.5, 0, 0.5] } })");
  hero->SetPosition({0.5f, 0, 0.5f});
  hero->SetEulerAngles({20, 0, 0});
  const NavMeshMoveClip& clip = *player.GetComponentInChildren<NavMeshMoveClip>(true);
  // The length follows from where the hero stands now: 8 units at a speed of 4 take 2 seconds, so
  // the clip runs from 1 to 3.
  EXPECT_FLOAT_EQ(clip.Length(), 2);
  EXPECT_FLOAT_EQ(clip.BlendIn(), 0.5f);

  // Jumped to straight past its end, the walker faces along its last stretch.
  player.Seek(6);
  EXPECT_THAT(hero->Position(), IsNear(8.5f, 0, 0.5f));
  EXPECT_THAT(hero->EulerAngles(), IsNear(0, 90, 0));
  player.Seek(2);
  EXPECT_THAT(hero->Position(), IsNear(4.5f, 0, 0.5f));
  EXPECT_THAT(hero->EulerAngles(), IsNear(0, 90, 0));
  // Half of the blend-in has passed, so the turn is under way. The tilt of 20 degrees is already
  // gone, as a walker stays upright.
  player.Seek(1.25f);
  EXPECT_EQ(hero->EulerAngles().x, 0);
  EXPECT_EQ(hero->EulerAngles().z, 0);
  EXPECT_GT(Yaw(*hero), 1);
  EXPECT_LT(Yaw(*hero), 89);
  player.Seek(0.5f);
  EXPECT_THAT(hero->Position(), IsNear(0.5f, 0, 0.5f));
  EXPECT_THAT(hero->EulerAngles(), IsNear(20, 0, 0));

  // Outside the clip the way follows the target, and only when it has moved.
  const std::vector<Vector3> before = clip.Corners();
  // Called for its effect: asking for the length is what brings the way up to date. With the
  // target unmoved the corners must stay the same.
  clip.Length();
  EXPECT_EQ(clip.Corners(), before);
  player.GetComponentInChildren<NavMeshMoveClip>(true)->target.vector = {4.5f, 0, 0.5f};
  // The target is now 4 units away, which takes 1 second.
  EXPECT_FLOAT_EQ(clip.Length(), 1);
}

// There is no navigation surface in this scene, so no way is found. The length drops to zero and
// the hero keeps its place.
TEST_F(MovementClipsTest, AWalkWithNoWayWarnsAndStandsStill) {
  CutscenePlayer& player =
      MakeWithClips(R"("NavMeshMoveClip": { "startTime": 1, "target": { "vector": [8, 0, 0] } })");
  EXPECT_EQ(player.GetComponentInChildren<NavMeshMoveClip>(true)->Length(), 0);
  player.Seek(1);
  EXPECT_THAT(hero->Position(), IsNear(0, 0, 0));
}

// At 1.5 the hero faces the target fully, and at 2 it has turned back. With horizontalOnly the
// height of the target is left out: (0, 5, 5) is then straight ahead, and (-5, 5, 0) is plainly to
// the left at 270 degrees.
TEST_F(MovementClipsTest, LookingTurnsInAndBackOverTheBlendsAndKeepsLevelIfAsked) {
  const struct {
    const char* fields;
    Vector3 halfway;
  } cases[] = {{R"("targetPosition": { "vector": [5, 0, 0] })", {0, 90, 0}},
               {R"("targetPosition": { "vector": [0, 5, 5] }, "horizontalOnly": true)", {0, 0, 0}},
               {R"("targetPosition": { "vector": [-5, 5, 0] }, "horizontalOnly": true)", {0, 270, 0}},
               // Too close to look at: nothing turns.
               {R"("targetPosition": { "vector": [0, 0.0005, 0] })", {0, 0, 0}}};
  for (const auto& test : cases) {
    CutscenePlayer& player =
        MakeWithClips(fmt::format(R"("LookAtClip": {{ "startTime": 1, {} }})", test.fields));
    player.Seek(1.5f);
    EXPECT_THAT(hero->EulerAngles(), IsNear(test.halfway.x, test.halfway.y, test.halfway.z)) << test.fields;
    player.Seek(2);
    EXPECT_THAT(hero->EulerAngles(), IsNear(0, 0, 0)) << test.fields;
  }
}

// The first clip follows the scale alone: 2 plus the offset of 1 gives 3 along x, and it is given
// back once the clip is over. The second has no length, so the hero jumps to its target and stays
// there until a rewind.
TEST_F(MovementClipsTest, FollowingBlendsOnlyTheChosenChannelsAndJumpsWithoutALength) {
  CutscenePlayer& player = MakeWithClips(
      R"("FollowTransformClip": { "startTime": 1, "target": "Left", "followPosition": false,
                                  "followRotation": false, "followScale": true, "scaleOffset": [1, 0, 0] },
         "FollowTransformClip#2": { "startTime": 5, "length": 0, "target": "Right", "followScale": false,
                                    "positionOffset": [0, 1, 0] })");
  player.GetTransform().Find("Left")->SetLocalScale({2, 2, 2});
  player.Seek(2);
  EXPECT_THAT(hero->LocalScale(), IsNear(3, 2, 2));
  EXPECT_THAT(hero->Position(), IsNear(0, 0, 0));
  player.Seek(3.5f);
  EXPECT_THAT(hero->LocalScale(), IsNear(1, 1, 1));
  player.Seek(5.5f);
  EXPECT_THAT(hero->Position(), IsNear(4, 1, -10));
  player.Seek(0);
  EXPECT_THAT(hero->Position(), IsNear(0, 0, 0));
}

TEST_F(MovementClipsTest, PlacingInTheParentsSpaceIsUndoneExactly) {
  CutscenePlayer& player = MakeWithClips(
      R"("SetTransformClip": { "startTime": 1, "space": "ActorParentSpace", "position": [1, 2, 3] })");
  // The hero's parent is the player's object, so moving it by 1 along z turns the position (1, 2,
  // 3) into (1, 2, 4) in the world. The hero's own turn of 30 degrees must not affect that.
  player.GetTransform().SetPosition({0, 0, 1});
  hero->SetLocalEulerAngles({0, 30, 0});
  player.Seek(2);
  EXPECT_THAT(hero->Position(), IsNear(1, 2, 4));
  EXPECT_THAT(hero->EulerAngles(), IsNear(0, 30, 0));
  player.Seek(0.5f);
  EXPECT_EQ(hero->LocalPosition(), Vector3());
  EXPECT_THAT(hero->LocalEulerAngles(), IsNear(0, 30, 0));
}

// The floor's top is at 0 and the upper box spans 5 to 6, with the hero between them at 3. It
// lands 0.01 above the floor, not exactly on it.
TEST_F(MovementClipsTest, SnappingLandsOnTheFloorBelowAndIgnoresWhatIsAbove) {
  CutscenePlayer& player = MakeWithClips(R"("SnapToGroundClip": { "startTime": 1 })");
  AddBox({0, -0.5f, 0}, {10, 1, 10});
  AddBox({0, 5.5f, 0}, {10, 1, 10});
  hero->SetPosition({1, 3, 1});
  player.Seek(1.5f);
  EXPECT_THAT(hero->Position(), IsNear(1, 0.01f, 1));
  player.Seek(0);
  EXPECT_THAT(hero->Position(), IsNear(1, 3, 1));
}

// Angles are blended as plain numbers: from 350 to 10 the middle is 180, the long way round
// instead of through 0.
TEST_F(MovementClipsTest, TransformTweensTurnAsNumbersAndOrbitAMovingPivot) {
  CutscenePlayer& player = MakeWithClips(
      R"("RotateToClip": { "startTime": 1, "length": 2, "easeType": "Linear", "angles": [0, 10, 0] },
         "OrbitClip": { "startTime": 4, "easeType": "Linear", "targetPosition": { "transform": "Left" } },
         "RotateLocalByClip": { "startTime": 6, "length": 2, "perSecond": true, "easeType": "Linear",
                                "angles": [0, 45, 0] },
         "ScaleToClip": { "startTime": 9, "length": 0 })");
  hero->SetEulerAngles({0, 350, 0});
  player.Seek(2);
  EXPECT_THAT(hero->EulerAngles(), IsNear(0, 180, 0));
  player.Seek(3.5f);
  EXPECT_THAT(hero->EulerAngles(), IsNear(0, 10, 0));
  hero->SetPosition({});

  Transform& pivot = *player.GetTransform().Find("Left");
  player.Seek(4.25f);
  // The hero starts at (4, 0, 10) from the pivot. A quarter turn makes that (10, 0, -4), and added
  // to the pivot at (-4, 0, -10) it gives (6, 0, -14).
  EXPECT_THAT(hero->Position(), IsNear(6, 0, -14));
  pivot.SetPosition(pivot.Position() + Vector3(1, 0, 0));
  // The playhead leaves 4.25 and returns, so the clip works out its place again from the moved
  // pivot.
  player.Seek(4.5f);
  player.Seek(4.25f);
  EXPECT_THAT(hero->Position(), IsNear(7, 0, -14));
  player.Seek(5.5f);
  // After a full turn the first offset is back, now counted from the pivot at (-3, 0, -10).
  EXPECT_THAT(hero->Position(), IsNear(1, 0, 0));

  player.Seek(7);
  // The turn starts from the 10 degrees left by the first clip and adds 45 per second, ending at
  // 100 after 2 seconds.
  EXPECT_THAT(hero->LocalEulerAngles(), IsNear(0, 55, 0));
  player.Seek(8.5f);
  EXPECT_THAT(hero->LocalEulerAngles(), IsNear(0, 100, 0));
  player.Seek(9.5f);
  // No scale was given, so the clip without length shrinks the hero to nothing until the rewind.
  EXPECT_THAT(hero->LocalScale(), IsNear(0, 0, 0));
  player.Seek(6.5f);
  EXPECT_THAT(hero->LocalScale(), IsNear(1, 1, 1));
}

}  // namespace
}  // namespace cutscene
