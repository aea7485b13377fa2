// What an actor plays, and the routines that wait for it.

#include "base/Text.h"
#include "battle/BattleSceneView.h"
#include "battle/GameplayModel.h"
#include "battle/actors/UnitActor.h"
#include "battle/controller/BattleController.h"
#include "battle/units/FieldObstacle.h"
#include "battle/units/UnitModel.h"
#include "core/ListText.h"
#include "core/ui/UiUtil.h"
#include "core/ui/UiUtilRows.h"
#include "core/ui/UiUtilSkeletons.h"
#include "data/ConfigTables.h"
#include "data/rows/Rows.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "model/PlayerDataCache.h"
#include "ui/framework/UIPanelManager.h"
#include "ui/screens/guide/GuidePagesPanel.h"

namespace game {
namespace {

using enum CharacterAnimationKind;

/// When a large unit has played this, the bars of its parts show for a moment.
constexpr char kPartDisplayAnimation[] = "showParts";
constexpr float kPartBarSeconds = 1.5f;

/// The `kind` of a guide that explains a broken part.
constexpr int kBrokenPartGuide = 3;
// Added to the seconds that FocusUnit returns, so the breaking motion starts a moment after the
// camera's move.
constexpr float kFocusSettleSeconds = 0.1f;
constexpr float kFocusReturnSeconds = 0.5f;

// Maps the variant number to the row's animation name. A number without a case gives an empty
// name, which PlayHurtVariant turns into the plain hurt animation.
std::string HurtAnimationOf(const CharacterAnimationRow& look, int variant) {
  switch (variant) {
    case 1: return look.hurtVariant1;
    case 2: return look.hurtVariant2;
    case 3: return look.hurtVariant3;
    case 12: return look.hurtVariant12;
    case 13: return look.hurtVariant13;
    case 23: return look.hurtVariant23;
    default: return {};
  }
}

// Returns the first guide in table order that is of the broken part kind, names this part's id in
// its text and has no entry for its flag in the player's counters. Null means there is nothing
// left to explain.
Shared<GuideRow> UnseenGuideTo(const BodyPartRow& part) {
  for (const auto& guide : ConfigTables::GetTable<GuideRow>()) {
    if (guide->kind == kBrokenPartGuide && ContainsText(guide->text, part.GetIdString()) &&
        !PlayerDataCache::Instance()->counters31.ContainsKey(guide->flagId)) {
      return guide;
    }
  }
  return nullptr;
}

}  // namespace

Shared<AnimationState> UnitActor::GetAnimationState() const { return skeleton ? skeleton->State() : nullptr; }

// Does nothing before the skeleton is there. A follow-up is remembered with the name of the
// animation it waits for, and OnAnimationComplete compares that name. A call without a follow-up
// leaves an earlier one waiting.
void UnitActor::PlayAnimation(int track, const std::string& animation, bool loop, UnitAnimKind followUp) {
  const Shared<AnimationState> state = GetAnimationState();
  if (!state) return;
  if (followUp != UnitAnimKind{}) pendingFollowUp = {animation, followUp};
  UiUtil::SetSpineAnimationLocalized(*state, track, animation, loop);
}

void UnitActor::PlayKind(UnitAnimKind kind, bool loop, UnitAnimKind followUp) {
  PlayAnimation(0, unit->GetLookText(kind), loop, followUp);
}

// Leaves a running loop alone, since setting it again would throw it back to its first frame. The
// comparison is by animation name, so two kinds that share one animation count as the same.
void UnitActor::LoopUnlessPlaying(UnitAnimKind kind) {
  if (GetAnimationState() && skeleton->AnimationName() != unit->GetLookText(kind)) PlayKind(kind, true);
}

// Stun wins over the stance. The ready stance needs both a begun first turn (clock at 1 or more)
// and the unit's own phase.
void UnitActor::PlayIdle() {
  if (unit->HasState(UnitState::Stunned)) return LoopUnlessPlaying(Stun);
  LoopUnlessPlaying(GameplayModel::Instance().clock >= 1 && IsOwnPhase() ? Stand : Idle);
}

// The stance that follows is chosen now, not when the animation ends.
void UnitActor::PlayThenIdle(const std::string& animation) {
  // By the clock's count, 0.5 is an enemy half before the first turn, so the ready stance is ruled
  // out there. The value is exact in a float, so comparing with == works.
  const bool isBeforeFirstTurn = GameplayModel::Instance().clock == 0.5f;
  PlayAnimation(0, animation, false, IsOwnPhase() && !isBeforeFirstTurn ? Stand : Idle);
}

// A pending animation goes before the entrance, and taking it out with exchange makes it play
// once. Without either, the actor goes straight to its idle loop.
void UnitActor::PlayFirstAnimation() {
  if (!unit->pendingAnimation.empty()) return PlayThenIdle(std::exchange(unit->pendingAnimation, {}));
  unit->look->entranceAnimation.empty() ? PlayIdle() : PlayThenIdle(unit->look->entranceAnimation);
}

void UnitActor::PlayWalk() { LoopUnlessPlaying(Run); }

void UnitActor::PlayHurt() { PlayKind(Hurt, false); }

void UnitActor::PlayHurtVariant(int variant) {
  const std::string animation = HurtAnimationOf(*unit->look, variant);
  animation.empty() ? PlayHurt() : PlayAnimation(0, animation, false);
}

float UnitActor::PlayKind6() {
  PlayKind(Victory, false, VictoryLoop);
  RefreshReadyMarker(false);
  return unit->GetNamedValueOfLookText(Victory);
}

void UnitActor::PlayKind7Loop() { PlayKind(Stun, true); }

void UnitActor::PlayKind11() {
  PlayKind(Defeat, false, DefeatLoop);
  RefreshReadyMarker(false);
}

// A stunned unit keeps its stun loop, and the 0 tells the caller that there is nothing to wait
// for.
float UnitActor::PlayKind12() {
  if (unit->HasState(UnitState::Stunned)) return 0;
  PlayKind(Ready, false);
  return unit->GetNamedValueOfLookText(Ready);
}

void UnitActor::PlayKind13() { PlayKind(Entrance, false, Idle); }

// The skeleton is swapped after the transformation has played on the old one, using the duration
// that IndexAnimationEvents stored under the animation's name. A look without such an animation
// swaps at once.
void UnitActor::PlayTransformation() {
  const std::string animation = unit->look->transformAnimation;
  if (animation.empty()) return ReloadSkeleton();
  PlayAnimation(0, animation, false, Stand);
  StartDelayed({this, &UnitActor::ReloadSkeleton}, unit->GetNamedValue(animation));
}

// The follow-up is cleared before it starts, so it runs once and a later animation of the same
// name does not trigger it again.
void UnitActor::PlayFollowUp() { PlayKind(std::exchange(pendingFollowUp, {}).kind, true); }

// The order of the tests matters. The part display comes first, because its follow-up must wait
// until PartBarDisplay has hidden the bars again. A loop also completes at the end of each round,
// so without a follow-up it is left running, while a single play falls back to idle.
void UnitActor::OnAnimationComplete(TrackEntry& entry) {
  const std::string& animation = entry.GetAnimation().name;
  if (animation == kPartDisplayAnimation) {
    StartTrackedCoroutine(PartBarDisplay());
  } else if (animation == pendingFollowUp.after) {
    PlayFollowUp();
  } else if (!entry.Loop()) {
    PlayIdle();
  }
}

void UnitActor::SetTimeScale(float scale) { skeleton->State()->SetTimeScale(scale); }

// For callers that can't know whether the skeleton is loaded; SetTimeScale itself needs one.
void UnitActor::TrySetTimeScale(float scale) {
  if (GetAnimationState()) SetTimeScale(scale);
}

// On a hidden actor the change is put off until it is shown, and the result then says that the
// routine was started, not that the skin exists. The routine runs on the host because it has to go
// on while this actor is hidden.
bool UnitActor::SetSkin(const std::string& skinName) {
  if (!IsShown()) return bool(StartTrackedCoroutine(DeferredSkin(skinName), /*runOnHost=*/true));
  return SpineSkinSwitcher::SetSkin(*skeleton->GetSkeleton(), skinName);
}

Routine UnitActor::DeferredSkin(std::string skinName) {
  while (!IsShown()) co_await NextFrame();
  // The actor is shown by now, so this call takes the direct path and does not start another wait.
  SetSkin(skinName);
}

// Death

void UnitActor::PlayDeath(Callback<> onDone) {
  unit->LeaveCell();
  ClearEffects();
  if (unit->character->unitKind == UnitKind::Playable && unit->skin && unit->skin->deathSoundId > 0) {
    PlaySound(unit->skin->deathSoundId);
  }
  PlayKind(Death, false);
  // On the host, since the battle waits for its end even if this actor is hidden meanwhile.
  StartTrackedCoroutine(DeathRoutine(std::move(onDone), unit->GetNamedValueOfLookText(Death)),
                        /*runOnHost=*/true);
}

Routine UnitActor::DeathRoutine(Callback<> onDone, float seconds) {
  // Selection and marked cells are dropped before the wait, so a dying unit does not stay selected
  // while its animation plays.
  if (Battle().selectedUnit == unit) Battle().EndSelection();
  unit->ClearMarkedCells();
  co_await WaitForSeconds(seconds);

  const Ref<BattleSceneView> scene = Root().GetUiRootHolder();
  // Takes the object out of its cell's hierarchy. Without a scene it is left with no parent.
  GetTransform().SetParent(scene ? &scene->GetTransform() : nullptr);
  GetGameObject().SetActive(false);
  // The callback runs before the event, so listeners to UnitDied see whatever it has already
  // changed.
  onDone();
  DispatchEvent(EventName::UnitDied, {unit});
  if (const Shared<AnimationState> state = GetAnimationState()) {
    // The actor stops listening to its skeleton, so a late event can't start idle or a command on
    // a dead unit.
    state->complete.Remove({this, &UnitActor::OnAnimationComplete});
    state->event.Remove({this, &UnitActor::OnAnimationEvent});
  }
}

// The parts of a large unit

Routine UnitActor::PartBarDisplay() {
  RefreshPartBars(true);
  co_await WaitForSeconds(kPartBarSeconds);
  RefreshPartBars(false);
  // OnAnimationComplete held this follow-up back while the bars were showing.
  if (pendingFollowUp.kind != UnitAnimKind{}) PlayFollowUp();
  DispatchEvent(EventName::BattleBannerEvent, {false});
}

void UnitActor::StartPartSequence(Callback<> onDone) {
  StartTrackedCoroutine(PartSequence(std::move(onDone)));
}

// Walks the broken parts one after another. A fresh break gets its camera scene, an older one just
// has its broken skin put back on. At the end onDone is handed to the guide if one opens, and is
// called directly if not.
Routine UnitActor::PartSequence(Callback<> onDone) {
  Shared<GuideRow> guide;
  for (const Shared<FieldObstacle>& part : unit->ListParts()) {
    if (!part->IsBroken()) continue;
    // The flag is the news of a break, while IsBroken is the lasting state. Clearing it here shows
    // each break once.
    if (std::exchange(part->broken, false)) {
      // The first guide found is kept, so several breaks at once open one guide at most.
      if (!guide) guide = UnseenGuideTo(*part->row);
      co_await ShowPartBreaking(part);
    } else if (!part->row->brokenSkin.empty()) {
      SetSkin(part->row->brokenSkin);
      SetAttachedEffectsActive(true);
    }
  }
  guide && !guide->panelText.empty() ? ShowPartGuide(*guide, onDone) : onDone();
}

Routine UnitActor::ShowPartBreaking(Shared<FieldObstacle> part) {
  const Ref<BattleSceneView> scene = Root().GetUiRootHolder();
  scene->HideSceneUi();
  const float focusSeconds = scene->FocusUnit(true, *part, *this);
  // ShowPendingCaption uses this up when a skin event comes, normally from the breaking motion
  // below.
  pendingCaption = part->row->boneName;
  // Read before the breaking motion replaces it, since it is queued again afterwards.
  std::string interrupted = skeleton->AnimationName();
  if (interrupted.empty()) interrupted = unit->GetLookText(Stand);
  co_await WaitForSeconds(focusSeconds + kFocusSettleSeconds);

  PlayAnimation(0, part->row->breakMotion, false);
  // Queued behind the breaking motion on the same track, so the actor returns to what it was
  // doing.
  UiUtil::AddSpineAnimationLocalized(*skeleton->State(), 0, interrupted, true);
  co_await WaitForSeconds(unit->GetNamedValue(part->row->breakMotion));

  scene->FocusUnit(false, *part, *this);
  if (scene->inCameraShot) scene->ReturnCameraHome(kFocusReturnSeconds);
  co_await WaitForSeconds(kFocusReturnSeconds);
  scene->ShowSceneUi();
}

void UnitActor::ShowPartGuide(const GuideRow& guide, Callback<> onClosed) {
  // The first item names the panel and the optional third is passed to it as an argument.
  const std::vector<std::string> link = Split(guide.panelText, ListText::ItemSeparator);
  // Both are captured by value, because the panel may open after this method has returned.
  const auto onOpened = [link, onClosed](UIPanel& pages) {
    if (link.size() > 2) pages.ApplyArgument(link[2]);
    // The cast is to a reference and throws for another type, so the guide's text must name a
    // GuidePagesPanel.
    dynamic_cast<GuidePagesPanel&>(pages).onClosed = onClosed;
  };
  UIPanelManager::OpenPanel(link[0], {this, onOpened});
  GameRoot::MarkNoticeRead(guide);
}

}  // namespace game
