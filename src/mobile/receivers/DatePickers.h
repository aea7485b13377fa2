#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Callback.h"
#include "base/DateTime.h"
#include "base/Describe.h"
#include "util/Singletons.h"

namespace mobile {

/// Receives the dates and times the phone's own picker dialogs report and hands them to the front ends'
/// callbacks. A text that is no date, or a reply nobody waits for, is one warning and calls nothing.
class DatePickerReceiver : public util::PluginMonoSingleton<DatePickerReceiver> {
 public:
  static void Describe(base::TypeBuilder<DatePickerReceiver>& type);

  void Awake() override;
  void OnDateA(std::optional<std::string> text);
  void OnDateB(std::optional<std::string> text);
  void OnDateBSecond(std::optional<std::string> text);
};

/// A picker with one callback: each `Show` replaces the one before.
namespace DatePickerA {
void Show(base::Callback<base::DateTime> callback);
base::Ref<DatePickerReceiver> Instance();
void HandleReply(std::optional<std::string> text);
}  // namespace DatePickerA

/// A picker with two events: the chosen value and a second report after it.
namespace DatePickerB {
base::Event<base::DateTime>& Primary();
base::Event<base::DateTime>& Secondary();
/// Makes the callback the only handler of `Primary`. `mode` picks the kind of dialog on the phone.
void Show(int32_t mode, base::Callback<base::DateTime> callback);
/// As above; answers the initial value as seconds since 1970-01-01, whatever its kind.
double Show(int32_t mode, base::DateTime initial, base::Callback<base::DateTime> callback);
base::Ref<DatePickerReceiver> Instance();
void HandleReply(std::optional<std::string> text);
void HandleSecondReply(std::optional<std::string> text);
}  // namespace DatePickerB

}  // namespace mobile
