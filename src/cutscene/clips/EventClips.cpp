/*
 * Fires calls and messages at the instant a cutscene's time passes a clip. Both directions of an
 * event clip go through Raise, each with its own list of calls and its own listeners, while a
 * message clip hands its message to the cutscene and does so only during play.
 */
#include "cutscene/clips/EventClips.h"

#include "engine/application/Application.h"

namespace cutscene {
namespace {

void Raise(const std::vector<PersistentCall>& calls, const Event<>& listeners) {
  for (const PersistentCall& call : calls) {
    // A call without a target is skipped, and the later calls and the listeners still run.
    if (call.target) call.target->SendMessage(call.method);
  }
  listeners();
}

std::string DescribeFirst(const std::vector<PersistentCall>& calls) {
  if (calls.empty()) return "nothing";
  const PersistentCall& call = calls.front();
  // Only the first call is shown: a target "Door" with the method "Open" gives "Door.Open".
  return fmt::format("{}.{}", call.target ? call.target->Name() : "none", call.method);
}

}  // namespace

void EventClip::Describe(TypeBuilder<EventClip>& type) {
  type.Base<CutsceneClip>()
      .Field("description", &EventClip::description)
      .Field("onEnter", &EventClip::enterCalls)
      .Field("onReverse", &EventClip::reverseCalls);
}

std::string EventClip::Info() const {
  if (!description.empty()) return description;
  return fmt::format("Forward: {}, back: {}", DescribeFirst(enterCalls), DescribeFirst(reverseCalls));
}

void EventClip::OnEnter() { Raise(enterCalls, onEnter); }
void EventClip::OnReverse() { Raise(reverseCalls, onReverse); }

void MessageClip::Describe(TypeBuilder<MessageClip>& type) {
  type.Base<CutsceneClip>().Field("message", &MessageClip::message);
}

void MessageClip::OnEnter() {
  if (Application::IsPlaying()) Cutscene()->SendGlobalMessage(message, Payload());
}

}  // namespace cutscene
