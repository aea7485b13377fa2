/*
 * Runs three per-frame behaviours and a text helper that do not depend on one another.
 */
#include "ui/framework/parts/SmallBehaviours.h"

#include <utility>

#include "base/Describe.h"
#include "base/Text.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/video/VideoPlayer.h"
#include "ui/framework/UIPanelManager.h"

namespace game {

void UiRootHeightOffset::CaptureOrigin() {
  origin = GetTransform().LocalPosition();
  lastHeight = kBaseHeight;
}

bool UiRootHeightOffset::HasRootHeightChanged() {
  const Ref<Canvas> root = UIPanelManager::RootCanvas();
  if (!root) return false;
  const float height = root->GetRectTransform().SizeDelta().y;
  // The exchange stores the new height while comparing, so a change is reported once and
  // `ApplyOffset` can read it.
  return std::exchange(lastHeight, height) != height;
}

void UiRootHeightOffset::ApplyOffset() {
  // Counted from the origin, not from the present position, so repeated calls do not add up: a
  // root 700 high gives z + 50.
  GetTransform().SetLocalPosition({origin.x, origin.y, origin.z + kBaseHeight - lastHeight});
}

void UiRootHeightOffset::Update() {
  if (HasRootHeightChanged()) ApplyOffset();
}

void StepRotator::Describe(TypeBuilder<StepRotator>& type) {
  type.Base<Behaviour>()
      .Field("target", &StepRotator::target)
      .Field("interval", &StepRotator::interval)
      .Field("stepAngle", &StepRotator::stepAngle);
}

void StepRotator::Update() {
  if (Time::Now() - lastStepTime < interval) return;
  target->SetLocalEulerAngles(target->LocalEulerAngles() + Vector3(0, 0, stepAngle));
  // Restarting from the present drops any overshoot, so a long frame makes one step, not several.
  ResetTimer();
}

void VideoClickNotifier::Update() {
  if (Input::GetMouseButtonDown(0)) onPressed(GetComponent<VideoPlayer>());
}

std::vector<std::string> ObjectUtil::SplitByFirstChar(std::string_view text, std::string_view separator) {
  if (separator.empty()) throw ArgumentError("There is no separator to split at");
  size_t firstCharacterBytes = 0;
  NextCharacter(separator, firstCharacterBytes);
  // Only the first character separates: with "::" the text "a::b" gives "a", "" and "b".
  return Split(text, separator.substr(0, firstCharacterBytes));
}

}  // namespace game
