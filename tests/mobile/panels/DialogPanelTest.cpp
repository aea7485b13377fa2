/*
 * Drives the native dialog demo panel without a phone. A test opens a dialog through the panel,
 * plays the phone's reply by messaging the dialog's runner, then compares the collected log lines
 * and the recorded message box calls. The reply looks up a live runner, so the dialog has to be
 * opened first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/ComponentSearch.h"
#include "engine/scene/GameObject.h"
#include "mobile/demo/panels/NativeDialogDemoPanel.h"
#include "mobile/hubs/HubsFixture.h"
#include "mobile/services/wrappers/DialogRunners.h"

namespace mobile {
namespace {

class DialogPanel : public HubsTest {
 protected:
  /// The arguments of the message boxes the panel asked the phone for.
  std::vector<std::string> MessageBoxes() const {
    // Each recorded call is flattened into one string, texts written as t"..." and integers as i0,
    // so whole calls compare with a single equality.
    std::vector<std::string> boxes;
    for (const NativeCall& call : recorder->CallsOf("tactics.mobile.Utility", "CallNative4")) {
      boxes.push_back(DescribeNativeArguments(call.arguments));
    }
    return boxes;
  }

  // Finds the open runner by its type and sends it the pressed button's zero-based index as text.
  // When no runner exists, the assertion leaves this helper but not the calling test, which runs
  // on to its own expectations.
  template <class Runner>
  static void Answer(const char* index) {
    const auto runner = engine::FindObjectOfType<Runner>();
    ASSERT_TRUE(runner);
    runner->GetGameObject().SendMessage("OnReply", std::string(index));
  }
};

TEST_F(DialogPanel, AnswersAreLoggedAndShownUnderTheChoicesNames) {
  NativeDialogDemoPanel& panel = Spawn<NativeDialogDemoPanel>();
  panel.OpenTwoButtonDialog();
  Answer<ConfirmDialogRunner>("1");
  panel.OpenThreeButtonDialog();
  Answer<ChoiceDialogRunner>("1");  // the second of three buttons reports the value 3
  panel.OpenTwoButtonDialog();
  Answer<ConfirmDialogRunner>("0");
  panel.OpenMessage();
  Answer<MessageDialogRunner>("0");
  RunFrames();
  EXPECT_EQ(lines,
            (std::vector<std::string>{"The second button of two was pressed", "ConfirmSecond was the answer",
                                      "The second button of three was pressed", "ChoiceSecond was the answer",
                                      "The first button of two was pressed", "ConfirmFirst was the answer"}));
  // Four boxes stand against six log lines: closing the plain message shows a box but logs
  // nothing.
  EXPECT_EQ(MessageBoxes(), (std::vector<std::string>{R"(t"Dialog demo" t"ConfirmSecond was the answer" i0)",
                                                      R"(t"Dialog demo" t"ChoiceSecond was the answer" i0)",
                                                      R"(t"Dialog demo" t"ConfirmFirst was the answer" i0)",
                                                      R"(t"Dialog demo" t"The message was closed" i0)"}));
}

TEST_F(DialogPanel, AChoiceTheRunnerDoesNotKnowReportsNothing) {
  NativeDialogDemoPanel& panel = Spawn<NativeDialogDemoPanel>();
  panel.OpenThreeButtonDialog();
  // Indexes count from zero, so three buttons end at 2 and this is the first value past them.
  Answer<ChoiceDialogRunner>("3");
  RunFrames();
  EXPECT_TRUE(lines.empty());
  EXPECT_TRUE(MessageBoxes().empty());
}

TEST_F(DialogPanel, TheDelayedMethodRunsOnceAfterTwoSeconds) {
  NativeDialogDemoPanel& panel = Spawn<NativeDialogDemoPanel>();
  panel.ScheduleDelayed();
  RunFrames(100);
  EXPECT_TRUE(lines.empty());
  // The further 240 frames give the call time to arrive and a repeating one time to arrive again,
  // which would add a second line and break the equality.
  RunFrames(40);
  RunFrames(200);
  EXPECT_EQ(lines, (std::vector<std::string>{"The delayed call came"}));
}

}  // namespace
}  // namespace mobile
