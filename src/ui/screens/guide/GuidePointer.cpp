/*
 * Puts a looping hand under the control that a guide step points at and reports how the step
 * ended. Start looks up the row, so rowId must be set before it runs. After that either a click or
 * the destruction of the component ends the step, and the done flag keeps the second event from
 * following the first.
 */
#include "ui/screens/guide/GuidePointer.h"

#include "base/Describe.h"
#include "core/MessageName.h"
#include "data/ConfigTables.h"
#include "data/rows/StoryRows.h"
#include "ui/framework/UIPanelBase.h"
#include "ui/screens/guide/GuideTriggerService.h"

namespace game {
namespace {

constexpr char kPointingAnimation[] = "point";

}  // namespace

void GuidePointer::Describe(TypeBuilder<GuidePointer>& type) {
  type.Base<GameBehaviour>().Method(MessageName::GuideClickMessage, &GuidePointer::OnTargetClicked);
}

void GuidePointer::Start() {
  const auto step = ConfigTables::GetRow<GuideRow>(rowId);
  if (!step || step->pointerScale <= 0 || step->kind != GuideKind::Pointer) return;
  pointerInstance = InstantiateUnder(kPrefab, GetTransform());
  pointerInstance->GetTransform().SetLocalScale({step->pointerScale, step->pointerScale, 1});
  if (!step->pointerOffset.empty())
    pointerInstance->GetTransform().SetLocalPosition(ParseVector(step->pointerOffset));
  PlayGraphicAnimation(pointerInstance, 0, kPointingAnimation, /*loop=*/true);
}

void GuidePointer::OnTargetClicked() {
  if (done) return;
  // Set before Destroy, so that OnDestroy sees a finished step and sends no lost event.
  done = true;
  Destroy(this);
  DispatchEvent(EventName::GuidePointerDoneEvent, {rowId});
}

void GuidePointer::OnDestroy() {
  GameBehaviour::OnDestroy();
  if (UIPanelBase::IsQuitting()) return;
  Destroy(pointerInstance);
  if (!done) DispatchEvent(EventName::GuidePointerLostEvent, {rowId});
}

}  // namespace game
