#pragma once

#include <array>

#include "battle/Battle.h"
#include "core/GameBehaviour.h"

namespace engine {
class SkeletonAnimation;
}

namespace game {

/// A unit on the screen. Its topics each have a source file beside this one.
class UnitActor : public GameBehaviour {
 public:
  static void Describe(TypeBuilder<UnitActor>& type);

  /// Loads the skeleton of the unit's present shape, if that is not the one shown.
  void ReloadSkeleton();
  bool IsShown() const;
  /// Its skeleton or its base has not loaded.
  bool IsGone() const;
  int GetSide() const;
  void Close() override;

  // Animation. Those that answer give the animation's length in seconds.

  /// `followUp` is looped once the animation is over.
  void PlayAnimation(int track, const std::string& animation, bool loop, UnitAnimKind followUp = {});
  void PlayIdle();
  void PlayWalk();
  void PlayHurt();
  void PlayHurtVariant(int variant);
  /// Victory.
  float PlayKind6();
  /// Stunned.
  void PlayKind7Loop();
  /// Defeat.
  void PlayKind11();
  /// Ready, at the start of a phase and the end of a walk.
  float PlayKind12();
  /// Entrance.
  void PlayKind13();
  void PlayTransformation();
  void PlayDeath(Callback<> onDone);
  /// Shows the parts that have just broken.
  void StartPartSequence(Callback<> onDone);
  std::vector<std::string> GetAnimationAssets(const std::string& animation) const;
  int GetHitEventCount(const std::string& animation) const;
  void SetTimeScale(float scale);
  void TrySetTimeScale(float scale);
  bool SetSkin(const std::string& skinName);

  // Colour

  void RefreshReadyMarker(bool show);
  void SetTint(float red, float green, float blue);
  void SetAlpha(float alpha);
  void SetDimmed(bool dimmed);
  void SetDescendantsLayer(bool visible);

  // Bars

  void UpdateHealthBar(bool animate);
  void UpdateShieldBar(bool animate);
  void UpdateShieldEffect();
  void UpdateCountdown();
  void RefreshPartBars(bool show);
  void ShowPartBar(FieldObstacle& part);
  void UpdatePartBar(FieldObstacle& part);
  void ShowStatusMark();
  void HideStatusMark();

  // Place and drawing order

  void ApplyFacing();
  void ReturnToCell(bool animate, float seconds = 0);
  void MoveAlong(CellPath path, Cell from);
  void ParkOffField();
  void WalkIn(float delay);
  void SpinHalf();
  void SpinHalfBack();
  void StopSpin();
  int GetBaseOrder() const;
  void ApplyGridOrder();
  void ApplyRowFrontOrder();
  void ApplyTopOrder();
  /// For dragging: the bars come along.
  void BringToFront();
  std::array<Vector3, 4> ArcPoints(Vector3 from, Vector3 to, float bend, float lift) const;

  // Markers and attachments

  void ShowTargetMarker(int kind, Cell cell, int selector);
  void HideMarkers();
  bool HasBone(const std::string& bone) const;
  void AttachToBone(GameObject& object, const std::string& bone);
  Transform& GetAttachTransform(const FieldObstacle& part) const;
  void SpawnAfterImage(const std::string& animation, const std::string& hexColour);
  void SetAttachedEffectsActive(bool active);
  void ClearEffects();
  void ClearAttachments();

  /// Set by whoever adds the component, before its first frame.
  Ref<UnitModel> unit;
  Ref<SkeletonAnimation> skeleton;
  Ref<GameObject> effectHolder;
  std::vector<Shared<EffectInstance>> attachedEffects;
  /// The skills that want after-images of it.
  OrderedSet<int> afterImageKeys;
  std::string pendingCaption;
  /// 1 once it has moved in this phase.
  int arrivalState = 0;
  bool baseLoaded = false;
  float shownHealthRatio = 1;
  float shownShieldRatio = 1;
};

}  // namespace game
