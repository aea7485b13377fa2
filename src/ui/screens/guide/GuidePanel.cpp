// The chain of steps, and the companion. GuidePanelTargets.cpp points at things.

#include "ui/screens/guide/GuidePanel.h"

#include <cmath>

#include "base/Parse.h"
#include "base/Text.h"
#include "core/FunctionNavigator.h"
#include "core/ListText.h"
#include "core/MessageName.h"
#include "core/ObjectNames.h"
#include "core/UiState.h"
#include "core/ui/UiUtil.h"
#include "data/ConfigTables.h"
#include "data/rows/StoryRows.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Random.h"
#include "services/AudioManager.h"
#include "ui/screens/guide/GuidePointer.h"
#include "ui/screens/guide/GuideTriggerService.h"
#include "views/GuidePanelPrefabView.h"

namespace game {
namespace {

constexpr char kCharacterPrefab[] = "GuideCompanion";
constexpr char kFirstIdleAnimation[] = "idle";
constexpr char kSecondIdleAnimation[] = "stand";
constexpr int kContinueText = 80000030;
constexpr float kContinueTextSeconds = 3;
/// The typed line then stays whole for longer than it took to type, so that it can be read.
constexpr float kContinueHoldSeconds = 4;
/// A step takes no click before the player has had the time to see it.
constexpr float kSettleSeconds = 0.3f;

void StopSoundOf(const Shared<GuideRow>& step) {
  if (step && step->soundId > 0) GameRoot::Instance().GetAudioManager()->StopSound(step->soundId);
}

void RecordCompletion(const GuideRow& step) {
  if (step.recordCompletion == 1) GameRoot::MarkNoticeRead(step);
}

/// Evenly up to the whole text in the typing time, then the whole text to the end of the pass.
AnimationCurve TypeThenHold() {
  // With 3 seconds of typing and 4 of holding, `typed` is 3/7, about 0.43 of the pass, and the
  // slope is 7/3. The curve therefore reaches 1 after 3 seconds and stays flat for the other 4.
  const float typed = kContinueTextSeconds / (kContinueTextSeconds + kContinueHoldSeconds);
  const float slope = 1 / typed;
  AnimationCurve curve;
  curve.keys = {{0, 0, slope, slope}, {typed, 1, slope, 0}, {1, 1, 0, 0}};
  return curve;
}

}  // namespace

void GuidePanel::Describe(TypeBuilder<GuidePanel>& type) { type.Base<UIPanelBase>(); }

Shared<GuideRow> GuidePanel::GetCurrentStep() { return GetUiState().pendingRow; }

std::vector<std::string> GuidePanel::PreloadAssetPaths() { return {GuidePointer::kPrefab, kCharacterPrefab}; }

void GuidePanel::AddListeners() {
  AddEventListener(EventName::OpenNoticeEntry, {this, &GuidePanel::OnGuideStart});
  AddEventListener(EventName::GuidePointerDoneEvent, {this, &GuidePanel::OnPointerDone});
  AddEventListener(EventName::GuidePointerLostEvent, {this, &GuidePanel::OnPointerLost});
  AddEventListener(EventName::GuideWaitSignalEvent, {this, &GuidePanel::OnWaitSignal});
}

void GuidePanel::OnShowBegin() {
  UIPanelBase::OnShowBegin();
  // A step may already be pending when the panel is shown, and is then taken up again. Otherwise
  // the view is cleared.
  if (GetCurrentStep()) {
    ShowStep(/*force=*/false);
  } else {
    Reset();
  }
}

void GuidePanel::OnActivated() {
  UIPanelBase::OnActivated();
  // The flag blocks Escape, which an empty guide must not.
  isVisible = stepShown;
}

// The chain of steps

void GuidePanel::OnGuideStart(const EventArgs& args) {
  // `ShowStep` reads the row back from the `UiState`, so the id has to be stored first.
  GetUiState().SetPendingId(args.Get<Shared<GuideRow>>(0)->id);
  ShowStep(/*force=*/false);
}

void GuidePanel::ShowStep(bool force) {
  const Shared<GuideRow> step = GetCurrentStep();
  // The step stays pending and nothing is shown until `OnWaitSignal` gets the same `waitId` and
  // calls again with `force`.
  if (step->waitId > 0 && !force) return;

  // A step without a target has nothing the player could click, so it counts as done at once and
  // ends the chain. Its link is still followed below, because the local `step` keeps the row after
  // `EndGuide` has cleared the pending id.
  if (step->text.empty()) {
    RecordCompletion(*step);
    EndGuide();
  } else if (step->kind == GuideKind::Battlefield) {
    // The matching `UiShownEvent` comes from `ShowRoutine` after the settling time, or from
    // `Reset` if the step is dropped.
    DispatchEvent(EventName::UiHiddenEvent);
    ShowBattleStep(step);
  } else {
    ShowControlStep(step);
  }
  if (!step->panelText.empty()) Root().GetFunctionNavigator().FollowLink(step->panelText);
}

// Both kinds of step end up here once their target is known. The view and the flags are set first;
// the sound and `UiShownEvent` follow after the settling time.
Routine GuidePanel::ShowRoutine(Shared<GuideRow> step) {
  View().Content()->SetActive(true);
  View().Mask()->SetActive(step->kind != GuideKind::Pointer);
  if (View().Mask()->IsActive())
    View().Mask()->GetGameObject()->SendMessage(MessageName::GuideMaskRefreshMessage);
  ShowDialogue(*step);
  // `ShowControlStep` returns early while this equals the target panel. Clearing it marks the
  // search as over, so that a later step on the same panel can start its own.
  highlightedRoot = nullptr;
  isVisible = stepShown = true;

  co_await WaitForSeconds(kSettleSeconds);
  if (step->soundId > 0) PlaySound(step->soundId);
  DispatchEvent(EventName::UiShownEvent);
}

void GuidePanel::OnPointerDone(const EventArgs& args) {
  const Shared<GuideRow> step = GetCurrentStep();
  StopSoundOf(step);
  // A pointer left over from another step reports a different id, and must not move the chain on.
  if (!step || step->id != args.Get<int>(0)) return;

  if (step->progressStepId > 0) DispatchEvent(EventName::ProgressStepEvent, {step->progressStepId});
  RecordCompletion(*step);
  if (step->nextStepId <= 0) return EndGuide();
  // The old step is hidden before the next one is set. If the next has a `waitId`, `ShowStep`
  // returns at once and the guide stays hidden until the signal.
  Reset();
  GetUiState().SetPendingId(step->nextStepId);
  ShowStep(/*force=*/false);
}

void GuidePanel::OnPointerLost(const EventArgs& args) {
  const Shared<GuideRow> current = GetCurrentStep();
  StopSoundOf(current);
  // The lost pointer need not belong to the current step. A hint is recorded either way, but the
  // chain ends only if the current step has lost its control.
  const auto lost = ConfigTables::GetRow<GuideRow>(args.Get<int>(0));
  // A mere hint has done its work when the player goes elsewhere.
  if (lost && lost->kind == GuideKind::Pointer) RecordCompletion(*lost);
  if (lost && lost == current) EndGuide();
}

void GuidePanel::OnWaitSignal(const EventArgs& args) {
  const Shared<GuideRow> step = GetCurrentStep();
  if (step && step->waitId > 0 && step->waitId == args.Get<int>(0)) ShowStep(/*force=*/true);
}

// Unlike `Reset` alone, this also drops the pending step, so showing the panel again does not
// bring it back.
void GuidePanel::EndGuide() {
  Reset();
  GetUiState().SetPendingId(0);
}

// Hides the guide and undoes what a step has changed, but leaves the pending id in place. A step
// whose panel is closed or whose control is inactive can therefore be shown later.
void GuidePanel::Reset() {
  RestoreScrolling();
  StopGesture();
  highlightedRoot = nullptr;
  View().Content()->SetActive(false);
  isVisible = stepShown = false;
  DispatchEvent(EventName::UiShownEvent);
}

// The companion

void GuidePanel::CreateCharacter() {
  character = InstantiateUnder(kCharacterPrefab, View().CharacterAnchor()->GetTransform());
  UiUtil::SetLayerRecursive(*character, LayerName::Ui);
  // If the companion is still inactive here, `PlaceDialogueAtAnchor` starts its animation when it
  // switches the group on.
  if (character->ActiveInHierarchy()) PlayIdleAnimation();
}

void GuidePanel::PlayIdleAnimation() {
  PlayGraphicAnimation(character, 0, Random::Value() < 0.5f ? kFirstIdleAnimation : kSecondIdleAnimation,
                       /*loop=*/true);
}

void GuidePanel::ShowDialogue(const GuideRow& step) {
  const std::string& position = step.dialoguePosition;
  View().Dialogue()->SetActive(!position.empty());
  if (position.empty()) return;

  // The position is either a vector, which puts the box there without the companion, or the number
  // of an anchor.
  if (ContainsText(position, ListText::NoticeSeparator)) {
    PlaceDialogueFreely(ParseVector(position));
  } else {
    PlaceDialogueAtAnchor(ParseInt(position));
  }
  View().Dialogue()->GetTransform()->SetAsLastSibling();
  // The line before may still be typing, and two tweens would write to the same text.
  textTween.Kill();
  textTween = UiUtil::AnimateText(View().Line()->GetText(), step.GetDescText());
}

void GuidePanel::PlaceDialogueFreely(Vector3 position) {
  View().CharacterGroup()->SetActive(false);
  View().Tail()->SetActive(false);
  const Ref<Transform> box = View().Dialogue()->GetTransform();
  // The box may still hang under an anchor of an earlier step. The parent has to change first,
  // since the scale and position set next are relative to it.
  box->SetParent(View().Content()->GetTransform());
  box->SetLocalScale(Vector3::One());
  box->SetLocalPosition(position);
}

void GuidePanel::PlaceDialogueAtAnchor(int anchor) {
  View().CharacterGroup()->SetActive(true);
  View().Tail()->SetActive(true);
  if (character) PlayIdleAnimation();
  MoveUnder(View().Dialogue()->GetGameObject(),
            View().GetNode(Format("DialogueAnchor{0}", anchor))->GetGameObject());
  MoveUnder(View().Tail()->GetGameObject(), View().GetNode(Format("TailAnchor{0}", anchor))->GetGameObject());

  // At an even anchor the box faces the other way, and so does the companion.
  const float facing = anchor % 2 == 0 ? -1 : 1;
  View().DialogueBackground()->GetTransform()->SetLocalScale({facing, 1, 1});
  const Ref<Transform> seat = View().CharacterAnchor()->GetTransform();
  // Taking the absolute value makes this repeatable: a seat at x = 120 goes to -120 at anchor 2,
  // stays there at anchor 4 and returns to 120 at anchor 1. Without it, two even anchors in a row
  // would swap the side back.
  seat->SetLocalPosition({facing * std::abs(seat->LocalPosition().x), seat->LocalPosition().y, 0});
  seat->SetLocalScale({-facing, 1, 1});

  // The text loops for good, so a pass that is running is left alone rather than begun again at
  // each step.
  if (continueTween.IsPlaying()) return;
  continueTween = UiUtil::AnimateText(View().ContinueText()->GetText(), GameRoot::GetText(kContinueText),
                                      kContinueTextSeconds + kContinueHoldSeconds)
                      .SetEase(TypeThenHold())
                      .SetLoops(Tween::kForever);
}

}  // namespace game
