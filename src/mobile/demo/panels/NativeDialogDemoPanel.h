#pragma once

#include <string>
#include <string_view>

#include "base/Describe.h"
#include "engine/scene/Behaviour.h"
#include "mobile/services/wrappers/DialogRunners.h"

namespace mobile {

/// Opens the three kinds of phone dialog, reports which button was pressed, and pokes a few calls of the
/// native message hub. Every report goes to the log and to a phone message box under one title.
class NativeDialogDemoPanel : public engine::Behaviour {
 public:
  static constexpr std::string_view kTitle = "Dialog demo";
  static constexpr std::string_view kTwoButtonTitle = "Two buttons";
  static constexpr std::string_view kTwoButtonText = "Keep going?";
  static constexpr std::string_view kMessageTitle = "A message";
  static constexpr std::string_view kMessageText = "This dialog has one button.";
  static constexpr std::string_view kThreeButtonTitle = "Three buttons";
  static constexpr std::string_view kFirstButtonLine = "The first button of two was pressed";
  static constexpr std::string_view kSecondButtonLine = "The second button of two was pressed";
  static constexpr std::string_view kChoiceLines[3] = {"The first button of three was pressed",
                                                       "The second button of three was pressed",
                                                       "The third button of three was pressed"};
  static constexpr std::string_view kReportSuffix = " was the answer";
  static constexpr std::string_view kClosedText = "The message was closed";
  static constexpr std::string_view kDelayedMethod = "OnDelayed";
  static constexpr std::string_view kDelayedLine = "The delayed call came";
  static constexpr float kDelaySeconds = 2.0f;
  static constexpr std::string_view kHubTextA = "dialog demo";
  static constexpr std::string_view kHubTextB = "two texts";

  static void Describe(base::TypeBuilder<NativeDialogDemoPanel>& type);

  void OpenTwoButtonDialog();
  void OpenMessage();
  void OpenThreeButtonDialog();
  void OnTwoButtonResult(DialogChoice value);
  void OnThreeButtonResult(DialogChoice value);
  void OnMessageClosed();
  void ScheduleDelayed();
  /// The method `ScheduleDelayed` names.
  void OnDelayed();
  void ReadNativeValue();
  void SendDialogData();

  std::string dialogText = "Which one?";
  std::string dialogData = "demo-data";

 private:
  static void Report(DialogChoice value);
};

}  // namespace mobile
