/*
 * Shows the latest event of the native SDK as one line on a text label. `Start` subscribes to `E0`
 * to `E16` of `NativeSdkReceiver`; each handler turns its values into text and ends in `Show`,
 * which replaces the line before it.
 */
#include "services/sdk/SdkResultBoard.h"

#include "base/Describe.h"
#include "engine/ui/Text.h"
#include "services/sdk/NativeSdkReceiver.h"

namespace game {

void SdkResultBoard::Describe(TypeBuilder<SdkResultBoard>& type) { type.Base<Behaviour>(); }

void SdkResultBoard::Start() {
  using Receiver = NativeSdkReceiver;
  // Makes the handler for events that carry a status alone. The name is captured by value because
  // the handler runs after this call has returned, when a reference to it would no longer hold.
  const auto status = [this](std::string event) {
    return Callback<SdkStatus>(this, [this, event](SdkStatus result) { ShowStatus(event, result); });
  };
  // Serves `E2` and `E4`, which share one set of values: an item whose `textA` is "a", the text
  // "t" and the numbers 1 and 2 show as "E2 a t 1 2".
  const auto itemList = [this](std::string event) {
    return Callback<NativeSdkItem, std::string, int, int>(
        this, [this, event](NativeSdkItem item, std::string text, int first, int second) {
          Show(fmt::format("{} {} {} {} {}", event, item.textA, text, first, second));
        });
  };
  Receiver::E0() += {this, [this](bool initialised) { Show(initialised ? "E0 true" : "E0 false"); }};
  Receiver::E1() += status("E1");
  Receiver::E2() += itemList("E2");
  Receiver::E3() += status("E3");
  Receiver::E4() += itemList("E4");
  Receiver::E5() += status("E5");
  Receiver::E6() += {this, [this](NativeSdkEntry entry, int first, int second) {
                       Show(fmt::format("E6 {} {} {}", entry.textA, first, second));
                     }};
  Receiver::E7() += status("E7");
  Receiver::E8() += {this, [this](NativeSdkItem item) { Show("E8 " + item.textA); }};
  Receiver::E9() += status("E9");
  Receiver::E10() += {this, [this](NativeSdkItem item) { Show("E10 " + item.textA); }};
  Receiver::E11() += status("E11");
  Receiver::E12() +=
      {this, [this](NativeSdkItem item, std::string text) { Show("E12 " + item.textA + " " + text); }};
  Receiver::E13() += status("E13");
  Receiver::E14() += {this, [this](std::string text) { Show("E14 " + text); }};
  Receiver::E15() += status("E15");
  Receiver::E16() += status("E16");
}

// Success is shown in the same form as failure: code 0 with the message "ok" on `E1` gives "E1 0
// ok".
void SdkResultBoard::ShowStatus(std::string_view event, const SdkStatus& status) {
  Show(fmt::format("{} {} {}", event, status.Code, status.Message));
}

void SdkResultBoard::Show(std::string line) {
  // The label is looked up for each line and not kept, so one added after `Start` is found too;
  // without a label the line is dropped.
  if (const Ref<TextLabel> label = GetComponentInChildren<TextLabel>()) label->SetText(line);
}

}  // namespace game
