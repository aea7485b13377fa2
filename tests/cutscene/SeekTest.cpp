/*
 * Checks that a scene of moving, parented, spawned, switched and redrawn objects looks the same at
 * a given time however it was reached. SeekTest parses the yard once and hands out copies of it.
 * One copy is sought at random through hundreds of sequences, and after each of them a new copy
 * goes straight to the same time. StateOf turns both into maps from object path to Look, and
 * Difference describes the first mismatch or returns an empty string.
 */
#include <cmath>
#include <map>
#include <random>

#include "CutsceneTest.h"
#include "cutscene/clips/RendererClips.h"
#include "engine/navigation/NavGridSurface.h"
#include "engine/render/Bitmap.h"
#include "engine/render/SpriteRenderer.h"

namespace cutscene {
namespace {

/// Ten seconds of the object, movement, drawing, placement and hierarchy kinds, each on an actor of its own
/// where two would share what they change. The kinds that change the scene for good (destruction, the
/// permanent forms of the temporary kinds, messages, spawning without a blend-out, the world's settings and
/// scene loads) are left out: their state after a clip depends on what was played, by design. So is looking
/// ahead along a path: it turns the actor only while the point ahead lies away from it, so at the path's end
/// the actor keeps the facing of the last frame that sampled the clip.
constexpr char kYard[] = R"({
  "CutscenePlayer": { "length": 10, "groups": ["MoverPart", "SpinnerPart", "WalkerPart", "FollowerPart", "FallerPart", "PainterPart",
                                              "SwitcherPart", "KeeperPart", "CarrierPart", "ListsPart", "LookerPart"] },
  "+Floor": { "position": [0, -0.5, 0], "BoxCollider": { "size": [40, 1, 40] } },
  "+Route": { "BezierPath": { "resolution": 8, "waypoints": [
    { "localPosition": [0, 0, 0] }, { "localPosition": [4, 2, 0], "inTangent": [-1, 0, 0] }, { "localPosition": [8, 0, 3] }] } },
  "+Mover": { "+Hat": {} },
  "+Spinner": { "position": [2, 0, 2] },
  "+Walker": { "position": [0.5, 0, 0.5] },
  "+Follower": { "position": [-3, 1, 0] },
  "+Faller": { "position": [5, 4, 5] },
  "+Painter": { "SpriteRenderer": { "sortingOrder": 2 }, "+Shade": { "SpriteRenderer": {} } },
  "+Switcher": { "SpriteRenderer": {} },
  "+Keeper": {},
  "+Carrier": { "position": [1, 0, -2], "+Grip": { "position": [0, 1, 0] } },
  "+Parcel": { "position": [3, 0, -3] },
  "+Spark": { "position": [0, -20, 0], "scale": [2, 2, 2] },
  "+Looker": { "position": [-2, 0, -4] },
  "+Lamps": { "+LampA": {}, "+LampB": { "active": false } },
  "+Groups": {
    "active": false,
    "+MoverPart": { "ActorGroup": { "actor": "Mover" }, "+T": { "ActorTrackA": {},
      "PathFollowClip": { "path": "Route", "startTime": 0.5, "length": 3, "blendIn": 0.5 },
      "PathPointClip": { "path": "Route", "startTime": 4, "length": 1.5, "blendIn": 0.5, "pathPosition": 0.7, "lookAtPoint": [0, 5, 5] },
      "MoveLocalByClip": { "startTime": 6, "length": 1.5, "offset": [1, 0, 2], "perSecond": true },
      "OrbitClip": { "startTime": 8, "length": 1.5, "targetPosition": { "vector": [0, 0, 0] }, "facePivot": true } } },
    "+SpinnerPart": { "ActorGroup": { "actor": "Spinner" }, "+T": { "ActorTrackA": {},
      "RotateLocalByClip": { "startTime": 0.2, "length": 2, "angles": [0, 200, 0] },
      "RotateToClip": { "startTime": 3, "length": 1, "angles": [30, 10, 0] },
      "ScaleByClip": { "startTime": 4.5, "length": 2, "amount": [1, 0.5, 0] },
      "ScaleToClip": { "startTime": 7, "length": 1, "scale": [0.5, 0.5, 0.5] },
      "SetTransformClip": { "startTime": 8.5, "setRotation": true, "eulerAngles": [0, 45, 0] } } },
    "+WalkerPart": { "ActorGroup": { "actor": "Walker" }, "+T": { "ActorTrackA": {},
      "NavMeshMoveClip": { "startTime": 1, "speed": 3, "target": { "vector": [8.5, 0, 6.5] } },
      "MoveToClip": { "startTime": 6, "length": 2, "position": [1, 0, 1], "space": "WorldSpace" } } },
    "+FollowerPart": { "ActorGroup": { "actor": "Follower" }, "+T": { "ActorTrackA": {},
      "FollowTransformClip": { "target": "Mover", "startTime": 1, "length": 4, "positionOffset": [0, 1, 0], "followScale": true },
      "SetParentClip": { "newParent": "Carrier", "startTime": 6, "length": 1.5 } } },
    "+FallerPart": { "ActorGroup": { "actor": "Faller" }, "+T": { "ActorTrackA": {},
      "SnapToGroundClip": { "startTime": 2, "length": 1 },
      "TemporaryParentClip": { "newParent": "Carrier", "startTime": 5, "length": 2, "resetPosition": true } } },
    "+PainterPart": { "ActorGroup": { "actor": "Painter" }, "+T": { "ActorTrackA": {},
      "RendererSortingOffsetClip": { "startTime": 0.5, "orderOffset": 5 },
      "MaterialOffsetScrollClip": { "startTime": 1, "length": 2, "speed": [1, 0.5] },
      "MaterialSwapClip": { "startTime": 3.5, "length": 2 },
      "MaterialTextureSwapClip": { "startTime": 6, "length": 1 },
      "SpriteSortingClip": { "startTime": 7.5, "sortingLayerId": 1, "sortingOrder": 3 },
      "SpriteStateClip": { "startTime": 8, "color": [1, 0, 0], "flipY": true, "setSorting": true, "sortingOrder": -2 } } },
    "+SwitcherPart": { "ActorGroup": { "actor": "Switcher" }, "+T": { "ActorTrackA": {},
      "SetActorActiveTimedClip": { "startTime": 1, "length": 2, "mode": "Toggle" },
      "ComponentEnableClip": { "startTime": 4, "length": 2, "mode": "Toggle", "componentTypeNames": ["SpriteRenderer"] },
      "SpriteFramesClip": { "startTime": 7, "length": 2, "cycles": 3, "restoreOnExit": false } } },
    "+KeeperPart": { "ActorGroup": { "actor": "Keeper" }, "+T": { "ActorTrackA": {},
      "ActiveStateKeeperClip": { "startTime": 1, "length": 3 } } },
    "+CarrierPart": { "ActorGroup": { "actor": "Carrier" }, "+T": { "ActorTrackA": {},
      "AttachObjectClip": { "target": "Parcel", "childName": "grip", "startTime": 1, "length": 2, "localPosition": [0, 0.5, 0] },
      "InstantiateObjectClip": { "prefab": "Spark", "childName": "Grip", "startTime": 3.5, "length": 2 },
      "SpawnPrefabClip": { "prefab": "Spark", "parent": "Carrier", "startTime": 6, "length": 2, "blendIn": 0.5, "blendOut": 0.5, "position": [1, 1, 1] } } },
    "+ListsPart": { "ActorGroup": { "actor": "Lamps" }, "+T": { "ActorTrackA": {},
      "DeactivateObjectsClip": { "startTime": 2, "objects": ["LampA"] },
      "ActivateObjectsClip": { "startTime": 5, "objects": ["LampB"] } } },
    "+LookerPart": { "ActorGroup": { "actor": "Looker" }, "+T": { "ActorTrackA": {},
      "LookAtClip": { "startTime": 1, "length": 3, "targetPosition": { "transform": "Mover" } },
      "LookAtClip#2": { "startTime": 5, "length": 3, "horizontalOnly": true, "targetPosition": { "vector": [4, 4, 4] } } } }
  }
})";

