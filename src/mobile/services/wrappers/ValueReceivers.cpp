#include "mobile/services/wrappers/ValueReceivers.h"

#include "engine/scene/Object.h"
#include "engine/scene/WorldState.h"
#include "mobile/hubs/MessageGuard.h"
#include "mobile/records/RecordText.h"

namespace mobile {
namespace {

struct ValueStatics {
  base::Event<const ValueResultA&> valueEventA;
  base::Event<const ValueResultB&> valueEventB;
  base::Event<const TextResult&> textResultEvent;
};

ValueStatics& Statics() { return engine::WorldState<ValueStatics>(); }

std::optional<int32_t> ReadNumber(const std::optional<std::string>& text, std::string_view where) {
  return ReadMessage(where, [&] { return text ? RecordText::Int(*text, where) : 0; });
}

}  // namespace

ValueResultB::ValueResultB(std::string_view errorText)
    : CodeMessageResultList(CodeMessageResult::Parse(errorText)) {}

TextResult::TextResult(std::string_view errorText)
    : CodeMessageResultList(CodeMessageResult::Parse(errorText)) {}

void ValueResultReceiver::Describe(base::TypeBuilder<ValueResultReceiver>& type) {
  type.Base<util::SingletonBehaviour>()
      .Method("OnValueA", &ValueResultReceiver::OnValueA)
      .Method("OnValueB", &ValueResultReceiver::OnValueB)
      .Method("OnValueBFailed", &ValueResultReceiver::OnValueBFailed)
      .Method("OnText", &ValueResultReceiver::OnText)
      .Method("OnTextFailed", &ValueResultReceiver::OnTextFailed);
}

base::Event<const ValueResultA&>& ValueResultReceiver::ValueEventA() { return Statics().valueEventA; }
base::Event<const ValueResultB&>& ValueResultReceiver::ValueEventB() { return Statics().valueEventB; }
base::Event<const TextResult&>& ValueResultReceiver::TextResultEvent() { return Statics().textResultEvent; }

void ValueResultReceiver::Awake() { engine::DontDestroyOnLoad(GetGameObject()); }

void ValueResultReceiver::OnValueA(std::optional<std::string> text) {
  if (const auto value = ReadNumber(text, "ValueResultReceiver.OnValueA"))
    ValueEventA().Invoke(ValueResultA(*value));
}

void ValueResultReceiver::OnValueB(std::optional<std::string> text) {
  if (const auto value = ReadNumber(text, "ValueResultReceiver.OnValueB"))
    ValueEventB().Invoke(ValueResultB(*value));
}

void ValueResultReceiver::OnValueBFailed(std::optional<std::string> text) {
  constexpr std::string_view kWhere = "ValueResultReceiver.OnValueBFailed";
  const auto result =
      ReadMessage(kWhere, [&] { return ValueResultB(std::string_view(RequireText(text, kWhere))); });
  if (result) ValueEventB().Invoke(*result);
}

void ValueResultReceiver::OnText(std::optional<std::string> text) {
  TextResult result;
  result.text = text.value_or("");
  TextResultEvent().Invoke(result);
}

void ValueResultReceiver::OnTextFailed(std::optional<std::string> text) {
  constexpr std::string_view kWhere = "ValueResultReceiver.OnTextFailed";
  const auto result = ReadMessage(kWhere, [&] { return TextResult(RequireText(text, kWhere)); });
  if (result) TextResultEvent().Invoke(*result);
}

void ValueResultReceiver::RequestValueA() {}
void ValueResultReceiver::RequestValueB() {}
void ValueResultReceiver::RequestText() {}

void StateValueReceiver::Describe(base::TypeBuilder<StateValueReceiver>& type) {
  type.Base<util::SingletonBehaviour>().Method("OnState", &StateValueReceiver::OnState);
}

void StateValueReceiver::Awake() { engine::DontDestroyOnLoad(GetGameObject()); }

void StateValueReceiver::OnState(std::optional<std::string> text) {
  if (const auto value = ReadNumber(text, "StateValueReceiver.OnState"))
    stateChanged.Invoke(static_cast<ReceiverState>(*value));
}

void IdleServiceBehaviour::Describe(base::TypeBuilder<IdleServiceBehaviour>& type) {
  type.Base<util::SingletonBehaviour>();
}

void IdleServiceBehaviour::Awake() { engine::DontDestroyOnLoad(GetGameObject()); }
void IdleServiceBehaviour::OpenSession() {}
void IdleServiceBehaviour::CloseSession() {}

}  // namespace mobile
