// Conditions on clicks, messages, graph events and chance.

#include "base/Text.h"
#include "engine/math/Random.h"
#include "engine/ui/Button.h"
#include "graph/core/GraphOwner.h"
#include "graph/services/EventRouter.h"
#include "graph/tasks/library/LibrarySupport.h"
#include "graph/tasks/library/TaskLibrary.h"

namespace graph {
namespace {

/// True for a frame after the button was clicked.
class CheckButtonClicked final : public ConditionTask {
 public:
  static void Describe(TypeBuilder<CheckButtonClicked>& type) {
    type.Base<ConditionTask>()
        .Field("button", &CheckButtonClicked::button)
        .Method("OnClicked", &CheckButtonClicked::OnClicked);
  }
  std::string InfoText() const override { return "Button " + button.DisplayText() + " clicked"; }

 private:
  // A returned text is the reason the setup failed, and nullopt means it worked. The button is
  // read once here, so giving the parameter another button afterwards does not move the listener.
  std::optional<std::string> InitHook() override {
    const Ref<Button> clicked = button.GetValue();
    if (!clicked) return "no button to listen to";
    clicked->onClick.Add({this, &CheckButtonClicked::OnClicked});
    return std::nullopt;
  }
  // The result comes from OnClicked alone.
  bool CheckHook() override { return false; }
  void OnClicked() { SetFrameResult(true); }

  BoundParameterOf<Ref<Button>> button;
};

/// The messages without a value that the router forwards, but the animator's move, which moves the body when
/// nobody hears it.
enum class EngineMessage {
  // The values must run from 0 without gaps and TransformParentChanged must stay last, because
  // CheckEngineMessage::Describe walks the numbers from 0 up to it, 13 kinds in all. A kind placed
  // after it would get no method.
  BecameInvisible,
  BecameVisible,
  MouseDown,
  MouseDrag,
  MouseEnter,
  MouseExit,
  MouseOver,
  MouseUp,
  Enable,
  Disable,
  Destroy,
  TransformChildrenChanged,
  TransformParentChanged,
};
void Describe(TypeBuilder<EngineMessage>& type) {
  using enum EngineMessage;
  // These strings are more than labels: MessageName builds the message names from the text of the
  // kind, so a new kind needs its enumerator here too.
  type.Enumerator("BecameInvisible", BecameInvisible).Enumerator("BecameVisible", BecameVisible);
  type.Enumerator("MouseDown", MouseDown)
      .Enumerator("MouseDrag", MouseDrag)
      .Enumerator("MouseEnter", MouseEnter);
  type.Enumerator("MouseExit", MouseExit).Enumerator("MouseOver", MouseOver).Enumerator("MouseUp", MouseUp);
  type.Enumerator("Enable", Enable).Enumerator("Disable", Disable).Enumerator("Destroy", Destroy);
  type.Enumerator("TransformChildrenChanged", TransformChildrenChanged);
  type.Enumerator("TransformParentChanged", TransformParentChanged);
}

// Put before a kind's text to form the name of its message, so MouseDown becomes OnMouseDown.
constexpr std::string_view kMessagePrefix = "On";

class CheckEngineMessage final : public ConditionTaskOf<Transform> {
 public:
  static void Describe(TypeBuilder<CheckEngineMessage>& type) {
    type.Base<ConditionTask>().Field("message", &CheckEngineMessage::message);
    // Expands to one Method call for each kind, from 0 to 12, all leading to Heard. Whichever
    // message is chosen later, its name is already known on this type.
    [&]<size_t... Kind>(std::index_sequence<Kind...>) {
      (type.Method(MessageName(static_cast<EngineMessage>(Kind)), &CheckEngineMessage::Heard), ...);
    }(std::make_index_sequence<ToUnderlying(EngineMessage::TransformParentChanged) + 1>());
  }
  std::string InfoText() const override {
    return fmt::format("{} heard by {}", MessageName(message), AgentInfoText());
  }

  EngineMessage message = EngineMessage::MouseDown;

 private:
  static std::string MessageName(EngineMessage kind) {
    return std::string(kMessagePrefix) + TaskSupport::EnumText(kind);
  }
  std::optional<std::string> InitHook() override {
    // Listens to the one chosen message, which is why Heard needs no check of the kind. The choice
    // is read at setup, so changing the field later does not change what is heard.
    ListenToMessage(MessageName(message));
    return std::nullopt;
  }
  bool CheckHook() override { return false; }
  void Heard() { SetFrameResult(true); }
};

class CheckGraphEvent final : public ConditionTaskOf<GraphOwner> {
 public:
  static void Describe(TypeBuilder<CheckGraphEvent>& type) {
    // The name in the mark and the method's name both come from kCustomEventMessage, which keeps
    // them in agreement with the router.
    type.Base<ConditionTask>()
        .Mark(ListensToAttribute{{std::string(EventRouter::kCustomEventMessage)}})
        .Field("eventName", &CheckGraphEvent::eventName)
        .Method(std::string(EventRouter::kCustomEventMessage), &CheckGraphEvent::OnCustomEvent);
  }
  std::string InfoText() const override { return "Event [" + eventName.DisplayText() + "] received"; }

  void OnCustomEvent(const GraphEvent& event) {
    // Events that arrive while the condition is inactive are ignored, not kept for later. Both
    // names are lowered first, so "DoorOpen" matches "dooropen". The wanted name is read at each
    // event, so a bound variable may change in between.
    if (IsActive() && ToLower(event.name) == ToLower(eventName.GetValue())) SetFrameResult(true);
  }

 private:
  bool CheckHook() override { return false; }

  BoundParameterOf<std::string> eventName;
};

class AlwaysTrue final : public ConditionTask {
 public:
  static void Describe(TypeBuilder<AlwaysTrue>& type) { type.Base<ConditionTask>(); }

 private:
  // Holds no state, so it suits places where a condition is required but nothing has to be tested.
  bool CheckHook() override { return true; }
};

class CheckProbability final : public ConditionTask {
 public:
  static void Describe(TypeBuilder<CheckProbability>& type) {
    type.Base<ConditionTask>()
        .Field("probability", &CheckProbability::probability)
        .Field("maxValue", &CheckProbability::maxValue);
  }
  std::string InfoText() const override {
    // The probability is a share of maxValue: 1 out of 4 shows as 25, and the defaults show as 50.
    return fmt::format("{}% chance", probability.GetValue() / maxValue.GetValue() * 100);
  }

 private:
  // Draws anew at each check, so a condition checked repeatedly rolls each time and can change its
  // answer. With a probability of 1 and a maxValue of 4, draws up to 1 pass, about a quarter of
  // them.
  bool CheckHook() override { return Random::Range(0.0f, maxValue.GetValue()) <= probability.GetValue(); }

  // Not limited to 0 to 1: its meaning depends on maxValue, and the two should be changed
  // together.
  BoundParameterOf<float> probability = 0.5f;
  BoundParameterOf<float> maxValue = 1.0f;
};

}  // namespace

// EngineMessage is listed beside the conditions because CheckEngineMessage has a field of that
// type.
void detail::RegisterEventConditions() {
  RegisterTypes<CheckButtonClicked, EngineMessage, CheckEngineMessage, CheckGraphEvent, AlwaysTrue,
                CheckProbability>();
}

}  // namespace graph
