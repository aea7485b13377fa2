/*
 * Binds the tracks below a group to one actor, and prepares and cleans up that actor as playback
 * passes the group's ends. Running forward calls Enter and then Exit; running backward calls
 * ReverseEnter and then Reverse. In between, Update reports the sections that playback crosses.
 * Depending on the reference mode, the group either snapshots the original actor and restores it,
 * or works on a copy that it creates and destroys. Re-sampling skips all of this, so it neither
 * repeats snapshots nor reports sections.
 */
#include "cutscene/core/CutsceneGroup.h"

#include "base/Collections.h"
#include "base/Describe.h"
#include "base/Text.h"
#include "cutscene/core/CutsceneTrack.h"
#include "cutscene/core/DirectableExtensions.h"
#include "engine/application/Application.h"
#include "engine/assets/Instantiate.h"

namespace cutscene {

void Describe(TypeBuilder<ActorReferenceMode>& type) {
  type.Enumerator("UseOriginal", ActorReferenceMode::UseOriginal)
      .Enumerator("UseInstance", ActorReferenceMode::UseInstance);
}

void Describe(TypeBuilder<InitialPlacementMode>& type) {
  type.Enumerator("KeepPose", InitialPlacementMode::KeepPose)
      .Enumerator("UseInitialPose", InitialPlacementMode::UseInitialPose);
}

void CutsceneGroup::Describe(TypeBuilder<CutsceneGroup>& type) {
  type.Base<Behaviour>()
      .Field("tracks", &CutsceneGroup::tracks)
      .Field("sections", &CutsceneGroup::sections)
      .Field("isCollapsed", &CutsceneGroup::isCollapsed)
      .Field("isActive", &CutsceneGroup::isActive)
      .Field("isLocked", &CutsceneGroup::isLocked);
}

Shared<Section> CutsceneGroup::GetSectionByName(std::string_view name) const {
  // The intro is made anew for each call and wins over a listed section of the same name.
  if (EqualsIgnoreCase(name, kIntroSectionName)) return MakeShared<Section>(kIntroSectionName, 0.f);
  return FirstOrDefault(sections, [&](const auto& section) { return EqualsIgnoreCase(section->name, name); });
}

Shared<Section> CutsceneGroup::GetSectionByUid(std::string_view uid) const {
  return FirstOrDefault(sections, [&](const auto& section) { return section->uid == uid; });
}

Shared<Section> CutsceneGroup::GetSectionAfter(float time) const {
  // Relies on the order by time that Validate sets up. With sections at 2, 5 and 8, time 5 gives 8
  // here and 2 in GetSectionBefore.
  return FirstOrDefault(sections, [&](const auto& section) { return section->time > time; });
}

Shared<Section> CutsceneGroup::GetSectionBefore(float time) const {
  Shared<Section> before;
  for (const Shared<Section>& section : sections) {
    // No early exit: the last match in the sorted list is the nearest one.
    if (section->time < time) before = section;
  }
  return before;
}

std::vector<Ref<IDirectable>> CutsceneGroup::Children() const { return LivingDirectables(tracks); }

void CutsceneGroup::SetActive(bool value) {
  // Notifies only on a real change, and only once Validate has set the cutscene.
  if (std::exchange(isActive, value) != value && cutscene) cutscene->DirectablesChanged();
}

void CutsceneGroup::Validate(ICutscene& owner, Ref<IDirectable> /*parent*/) {
  cutscene = owner;
  const std::vector<Ref<CutsceneTrack>> found = GetComponentsInChildren<CutsceneTrack>(true);
  // Tracks already listed keep their order, and newly found ones are added to them.
  for (const Ref<CutsceneTrack>& track : found) AddUnique(tracks, track);
  // A null entry discards the list, and its order with it, in favour of the tracks as found.
  if (Contains(tracks, nullptr)) tracks = found;
  SortBy(sections, [](const Shared<Section>& section) { return section->time; });
}

bool CutsceneGroup::Initialize() {
  // A group without an actor reports failure and leaves its loop counts as they are.
  if (!Actor()) return false;
  for (const Shared<Section>& section : sections) section->ResetLoops();
  return true;
}

void CutsceneGroup::Enter() {
  if (cutscene->IsReSampling()) return;
  if (UsesInstance()) {
    CreateActorInstance();
  } else {
    StoreActorState();
  }
  // Comes after the state is stored, so that a reversal restores the pose from before this
  // placement.
  if (GetInitialPlacementMode() == InitialPlacementMode::UseInitialPose) ApplyInitialPlacement();
}

void CutsceneGroup::Exit() {
  // Outside play the copy outlives Exit and is destroyed in Reverse.
  if (Application::IsPlaying() && !cutscene->IsReSampling() && UsesInstance()) DestroyActorInstance();
}

void CutsceneGroup::ReverseEnter() {
  if (Application::IsPlaying() && !cutscene->IsReSampling() && UsesInstance()) CreateActorInstance();
}

void CutsceneGroup::Reverse() {
  if (cutscene->IsReSampling()) return;
  if (UsesInstance()) {
    DestroyActorInstance();
  } else {
    RestoreActorState();
  }
}

void CutsceneGroup::Update(float time, float previousTime) {
  if (cutscene->IsReSampling() || !SectionReached) return;
  // By index: a listener may change the list.
  for (size_t i = 0; i < sections.size(); ++i) {
    const Shared<Section> section = sections[i];
    // Loops of the section before are reset only once both times lie past this marker. In the
    // frame that crosses it they are kept, so a jump back from the marker does not lose its count.
    if (i > 0 && time > section->time && previousTime > section->time) sections[i - 1]->ResetLoops();
    // With a marker at 5, a step from 4.98 to 5.01 reports it and the next step from 5.01 does
    // not. Running backward never meets both conditions.
    if (time >= section->time && previousTime < section->time &&
        DirectableExtensions::CanFireEvents(*this, time, previousTime, false)) {
      SectionReached(section);
    }
  }
}

void CutsceneGroup::StoreActorState() {
  stateSnapshot = ObjectSnapshot(Actor());
  transformSnapshot = TransformSnapshot(Actor(), TransformSnapshotMode::All);
}

void CutsceneGroup::RestoreActorState() {
  stateSnapshot.Restore();
  transformSnapshot.Restore();
}

void CutsceneGroup::CreateActorInstance() {
  const GameObject& source = *Actor();
  const Ref<Transform> parent = source.GetTransform().Parent();
  actorInstance = Instantiate(source, parent);
  // Only a root object can be kept across scene loads; a copy with a parent shares the parent's
  // fate.
  if (!parent && cutscene->Context().IsPersistent()) DontDestroyOnLoad(*actorInstance);
  // A copy of an inactive source would start out inactive.
  actorInstance->SetActive(true);
}

// The reference is cleared before the object is destroyed, so that ResolveActor falls back to the
// source.
void CutsceneGroup::DestroyActorInstance() { DestroyImmediate(std::exchange(actorInstance, nullptr)); }

void CutsceneGroup::ApplyInitialPlacement() {
  constexpr TransformSpace kSpace = TransformSpace::CutsceneSpace;
  Transform& actor = Actor()->GetTransform();
  actor.SetPosition(DirectableExtensions::TransformPointFromSpace(*this, kSpace, InitialLocalPosition()));
  actor.SetRotation(DirectableExtensions::TransformRotationFromSpace(*this, kSpace, InitialLocalRotation()));
}

}  // namespace cutscene