/// What can be seen of an object: its flags as text, and its pose and drawing as numbers.
struct Look {
  // Compared exactly, so it holds just flags, names and whole numbers; whatever may differ by
  // rounding belongs in `numbers`.
  std::string text;
  std::vector<float> numbers;
};

/// By path, since moving an object away and back changes its place among its siblings and nothing else.
using State = std::map<std::string, Look>;

// Writes one entry for this object and then calls itself for the children, extending the path by
// their names. The path is the key, so two siblings of the same name would share an entry and the
// later would replace the earlier. Objects added to the yard need names that differ within their
// parent.
void Note(const Transform& transform, const std::string& path, State& state) {
  const GameObject& object = transform.GetGameObject();
  Look& look = state[path];
  look.text =
      fmt::format("{} under {}", object.ActiveSelf(), transform.Parent() ? transform.Parent()->Name() : "-");
  const Vector3 position = transform.LocalPosition();
  // A rotation, not angles, so that 360 and 0 agree; q and -q are one rotation.
  const Quaternion rotation = transform.LocalRotation();
  // Turns the rotation so that w is not negative. A full turn may arrive as w = -1 and no turn as
  // w = 1; after this both read 1.
  const float sign = rotation.w < 0 ? -1.f : 1.f;
  const Vector3 scale = transform.LocalScale();
  look.numbers = {position.x,        position.y,        position.z, sign * rotation.x, sign * rotation.y,
                  sign * rotation.z, sign * rotation.w, scale.x,    scale.y,           scale.z};
  if (const Ref<SpriteRenderer> sprite = object.GetComponent<SpriteRenderer>()) {
    const Material& material = sprite->SharedMaterial();
    look.text += fmt::format(", sprite {} {} {} {} {} {} {}", sprite->Enabled(),
                             sprite->GetSprite() ? sprite->GetSprite()->Name() : "-", sprite->FlipX(),
                             sprite->FlipY(), sprite->SortingLayerId(), sprite->SortingOrder(),
                             material.MainTexture() ? material.MainTexture()->Name() : "-");
    const Color color = sprite->GetColor();
    const Vector2 offset = material.MainTextureOffset();
    // These follow the ten pose numbers, so in a reported difference 0 to 2 is the position, 3 to
    // 6 the rotation, 7 to 9 the scale, 10 to 13 the colour and 14 to 15 the texture offset.
    look.numbers.insert(look.numbers.end(), {color.r, color.g, color.b, color.a, offset.x, offset.y});
  }
  for (const Ref<Transform>& child : transform.Children()) Note(*child, path + "/" + child->Name(), state);
}

