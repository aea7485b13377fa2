/*
 * Drives other cutscenes by seeking them from a clip's own time. One kind seeks a player already
 * present, looping it and switching its camera track off between entering and leaving. The other
 * loads a scene additively, waits until it is there, shifts its roots once and then seeks the
 * players found on them. Cycles are stopped twice: a walk over the nested clips makes such a clip
 * invalid, and a list of the players now driving a seek, kept in the world's state, drops a seek
 * that comes back round.
 */
#include "cutscene/clips/NestedClips.h"

#include <cmath>

#include "base/Describe.h"
#include "base/Text.h"
#include "cutscene/camera/CameraTrack.h"
#include "cutscene/camera/IShotCamera.h"
#include "cutscene/core/CutscenePlayer.h"
#include "engine/application/Application.h"
#include "engine/scene/WorldState.h"

namespace cutscene {
namespace {

/// The players whose clips are seeking a nested cutscene right now, outermost first.
struct NestedSeeks {
  // Holds raw pointers, which is enough because an entry lasts no longer than the seek made under
  // its DrivingScope.
  std::vector<const CutscenePlayer*> driving;
};

/// The pairs of cutscenes whose nesting has been refused, so that a cycle is told once, not by each member.
struct RefusedNestings {
  std::vector<std::pair<Ref<CutscenePlayer>, Ref<CutscenePlayer>>> pairs;

  /// False when the pair, in either order, was told before.
  bool Add(Ref<CutscenePlayer> a, Ref<CutscenePlayer> b) {
    // Order is ignored: once (A, B) is stored, (B, A) counts as the same pair.
    const auto same = [&](const auto& pair) {
      return (pair.first == a && pair.second == b) || (pair.first == b && pair.second == a);
    };
    if (std::ranges::any_of(pairs, same)) return false;
    pairs.emplace_back(a, b);
    return true;
  }
};

/// Takes its player off the list however the seek ends.
class DrivingScope {
 public:
  // The destructor removes the last entry, whichever it is, so scopes must end in the reverse
  // order of their making, as local variables do. A copy would remove an entry it had not added,
  // hence no copying.
  explicit DrivingScope(const CutscenePlayer& player) { Driving().push_back(&player); }
  DrivingScope(const DrivingScope&) = delete;
  DrivingScope& operator=(const DrivingScope&) = delete;
  ~DrivingScope() { Driving().pop_back(); }

