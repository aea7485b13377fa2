/*
 * Plays a guide step on the battlefield with a real mouse drag. The step is added as a row and
 * opened, the drag then runs between the two markers that the guide draws, and at the end the step
 * must be over and its content hidden.
 */
#include "core/UiState.h"
#include "data/rows/StoryRows.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransformUtility.h"
#include "support/BattleTest.h"
#include "ui/screens/guide/GuidePanel.h"
#include "ui/screens/guide/GuideTriggerService.h"

namespace game {
namespace {

using GuideInBattle = BattleTest;

GameObject& GuideNode(std::string_view name) {
  return *UIPanelManager::Find<GuidePanel>()->FindChildByName(name);
}

Vector2 PlaceOf(std::string_view name) {
  return RectTransformUtility::ScreenRect(GuideNode(name).GetRectTransform()).Center();
}

TEST_F(GuideInBattle, TheShownDragGoesThroughTheMaskAndEndsTheStep) {
  Arrange({{sample::kBram, {1, 1}}}, {{sample::kImp, {6, 1}}});
  Enter();
  GuideRow& step = AddRow<GuideRow>(76999001);
  step.kind = GuideKind::Battlefield;
  // The step leads from cell 1, 1, where kBram was placed, to cell 1, 2 next to it.
  step.text = "1*1|1*2";
  step.descTextId = 80708301;
  step.dialoguePosition = "3";
  GameRoot::OpenNotice(ConfigTables::GetRow<GuideRow>(step.id));
  RunSeconds(2.2f);

  const Vector2 from = PlaceOf("StartMarker");
  const Vector2 to = PlaceOf("EndMarker");
  InputQueue::MoveMouse(from);
  InputQueue::Press(KeyCode::Mouse0);
  // The pointer travels in quarters with two frames at each, so the game sees a drag along the way
  // and not one jump.
  for (const float progress : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
    InputQueue::MoveMouse(Vector2::Lerp(from, to, progress));
    RunFrames(2);
  }
  InputQueue::Release(KeyCode::Mouse0);
  RunSeconds(1);
  EXPECT_FALSE(GuidePanel::GetCurrentStep());
  EXPECT_FALSE(GuideNode("Content").ActiveSelf());
}

}  // namespace
}  // namespace game
