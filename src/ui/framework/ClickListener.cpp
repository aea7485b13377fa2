/*
 * Gives a UI object click, long-press and drag callbacks, a scale effect while pressed and an
 * optional unlock rule. Pointer down stores the position and time that the up, drag and click
 * handlers measure against, so it has to come first. An unlock rule is read once from a config
 * row; RefreshUnlock then derives visibility, interactability and greying from it and registers
 * the listener with the root until Close.
 */
#include "ui/framework/ClickListener.h"

#include "base/Collections.h"
#include "base/Describe.h"
#include "battle/GameplayModel.h"
#include "core/ConstantId.h"
#include "core/MessageName.h"
#include "core/UiState.h"
#include "core/ui/DimState.h"
#include "core/ui/UiUtil.h"
#include "data/ConfigTables.h"
#include "data/TextListParser.h"
#include "data/rows/StageRows.h"
#include "data/rows/SystemRows.h"
#include "engine/input/Input.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Image.h"
#include "model/PlayerDataCache.h"

namespace game {
namespace {

constexpr float kPressedScale = 1.05f;
constexpr float kScaleSeconds = 0.05f;

// Requirements that are neither a level nor a stage.
constexpr int kFree = 0;
constexpr int kLocked = -1;
constexpr int kHidden = -2;
constexpr int kUnlockRuleParts = 3;

struct ClickSettings {
  bool soundOn = true;
};

void PlayIfHeard(int soundConstantId) {
  if (ClickListener::ClickSoundOn()) GameBehaviour::PlaySoundByConstant(soundConstantId);
}

}  // namespace

void ClickListener::Describe(TypeBuilder<ClickListener>& type) { type.Base<GameBehaviour>(); }

bool& ClickListener::ClickSoundOn() { return WorldState<ClickSettings>().soundOn; }

ClickListener& ClickListener::GetOrAdd(GameObject& target, bool scaleOnPress) {
  ClickListener& listener = target.GetOrAddComponent<ClickListener>();
  listener.scaleOnPress = scaleOnPress;
  // An image that is no raycast target would not receive pointer events.
  if (const Ref<Image> image = target.GetComponent<Image>()) image->SetRaycastTarget(true);
  return listener;
}

ClickListener& ClickListener::Attach(GameObject& target, bool scaleOnPress) {
  ClickListener& listener = GetOrAdd(target, scaleOnPress);
  // Set explicitly, since GetOrAdd may return a listener that an earlier unlock rule left locked.
  listener.interactable = true;
  return listener;
}

ClickListener& ClickListener::AttachWithUnlock(GameObject& target, int unlockRowId, bool scaleOnPress) {
  // An id of 0 or below means no rule; a row that is not found counts the same and leaves the
  // control clickable.
  const Shared<ConstantRow> rule = unlockRowId > 0 ? ConfigTables::GetRow<ConstantRow>(unlockRowId) : nullptr;
  if (!rule) return Attach(target, scaleOnPress);

  ClickListener& listener = GetOrAdd(target, scaleOnPress);
  listener.ReadUnlockRule(*rule);
  listener.RefreshUnlock();
  return listener;
}

void ClickListener::ReadUnlockRule(const ConstantRow& rule) {
  std::vector<int> parts = TextListParser::ParseIntList(rule.value);
  if (Count(parts) < kUnlockRuleParts) Log::Error("The unlock rule {} is too short", rule.id);
  // Pads with zeros or cuts to three parts, so the indexing below stays in range: "5" becomes 5,
  // 0, 0, which is requirement 5, no greying and no message.
  parts.resize(kUnlockRuleParts);

  unlockRowId = rule.id;
  unlockRequirement = GameRoot::IsInListSetting(rule.channelList) ? parts[0] : kHidden;
  greyWhenLocked = parts[1] == 1;
  lockedTextId = parts[2];
}

void ClickListener::RefreshUnlock() {
  unlockRequirement = GetUiState().featureOverrides.GetOr(unlockRowId, unlockRequirement);
  UiUtil::SetActiveIfChanged(GetGameObject(), unlockRequirement != kHidden);
  if (unlockRequirement == kHidden) return;

  interactable = IsRequirementMet();
  // Adding uniquely lets a refresh run repeatedly without registering this listener twice.
  if (unlockRequirement != kFree) AddUnique(Root().unlockListeners, this);
  if (greyWhenLocked) {
    SetImagesGray(GetGameObject(), !interactable);
    DimState::SetDimmed(GetGameObject(), !interactable);
  }
}

// The order of the tests matters: special values first, then stage requirements from
// kFirstStageRequirement up, and the rest are player levels. For a required level of 10, level 9
// fails and 10 passes; without a profile it is not met.
bool ClickListener::IsRequirementMet() const {
  if (unlockRequirement == kFree) return true;
  if (unlockRequirement == kLocked) return false;
  if (unlockRequirement >= GameRoot::kFirstStageRequirement) return HasConditionState(unlockRequirement);
  const Shared<PlayerProfile> profile = PlayerDataCache::Instance()->profile;
  return profile && profile->level >= unlockRequirement;
}

void ClickListener::ShowLockedMessage() const {
  if (lockedTextId <= 0) return;
  if (unlockRequirement <= GameRoot::kFirstStageRequirement)
    return ShowMessage(lockedTextId, {unlockRequirement});
  const Shared<StageConfigRow> stage = ConfigTables::GetRow<StageConfigRow>(unlockRequirement);
  ShowMessage(lockedTextId, {stage->stageLabel, stage->GetNameText()});
}

bool ClickListener::IsInputGated() { return GetUiState().inputBlocked || GameplayModel::Instance().dragging; }

void ClickListener::OnPointerDown(PointerEventData& event) {
  // Stored even if the press is refused below, because OnDrag measures from it and has no gate of
  // its own.
  pressPosition = event.pressPosition;
  // With one pointer, a new press means that any drag on the field is over.
  if (Input::TouchCount() <= 1) GameplayModel::Instance().dragging = false;
  if (IsInputGated()) return;
  if (!interactable) return ShowLockedMessage();

  pressTime = Time::Now();
  // isScaledUp holds until the shrink has finished, so a quick second press does not take a
  // half-shrunk size as the rest scale.
  if (scaleOnPress && !isScaledUp && (onClick || onLongPress)) ScaleUp();
  if (onLongPress) {
    // Stops the timer of an earlier press, so that two never run side by side.
    longPressRoutine.Stop();
    longPressRoutine = StartTrackedCoroutine(LongPressRoutine());
  }
}

void ClickListener::OnPointerUp(PointerEventData& event) {
  // Whatever the gates say by now, or the control would stay enlarged, and its long press come all the same.
  if (isScaledUp) ScaleBack();
  if (!WasHeldLong()) longPressRoutine.Stop();
  // Reports the offset at release: pressed at (10, 10) and released at (30, 15) gives (20, 5).
  OnDrag(event);
}

void ClickListener::OnDrag(PointerEventData& event) { onDrag(event.position - pressPosition); }

void ClickListener::OnPointerClick(PointerEventData&) {
  // Hold time counts only when a long-press callback is set; otherwise a long hold is still a
  // click.
  if (!interactable || IsInputGated() || (onLongPress && WasHeldLong())) return;
  if (GetComponent<BattlefieldPointerRelay>())
    return GetGameObject().SendMessage(BattlefieldPointerRelay::kClickMessage);

  // The click callback may destroy the object, so the reference is tested before the message is
  // sent.
  const Ref<GameObject> object = GetGameObject();
  Click();
  if (object)
    object->SendMessage(MessageName::GuideClickMessage, {}, SendMessageOptions::DontRequireReceiver);
}

void ClickListener::Click() {
  if (!onClick) return;
  PlayIfHeard(ConstantId::ClickSound);
  onClick(GetGameObject());
}

void ClickListener::ScaleUp() {
  isScaledUp = true;
  restScale = GetTransform().LocalScale();
  Tweens::Scale(GetTransform(), restScale * kPressedScale, kScaleSeconds);
}

void ClickListener::ScaleBack() {
  Tweens::Scale(GetTransform(), restScale, kScaleSeconds).OnComplete({this, [this] { isScaledUp = false; }});
}

bool ClickListener::WasHeldLong() const { return Time::Now() - pressTime >= Root().longPressSeconds; }

Routine ClickListener::LongPressRoutine() {
  co_await WaitForSeconds(Root().longPressSeconds);
  // Tested again, as the callback may have been cleared during the wait.
  if (!onLongPress) co_return;
  PlayIfHeard(ConstantId::LongPressSound);
  onLongPress(GetGameObject());
}

void ClickListener::Close() {
  GameBehaviour::Close();
  // Without this the root's list would keep a pointer to a closed listener.
  if (unlockRowId > 0) std::erase(Root().unlockListeners, this);
}

}  // namespace game
