#pragma once

#include <string_view>

#include "cutscene/core/Directable.h"
#include "cutscene/core/Section.h"
#include "cutscene/core/Snapshots.h"

namespace cutscene {

enum class ActorReferenceMode {
  /// The actor itself, which a rewind puts back as it was.
  UseOriginal,
  /// A copy, which lives only while the cutscene runs.
  UseInstance,
};
enum class InitialPlacementMode { KeepPose, UseInitialPose };

void Describe(TypeBuilder<ActorReferenceMode>& type);
void Describe(TypeBuilder<InitialPlacementMode>& type);

/// The top level of a cutscene: binds the tracks on the objects below it to one actor.
class CutsceneGroup : public DirectableBehaviour {
 public:
  /// Finds a section at time 0, which no list need hold.
  static constexpr char kIntroSectionName[] = "Intro";

  static void Describe(TypeBuilder<CutsceneGroup>& type);

  // How the actor is treated. A kind of group that has no such setting ignores a write.
  virtual void SetDirectableName(std::string /*value*/) {}
  virtual void SetActor(Ref<GameObject> /*value*/) {}
  virtual ActorReferenceMode GetActorReferenceMode() const { return ActorReferenceMode::UseOriginal; }
  virtual void SetActorReferenceMode(ActorReferenceMode /*value*/) {}
  virtual InitialPlacementMode GetInitialPlacementMode() const { return InitialPlacementMode::KeepPose; }
  virtual void SetInitialPlacementMode(InitialPlacementMode /*value*/) {}
  /// Relative to the cutscene's object.
  virtual Vector3 InitialLocalPosition() const { return {}; }
  virtual void SetInitialLocalPosition(Vector3 /*value*/) {}
  virtual Vector3 InitialLocalRotation() const { return {}; }
  virtual void SetInitialLocalRotation(Vector3 /*value*/) {}
  /// For the author's own use.
  virtual bool GroupOption() const { return false; }
  virtual void SetGroupOption(bool /*value*/) {}

  const std::vector<Ref<CutsceneTrack>>& Tracks() const { return tracks; }

  // Null when there is no such section. One at exactly `time` is neither after nor before it.
  /// Ignores letter case.
  Shared<Section> GetSectionByName(std::string_view name) const;
  Shared<Section> GetSectionByUid(std::string_view uid) const;
  Shared<Section> GetSectionAfter(float time) const;
  Shared<Section> GetSectionBefore(float time) const;

  Ref<ICutscene> Cutscene() const final { return cutscene; }
  Ref<IDirectable> Parent() const final { return nullptr; }
  std::vector<Ref<IDirectable>> Children() const final;
  bool IsActive() const final { return isActive; }
  void SetActive(bool value);
  bool IsCollapsed() const final { return isCollapsed; }
  void SetCollapsed(bool value) { isCollapsed = value; }
  bool IsLocked() const final { return isLocked; }
  void SetLocked(bool value) { isLocked = value; }
  float StartTime() const final { return 0; }
  float EndTime() const final { return cutscene->Length(); }

  void Validate(ICutscene& owner, Ref<IDirectable> parent) final;
  bool Initialize() final;
  void Enter() final;
  void Exit() final;
  void Update(float time, float previousTime) final;
  void ReverseEnter() final;
  void Reverse() final;

  /// Playback has run forward over a marker. A jump passes them silently.
  Event<Shared<Section>> SectionReached;
  /// In order of time once validated. The player heeds only those of the director group.
  std::vector<Shared<Section>> sections;

 protected:
  /// The copy while there is one, else `source`.
  Ref<GameObject> ResolveActor(Ref<GameObject> source) const {
    return actorInstance ? actorInstance : source;
  }

 private:
  bool UsesInstance() const { return GetActorReferenceMode() == ActorReferenceMode::UseInstance; }
  void StoreActorState();
  void RestoreActorState();
  void CreateActorInstance();
  void DestroyActorInstance();
  void ApplyInitialPlacement();

  std::vector<Ref<CutsceneTrack>> tracks;
  bool isCollapsed = false;
  bool isActive = true;
  bool isLocked = false;

  TransformSnapshot transformSnapshot;
  ObjectSnapshot stateSnapshot;
  Ref<GameObject> actorInstance;
  Ref<ICutscene> cutscene;
};

}  // namespace cutscene
