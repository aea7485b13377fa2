#include "cutscene/clips/NestedClips.h"

#include <cmath>

#include "base/Describe.h"
#include "cutscene/camera/CameraTrack.h"
#include "cutscene/core/CutscenePlayer.h"
#include "engine/scene/WorldState.h"

namespace cutscene {
namespace {

/// The players whose clips are seeking a nested cutscene right now, outermost first.
struct NestedSeeks {
  std::vector<const CutscenePlayer*> driving;
};

/// The pairs of cutscenes whose nesting has been refused, so that a cycle is told once, not by each member.
struct RefusedNestings {
  std::vector<std::pair<Ref<CutscenePlayer>, Ref<CutscenePlayer>>> pairs;

  /// False when the pair, in either order, was told before.
  bool Add(Ref<CutscenePlayer> a, Ref<CutscenePlayer> b) {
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

bool SubCutsceneClip::IsValid() const { return cutscene && !LeadsBackToOwner(); }

/// Walks the nested cutscenes of the nested cutscene, and theirs, each once.
bool SubCutsceneClip::LeadsBackToOwner() const {
  const Ref<ICutscene> owner = Cutscene();
  if (!owner) return false;
  const GameObject* ownerObject = &owner->Context();
  std::vector<const CutscenePlayer*> seen;
  std::vector<const CutscenePlayer*> waiting = {cutscene.Get()};
  while (!waiting.empty()) {
    const CutscenePlayer* player = waiting.back();
    waiting.pop_back();
    if (&player->GetGameObject() == ownerObject) return true;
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

Ref<GameObject> SubCutsceneClip::Actor() const {
  return IsValid() ? Ref<GameObject>(cutscene->GetGameObject()) : CutsceneClip::Actor();
}

float SubCutsceneClip::NestedLength() const { return IsValid() ? cutscene->Length() : 0; }

float SubCutsceneClip::NestedPlaybackSpeed() const { return IsValid() ? cutscene->PlaybackSpeed() : 0; }

void SubCutsceneClip::SeekNested(float time) {
  if (std::ranges::find(DrivingScope::Driving(), cutscene.Get()) != DrivingScope::Driving().end()) {
    Log::Warning("{}: {} is already seeking, so it ignores this seek", Name(), cutscene->Name());
    return;
  }
  const Ref<CutscenePlayer> owner = Cutscene()->Context().GetComponent<CutscenePlayer>();
  const DrivingScope scope(*owner);
  cutscene->Seek(time);
}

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
  nested -= std::floor(nested / nestedLength) * nestedLength;
  SeekNested(Mathf::Clamp(nested, 0.0f, nestedLength));
}

}  // namespace cutscene