State StateOf(const GameObject& root) {
  State state;
  for (const Ref<Transform>& child : root.GetTransform().Children()) {
    // Groups holds the tracks and clips, not the things they act on, so it is left out. The root
    // is left out too, and paths start at its children.
    if (child->Name() != "Groups") Note(*child, child->Name(), state);
  }
  return state;
}

/// Empty when they agree, within a rounding of the poses.
std::string Difference(const State& reached, const State& direct) {
  // Must come first: the loop below tests only `one` against its end, and equal sizes keep `other`
  // from running past its own.
  if (reached.size() != direct.size())
    return fmt::format("{} objects against {}", reached.size(), direct.size());
  // Both maps are sorted by path, so walking them in step pairs the same objects. The first pair
  // of unlike paths shows an object that one side lacks or has under another parent.
  for (auto one = reached.begin(), other = direct.begin(); one != reached.end(); ++one, ++other) {
    if (one->first != other->first) return one->first + " against " + other->first;
    if (one->second.text != other->second.text)
      return one->first + ": " + one->second.text + " against " + other->second.text;
    // Equal texts mean that both objects have a sprite or neither has, so the two lists are
    // equally long here and one index serves for both.
    for (size_t i = 0; i < one->second.numbers.size(); ++i) {
      if (std::abs(one->second.numbers[i] - other->second.numbers[i]) > 2e-3f) {
        return fmt::format("{}: number {} is {} against {}", one->first, i, one->second.numbers[i],
                           other->second.numbers[i]);
      }
    }
  }
  return {};
}

