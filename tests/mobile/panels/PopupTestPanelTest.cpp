/*
 * Checks two demo panels by clicking their buttons and sending the phone's answers to named
 * objects, then comparing the log. Most of the tests turn on how often a handler runs: some clicks
 * and messages add a subscription each time, and some handlers remove themselves when they run. An
 * object has to exist before text is sent to it, so the click or the first frame comes first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "mobile/demo/panels/PopupTestPanel.h"
#include "mobile/panels/PanelTest.h"
#include "mobile/services/wrappers/ConnectionStateService.h"
#include "mobile/services/wrappers/DialogRunners.h"
#include "mobile/services/wrappers/ReplyServices.h"

namespace mobile {
namespace {

using PopupPanel = PanelTest;

TEST_F(PopupPanel, EachDialogReportsItsAnswerOnceAndTheChoicesAreNamed) {
  Spawn<PopupTestPanel>();
  ClickGui(PopupTestPanel::kThreeChoiceLabel);
  // The phone's second button.
  ToObject(DialogRunner::kChoiceObjectName, "OnReply", "1");
  ClickGui(PopupTestPanel::kTwoChoiceLabel);
  ToObject(DialogRunner::kObjectName, "OnReply", "0");
  ClickGui(PopupTestPanel::kMessageLabel);
  // A plain message offers no choice, so its answer is empty and only the closing is logged.
  ToObject(DialogRunner::kObjectName, "OnReply", "");
  // Lets a frame pass before the search below, which expects the answered dialog's object to be
  // gone.
  RunFrames(1);
  EXPECT_EQ(lines, (std::vector<std::string>{std::string(PopupTestPanel::kThreeChoiceLog),
                                             std::string(PopupTestPanel::kTwoChoiceLog),
                                             std::string(PopupTestPanel::kClosedLog)}));
  EXPECT_FALSE(engine::GameObject::Find(DialogRunner::kObjectName));
  EXPECT_EQ(PopupTestPanel::ChoiceMessage(DialogChoice::ChoiceSecond), "ChoiceSecond was chosen");
  EXPECT_EQ(PopupTestPanel::ChoiceMessage(DialogChoice::ConfirmFirst), "ConfirmFirst was chosen");
}

TEST_F(PopupPanel, TwoClicksWithinTwoSecondsGiveTwoDelayedCallsAfterTwoSeconds) {
  PopupTestPanel& panel = Spawn<PopupTestPanel>();
  ClickGui(PopupTestPanel::kDelayedLabel);
  ClickGui(PopupTestPanel::kDelayedLabel);
  // At 1.5 seconds neither call is due; one second more passes the two-second mark for both. A
  // count of 2 shows that the second click did not replace the first call.
  RunSeconds(1.5f);
  EXPECT_EQ(panel.delayedSteps, 0);
  RunSeconds(1.0f);
  EXPECT_EQ(panel.delayedSteps, 2);
}

TEST_F(PopupPanel, EachRecordRunRemovesOneOfTheSubscriptionsThatTheClicksAdded) {
  Spawn<PopupTestPanel>();
  ClickGui(PopupTestPanel::kListenLabel);
  ClickGui(PopupTestPanel::kListenLabel);
  // Both subscriptions run for this record, and each logs its second field, "b", and removes one.
  // None is left for the next record, so its "f" never shows up in the log.
  ToObject("FourTextService", "OnRecord", "a|b|c|d");
  ToObject("FourTextService", "OnRecord", "e|f|g|h");
  const std::string log(PopupTestPanel::kRecordLog);
  EXPECT_EQ(lines, (std::vector<std::string>{log, "b", log, "b"}));
}

using ConnectedService = PanelTest;

TEST_F(ConnectedService, EveryFlagAddsASignalListenerAndADestroyedPanelHearsNothing) {
  ServiceB6TestPanel& panel = Spawn<ServiceB6TestPanel>();
  RunFrames(1);
  ToObject("ServiceWrapperB6", "OnFlagCleared", "");
  ToObject("ServiceWrapperB6", "OnFlagCleared", "");
  // Each of the two flags before this added a listener, so a single closing is logged twice.
  ToObject("ServiceWrapperB6", "OnClosed", "");
  const std::string flag = std::string(ServiceB6TestPanel::kFlagPrefix) + "false";
  const std::string closed(ServiceB6TestPanel::kClosedLog);
  EXPECT_EQ(lines, (std::vector<std::string>{std::string(ServiceB6TestPanel::kAvailablePrefix) + "false",
                                             flag, flag, closed, closed}));
  // The yes/no subscription outlives the panel, but a destroyed panel's handlers are skipped.
  lines.clear();
  // Takes effect without waiting for a frame, so the messages below already meet a destroyed
  // panel.
  engine::DestroyImmediate(&panel.GetGameObject());
  EXPECT_NO_THROW(ToObject("ServiceWrapperB6", "OnFlagCleared", ""));
  EXPECT_NO_THROW(ToObject("ServiceWrapperB6", "OnClosed", ""));
  EXPECT_TRUE(lines.empty());
}

TEST_F(ConnectedService, AFailedConnectionIsLoggedAndTheHandlerRemovesItselfEitherWay) {
  Spawn<ServiceB6TestPanel>();
  RunFrames(1);
  ToObject("ServiceWrapperB6", "OnConnectFailed", "3|busy");
  // The handler removed itself after the first failure, so "again" is not logged and "busy" stays
  // the last line.
  ToObject("ServiceWrapperB6", "OnConnectFailed", "4|again");
  EXPECT_EQ(lines.back(), std::string(ServiceB6TestPanel::kFailureLogPrefix) + "busy");
  // Answers that do not read are a warning each and change nothing.
  ToObject("ServiceWrapperB6", "OnConnectFailed", "no code");
  ToObject("ServiceWrapperB6", "OnIdList", "");
  EXPECT_EQ(lines.back(), std::string(ServiceB6TestPanel::kFailureLogPrefix) + "busy");
}

}  // namespace
}  // namespace mobile
