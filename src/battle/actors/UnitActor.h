#pragma once

#include <array>
#include <optional>

#include "battle/Battle.h"
#include "core/GameBehaviour.h"
#include "engine/skeleton/Animation.h"

namespace engine {
class SkeletonAnimation;
class TrackEntry;
}  // namespace engine

namespace game {

/// A unit on the screen. Its object is named for its model, `Unit_Bram`, and is a child of its cell. Its
/// topics each have a source file beside this one.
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
  /// The skill that is being used, by anyone; null for none.
  static Shared<BattleSkill> GetCurrentSkill();
  static Ref<FieldCellView> GetCellView(Cell cell);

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
  /// The events of an animation of the loaded skeleton, in order of time; null for an animation it lacks.
  const std::vector<AnimationEvent>* GetAnimationEvents(const std::string& animation) const;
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
  /// Whether the point of the screen lies on what a player sees as the unit: a piece of its figure, or the
  /// bars over its head. Never while the figure is hidden.
  bool CoversScreenPoint(const Camera& camera, Vector2 point) const;
  /// The control points of a missile's curve, which starts a little ahead of and above `from`.
  static std::array<Vector3, 4> ArcPoints(Vector3 from, Vector3 to, float bend, float lift);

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
  bool IsSkeletonObject(const GameObject& object) const;
  /// Keeps an asset cached for as long as this actor lives.
  void LoadOnce(const std::string& path);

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

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  /// The parts of the bar set of the unit's side.
  struct Bars {
    Ref<SpriteRenderer> frame;
    Ref<SpriteRenderer> icon;
    Ref<SpriteRenderer> digitOnes;
    Ref<SpriteRenderer> digitTens;
    /// Scaled along x; each has its sprite as a child.
    Ref<Transform> healthFill;
    Ref<Transform> shieldFill;
    Ref<Transform> healthLag;
  };
  struct FollowUp {
    std::string after;
    UnitAnimKind kind{};
  };
  /// An animation event's name, cut at its underscores: the command, then its parameters.
  using EventWords = std::vector<std::string>;

  /// The `userValue` of an effect that belongs to an idle pose, and is hidden with its skeleton.
  static constexpr int kPoseEffect = 1;

  // UnitActor.cpp
  void OnSkeletonLoaded(GameObject& loaded);
  void OnSkeletonReady();
  GameObject& SkeletonObject() const;
  bool IsOwnPhase() const;
  float ModelScale() const;

  // ActorAnimation.cpp
  /// Null without a skeleton.
  Shared<AnimationState> GetAnimationState() const;
  void PlayKind(UnitAnimKind kind, bool loop, UnitAnimKind followUp = {});
  void LoopUnlessPlaying(UnitAnimKind kind);
  void PlayThenIdle(const std::string& animation);
  void PlayFirstAnimation();
  void PlayFollowUp();
  void OnAnimationComplete(TrackEntry& entry);
  Routine DeferredSkin(std::string skinName);
  Routine DeathRoutine(Callback<> onDone, float seconds);
  Routine PartBarDisplay();
  Routine PartSequence(Callback<> onDone);
  Routine ShowPartBreaking(Shared<FieldObstacle> part);
  void ShowPartGuide(const GuideRow& guide, Callback<> onClosed);

  // ActorEvents.cpp
  void IndexAnimationEvents();
  void OnAnimationEvent(TrackEntry& entry, const AnimationEvent& event);
  void ShowPendingCaption();
  void SpawnEventEffect(const std::string& animation, const EventWords& words);
  void OnEventEffectCreated(EffectInstance& effect);
  void PrepareGhost(const std::string& key);
  void PlayGhost(int track, const std::string& animation, const std::string& key);
  Routine GhostHide(std::string key, float seconds);
  void RunFixedCommand(std::string_view command);
  void StandOnCellOf(UnitModel& other);
  void SetEffectLayersShown(bool shown);

  // ActorBars.cpp
  void BindBars();
  void SetBarOrders(int base, int extra = 0);
  float ShieldRatio() const;
  void ShowCountdown(int remaining);
  void ShowCharged(bool justNow);

  // ActorPlacement.cpp
  void MoveStep(CellPath path, Cell from);
  void Arrive(Cell cell);
  void OnCellChanged(const EventArgs& args);
  void SetBaseOrder(int order);
  void ApplyChildOrders();
  void SetChildOrder(Ref<GameObject> object, int offset) const;

  // ActorAttachments.cpp
  void LoadMarker();
  void OnMarkerLoaded(GameObject& marker);
  void CopyMarkerToParts();
  void DestroyMarkers();
  void PlayMarker(GameObject& marker);
  /// Null for a part without a bone.
  Ref<GameObject> MarkerOf(const FieldObstacle& part) const;
  GameObject& CopySkeleton(GameObject& parent, Color color) const;
  Shared<EffectInstance> SpawnOwnEffect(int rowId);
  void OnAssetLoaded(AssetRequest& request);

  // The prefab's children
  Ref<GameObject> spinIndicator;
  Ref<GameObject> skeletonParent;
  Ref<GameObject> ghostHolder;
  Ref<GameObject> baseHolder;
  Ref<GameObject> emblem;
  Ref<SpriteRenderer> readyMarker;
  Bars bars;

  // The skeleton
  std::string loadedSkeletonPath;
  bool ready = false;
  bool blinkPending = true;
  std::optional<Color> undimmedColor;
  FollowUp pendingFollowUp;
  /// By animation.
  OrderedMap<std::string, int> hitEventCounts;
  /// Every animation of the skeleton has a list here, empty when it has no events.
  OrderedMap<std::string, std::vector<AnimationEvent>> animationEvents;
  OrderedMap<std::string, std::vector<std::string>> eventAssets;

  // What it carries
  Ref<GameObject> targetMarker;
  /// Of the marker that was last loaded or shown.
  Shared<EffectRow> markerRow;
  /// By bone.
  OrderedMap<std::string, Ref<GameObject>> partMarkers;
  /// By the part's row.
  OrderedMap<int, Ref<GameObject>> partBars;
  OrderedMap<std::string, Ref<GameObject>> ghosts;
  Shared<EffectInstance> readyAura;
  Shared<EffectInstance> statusMark;
  OrderedMap<std::string, Shared<ContentTask>> loadedTasks;
};

}  // namespace game