class SeekTest : public CutsceneTest {
 protected:
  SeekTest() {
    // Twenty rows of twenty cells, starting at -10 with a size of 1, reach to 10 on both axes. The
    // walker's way from (0.5, 0.5) to (8.5, 6.5) lies within them. The ground is an object of its
    // own outside the yard, so the copies share it and StateOf does not see it.
    GameObject::Create("Ground").AddComponent<NavGridSurface>().grid =
        NavGrid::Create("Yard", {-10, 0, -10}, 1, std::vector<std::string>(20, "...................."));
    yard = ParsePrefab("Yard", kYard);
  }

  /// A new copy of the yard, whose clips get their sprites and materials here.
  CutscenePlayer& MakeYard() {
    // The first component of each type is taken, which works because the yard has one clip of each
    // of these four kinds; a second one would be left without its asset. The lookups pass true
    // because the clips sit below Groups, which is inactive. Call this before the first seek, as
    // the clips need their assets by then.
    GameObject& root = Instantiate(*yard);
    root.GetComponentInChildren<MaterialSwapClip>(true)->material = swapMaterial;
    root.GetComponentInChildren<MaterialTextureSwapClip>(true)->texture = swapTexture;
    root.GetComponentInChildren<SpriteStateClip>(true)->sprite = frameA;
    root.GetComponentInChildren<SpriteFramesClip>(true)->frames = {frameA, frameB};
    return *root.GetComponent<CutscenePlayer>();
  }

  static Sprite& MakeSprite(std::string name) {
    Sprite& sprite = Sprite::Create(Texture2D::Create(Bitmap(2, 2)), {0, 0, 2, 2});
    sprite.SetName(std::move(name));
    return sprite;
  }

  // The template that MakeYard copies. The tests move the copies and leave this one as it was
  // parsed.
  Ref<GameObject> yard;
  // The copies share these assets, so the sprite names in two states can be compared. The
  // initialisers run after the CutsceneTest base is built and before the constructor's body, and
  // they can call MakeSprite because it is static.
  Ref<Material> swapMaterial = &Material::Create(Shader::Find(ShaderName::kDefault));
  Ref<Texture> swapTexture = &Texture2D::Create(Bitmap(2, 2));
  Ref<Sprite> frameA = &MakeSprite("A");
  Ref<Sprite> frameB = &MakeSprite("B");
};

TEST_F(SeekTest, TheStateAtATimeDependsOnlyOnThatTime) {
  std::mt19937 random(20261229);
  std::uniform_real_distribution<float> times(0, 10);
  std::uniform_int_distribution<int> lengths(1, 8);
  // This copy lives through the whole test and is not reset between sequences. Anything a clip
  // fails to undo therefore stays in it and can show up in a later comparison.
  CutscenePlayer& played = MakeYard();
  const State start = StateOf(played.GetGameObject());
  for (int sequence = 0; sequence < 500; ++sequence) {
    float time = 0;
    std::string seeks;
    // One to eight seeks in either direction. `time` ends as the last one, and `seeks` collects
    // them for the failure message, rounded to three decimals.
    for (int step = lengths(random); step > 0; --step) {
      time = times(random);
      seeks += fmt::format(" {:.3f}", time);
      played.Seek(time);
    }
    // A new copy has no past, so a single seek from its start gives the state that the time alone
    // decides.
    CutscenePlayer& fresh = MakeYard();
    fresh.Seek(time);
    // Stops at the first mismatch, since `played` would carry it into the sequences that follow.
    // The message lists only the seeks of this sequence; the time before them is the last of the
    // previous one.
    ASSERT_EQ(Difference(StateOf(played.GetGameObject()), StateOf(fresh.GetGameObject())), "")
        << "after" << seeks;
    // Removed at once, so that no more than two yards stand in the same place and later copies do
    // not meet the colliders of earlier ones.
    DestroyImmediate(&fresh.GetGameObject());
  }
  // After all the sequences, going back to 0 must restore the state noted before the first seek,
  // including parents, active flags and materials.
  played.Seek(0);
  EXPECT_EQ(Difference(StateOf(played.GetGameObject()), start), "");
}

}  // namespace
}  // namespace cutscene