  static std::vector<const CutscenePlayer*>& Driving() { return WorldState<NestedSeeks>().driving; }
};

}  // namespace

void SubCutsceneClip::Describe(TypeBuilder<SubCutsceneClip>& type) {
  type.Base<CutsceneClip>()
      .Field("length", &SubCutsceneClip::length)
      .Field("cutscene", &SubCutsceneClip::cutscene)
      .Field("delay", &SubCutsceneClip::delay)
      .Property("nestedLength", &SubCutsceneClip::NestedLength)
      .Property("nestedPlaybackSpeed", &SubCutsceneClip::NestedPlaybackSpeed);
}

// The null test comes first because the walk dereferences `cutscene`. The result is worked out
// anew on each call, so it follows changes in the nesting.
bool SubCutsceneClip::IsValid() const { return cutscene && !LeadsBackToOwner(); }

/// Walks the nested cutscenes of the nested cutscene, and theirs, each once.
bool SubCutsceneClip::LeadsBackToOwner() const {
  const Ref<ICutscene> owner = Cutscene();
  if (!owner) return false;
  const GameObject* ownerObject = &owner->Context();
  std::vector<const CutscenePlayer*> seen;
  // A stack of players still to look into. If A nests B, B nests C and C nests A, the walk from
  // A's clip takes B, then C, then A, and gives true.
  std::vector<const CutscenePlayer*> waiting = {cutscene.Get()};
  while (!waiting.empty()) {
    const CutscenePlayer* player = waiting.back();
    waiting.pop_back();
    if (&player->GetGameObject() == ownerObject) return true;
    // Stops a loop that does not include the owner. If B and C nest each other, the walk from A
    // would otherwise go round for ever; here it ends with false.
    if (std::ranges::find(seen, player) != seen.end()) continue;
    seen.push_back(player);
    for (const Ref<SubCutsceneClip>& clip :
         player->GetGameObject().GetComponentsInChildren<SubCutsceneClip>()) {
      if (clip->cutscene) waiting.push_back(clip->cutscene.Get());
    }
  }
  return false;
}

void SubCutsceneClip::OnAfterValidate() {
  if (!cutscene || !LeadsBackToOwner()) return;
  // Cutscene() is not null here, as LeadsBackToOwner() gives false without an owner.
  const Ref<CutscenePlayer> owner = Cutscene()->Context().GetComponent<CutscenePlayer>();
  if (WorldState<RefusedNestings>().Add(owner, cutscene)) {
    Log::Warning("{}: the cutscene {} leads back to this one, so it is not nested", Name(), cutscene->Name());
  }
}

std::string SubCutsceneClip::Info() const {
  if (!cutscene) return "No cutscene";
  if (LeadsBackToOwner()) return "A cutscene cannot play itself";
  return "Plays " + cutscene->Name();
}

// An invalid clip falls back to the base class's actor, so a refused nested cutscene is not handed
// out as one.
Ref<GameObject> SubCutsceneClip::Actor() const {
  return IsValid() ? Ref<GameObject>(cutscene->GetGameObject()) : CutsceneClip::Actor();
}

float SubCutsceneClip::NestedLength() const { return IsValid() ? cutscene->Length() : 0; }

float SubCutsceneClip::NestedPlaybackSpeed() const { return IsValid() ? cutscene->PlaybackSpeed() : 0; }

void SubCutsceneClip::SeekNested(float time) {
  // The list holds the players that drive, not the one being sought. When A seeks B and a clip in
  // B tries to seek A, A is on the list and the seek is dropped, which ends the recursion.
  if (std::ranges::find(DrivingScope::Driving(), cutscene.Get()) != DrivingScope::Driving().end()) {
    Log::Warning("{}: {} is already seeking, so it ignores this seek", Name(), cutscene->Name());
    return;
  }
  const Ref<CutscenePlayer> owner = Cutscene()->Context().GetComponent<CutscenePlayer>();
  // Must stand before the seek and outlive it, so that clips run by the nested cutscene find this
  // owner on the list. The owner's object needs a CutscenePlayer, since the pointer is
  // dereferenced.
  const DrivingScope scope(*owner);
  cutscene->Seek(time);
}

// Pairs with RestoreCamera(): both ways in call this and both ways out call the other. Calling it
// twice in a row would record the track as inactive and lose its real state.
void SubCutsceneClip::SilenceCamera() {
  if (const Ref<CameraTrack> camera = cutscene->GetCameraTrack()) {
    cameraTrackWasActive = camera->ActiveSelf();
    camera->SetActive(false);
  }
}

void SubCutsceneClip::RestoreCamera() {
  if (const Ref<CameraTrack> camera = cutscene->GetCameraTrack()) camera->SetActive(cameraTrackWasActive);
}

void SubCutsceneClip::OnEnter() {
  SeekNested(0);
  SilenceCamera();
}

// Entered from its end, the clip first brings the nested cutscene to its own end, so that the
// updates that follow run back from there.
void SubCutsceneClip::OnReverseEnter() {
  SeekNested(cutscene->Length());
  SilenceCamera();
}

void SubCutsceneClip::OnExit() {
  RestoreCamera();
  SeekNested(cutscene->Length());
}

void SubCutsceneClip::OnReverse() {
  RestoreCamera();
  SeekNested(0);
}

/// Times before the delay wrap too, so the nested cutscene is never left out of step.
void SubCutsceneClip::OnUpdate(float time) {
  const float nestedLength = cutscene->Length();
  float nested = (time - delay) * cutscene->PlaybackSpeed();
  // Takes the remainder by floor, so negative times wrap upwards. With delay 1, speed 1 and nested
  // length 4, time 6 gives 5 and then 1, while time 0.5 gives -0.5 and then 3.5.
  nested -= std::floor(nested / nestedLength) * nestedLength;
  // Rounding can leave the remainder a hair outside the range, which the clamp takes back.
  SeekNested(Mathf::Clamp(nested, 0.0f, nestedLength));
}

void SubSceneClip::Describe(TypeBuilder<SubSceneClip>& type) {
  type.Base<CutsceneClip>()
      .Field("length", &SubSceneClip::length)
      .Field("scenePath", &SubSceneClip::scenePath)
      .Field("position", &SubSceneClip::position)
      .Field("eulerAngles", &SubSceneClip::eulerAngles)
      .Field("space", &SubSceneClip::space)
      .Field("playCutscenes", &SubSceneClip::playCutscenes)
      .Field("timeOffset", &SubSceneClip::timeOffset);
}

void SubSceneClip::OnEnter() {
  // Decided once on entering, so that a length edited during the clip does not change whether
  // leaving it unloads the scene.
  isTemporary = Length() > 0;
  Load();
}

void SubSceneClip::OnReverseEnter() {
  // Leaving forward unloaded a temporary scene, so it has to be loaded again. One loaded for good
  // is still there, and a second load would double it.
  if (isTemporary) Load();
}

void SubSceneClip::OnUpdate(float time) {
  // Load() merely asks for the scene, so its roots are set up by the first update that finds it
  // loaded. Clearing `isLoading` makes this happen once; a second pass would add the offset again.
  if (Application::IsPlaying() && isLoading && scene.IsLoaded()) {
    isLoading = false;
    SetUpRoots();
  }
  // `cutscenes` stays unset until the roots are set up, so updates before that drive nothing.
  // Afterwards a clip time of 2 with a `timeOffset` of 0.5 seeks the players to 1.5.
  if (!isTemporary || !playCutscenes || !cutscenes) return;
  for (const Ref<CutscenePlayer>& player : *cutscenes) {
    if (player) player->Seek(time - timeOffset);
  }
}

void SubSceneClip::OnExit() {
  if (!isTemporary) return;
  // The players belong to the loaded scene, so they are skipped to their end before it is
  // unloaded. OnReverse() rewinds them instead.
  StopCutscenes(true);
  Unload();
}

void SubSceneClip::OnReverse() {
  StopCutscenes(false);
  Unload();
}

void SubSceneClip::Load() {
  // A seek that jumps over the whole clip loads nothing.
  if (scenePath.empty() || !IsCurrentTimeWithin()) return;
  // LoadScene() is given the bare name, so `Scenes/Cave.scene.json` becomes `Cave`; PathOf() turns
  // it back into a path for the search below.
  const std::string name =
      Replace(Replace(scenePath, SceneManager::kScenesFolder, ""), SceneManager::kSceneExtension, "");
  isLoading = true;
  SceneManager::LoadScene(name, LoadSceneMode::Additive);
  // The newest of that path is the one just asked for; an unknown one is refused at once and logged.
  scene = {};
  for (int index = SceneManager::SceneCount() - 1; index >= 0; --index) {
    const Scene candidate = SceneManager::GetSceneAt(index);
    if (candidate.path == SceneManager::PathOf(name)) {
      scene = candidate;
      break;
    }
  }
}

void SubSceneClip::Unload() {
  if (scenePath.empty()) return;
  // A scene that was never found is not there to unload.
  if (scene.IsValid()) SceneManager::UnloadSceneAsync(scene);
  // Drops a set-up still waiting, so that a later update does not move the roots of a scene on its
  // way out.
  isLoading = false;
}

void SubSceneClip::SetUpRoots() {
  // Made before the early return, so the list is set, though empty, even when the scene cannot be
  // used.
  cutscenes.emplace();
  if (!scene.IsLoaded() || !scene.IsValid()) return;
  const Vector3 offset = TransformPointFromSpace(position, space);
  const Quaternion turn = TransformRotationFromSpace(eulerAngles, space);
  for (const Ref<GameObject>& root : scene.GetRootGameObjects()) {
    Transform& transform = root->GetTransform();
    // The offset is added to the place the root already has: a root at (1, 0, 0) with an offset of
    // (10, 0, 0) ends at (11, 0, 0), so the roots keep their distances from one another.
    transform.SetPosition(transform.Position() + offset);
    transform.SetRotation(transform.Rotation() * turn);
    // The outer cutscene keeps the camera.
    if (const Ref<IShotCamera> shot = root->GetComponent<IShotCamera>()) {
      shot->GetGameObject().SetActive(false);
    } else if (const Ref<CutscenePlayer> player = root->GetComponent<CutscenePlayer>()) {
      cutscenes->push_back(player);
    }
  }
}

void SubSceneClip::StopCutscenes(bool skip) {
  if (cutscenes) {
    for (const Ref<CutscenePlayer>& player : *cutscenes) {
      if (!player) continue;
      skip ? player->Skip() : player->Rewind();
    }
  }
  cutscenes.reset();
}

}  // namespace cutscene
