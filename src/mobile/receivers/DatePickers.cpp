/*
 * Passes date texts from the native side to the callbacks of two picker front ends. Each receiver
 * method forwards to its front end's handler, which gives ReadDate the text and whether anybody
 * waits, and calls out only when a date comes back. The callbacks live together in PickerStatics,
 * and the handlers do not clear them, so a further report reaches the same ones again.
 */
#include "mobile/receivers/DatePickers.h"

#include "engine/scene/Object.h"
#include "engine/scene/WorldState.h"
#include "mobile/hubs/MessageGuard.h"

namespace mobile {
namespace {

struct PickerStatics {
  base::Callback<base::DateTime> picked;
  base::Event<base::DateTime> primary;
  base::Event<base::DateTime> secondary;
};

PickerStatics& Statics() { return engine::WorldState<PickerStatics>(); }

// The text is parsed before the waiting check, so a malformed text counts as a bad date even when
// nobody waits. The caller works out `waited` beforehand, and an empty result means it must call
// nothing.
std::optional<base::DateTime> ReadDate(const std::optional<std::string>& text, bool waited,
                                       std::string_view where) {
  return ReadMessage(where, [&] {
    const base::DateTime date = base::DateTime::Parse(RequireText(text, where));
    if (!waited) throw base::StateError(std::string(where) + ": nobody waits for a date");
    return date;
  });
}

}  // namespace

void DatePickerReceiver::Describe(base::TypeBuilder<DatePickerReceiver>& type) {
  type.Base<util::SingletonBehaviour>()
      .Method("OnDateA", &DatePickerReceiver::OnDateA)
      .Method("OnDateB", &DatePickerReceiver::OnDateB)
      .Method("OnDateBSecond", &DatePickerReceiver::OnDateBSecond);
}

void DatePickerReceiver::Awake() { engine::DontDestroyOnLoad(GetGameObject()); }
void DatePickerReceiver::OnDateA(std::optional<std::string> text) {
  DatePickerA::HandleReply(std::move(text));
}
void DatePickerReceiver::OnDateB(std::optional<std::string> text) {
  DatePickerB::HandleReply(std::move(text));
}
void DatePickerReceiver::OnDateBSecond(std::optional<std::string> text) {
  DatePickerB::HandleSecondReply(std::move(text));
}

void DatePickerA::Show(base::Callback<base::DateTime> callback) { Statics().picked = std::move(callback); }
base::Ref<DatePickerReceiver> DatePickerA::Instance() { return DatePickerReceiver::Instance(); }
void DatePickerA::HandleReply(std::optional<std::string> text) {
  // A copy, because the callback may call Show and replace the stored one while it is still
  // running.
  const base::Callback<base::DateTime> picked = Statics().picked;
  if (const auto date = ReadDate(text, bool(picked), "DatePickerReceiver.OnDateA")) picked(*date);
}

base::Event<base::DateTime>& DatePickerB::Primary() { return Statics().primary; }
base::Event<base::DateTime>& DatePickerB::Secondary() { return Statics().secondary; }

void DatePickerB::Show(int32_t, base::Callback<base::DateTime> callback) {
  // Clearing first is what makes the new callback the only one; without it, earlier callers would
  // also get the date. Secondary keeps its handlers.
  Primary().Clear();
  Primary() += std::move(callback);
}

double DatePickerB::Show(int32_t mode, base::DateTime initial, base::Callback<base::DateTime> callback) {
  Show(mode, std::move(callback));
  // The cast comes before the division, so fractions of a second survive. Midnight on 1970-01-02
  // gives 86400, half a second after the epoch gives 0.5, and earlier dates come out negative.
  return static_cast<double>(initial.Ticks() - base::DateTime::UnixEpoch().Ticks()) /
         base::TimeSpan::kTicksPerSecond;
}

base::Ref<DatePickerReceiver> DatePickerB::Instance() { return DatePickerReceiver::Instance(); }

void DatePickerB::HandleReply(std::optional<std::string> text) {
  if (const auto date = ReadDate(text, bool(Primary()), "DatePickerReceiver.OnDateB"))
    Primary().Invoke(*date);
}

void DatePickerB::HandleSecondReply(std::optional<std::string> text) {
  // Neither Show overload fills this event; its handlers have to be added through Secondary().
  if (const auto date = ReadDate(text, bool(Secondary()), "DatePickerReceiver.OnDateBSecond")) {
    Secondary().Invoke(*date);
  }
}

}  // namespace mobile
