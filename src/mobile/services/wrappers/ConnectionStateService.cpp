#include "mobile/services/wrappers/ConnectionStateService.h"

#include "engine/scene/Object.h"
#include "engine/scene/WorldState.h"
#include "mobile/hubs/MessageGuard.h"
#include "mobile/native/Separators.h"
#include "mobile/records/TextListCodec.h"

namespace mobile {
namespace {

struct ConnectionStatics {
  base::Event<const CodeMessageResultList&> operationEvent;
  base::Event<const CodeMessageResultList&> connectEvent;
  base::Event<const IdListResult&> idListEvent;
  base::Event<const CodeMessageResult&> disconnectEvent;
  base::Event<bool> flagEvent;
  base::Event<> closedEvent;
};

ConnectionStatics& Statics() { return engine::WorldState<ConnectionStatics>(); }

std::optional<base::Shared<CodeMessageResult>> ReadError(const std::optional<std::string>& text,
                                                         std::string_view where) {
  return ReadMessage(where, [&] { return CodeMessageResult::Parse(RequireText(text, where)); });
}

}  // namespace

void ServiceWrapperB6::Describe(base::TypeBuilder<ServiceWrapperB6>& type) {
  type.Base<util::SingletonBehaviour>()
      .Method("OnOperationDone", &ServiceWrapperB6::OnOperationDone)
      .Method("OnOperationFailed", &ServiceWrapperB6::OnOperationFailed)
      .Method("OnConnected", &ServiceWrapperB6::OnConnected)
      .Method("OnConnectFailed", &ServiceWrapperB6::OnConnectFailed)
      .Method("OnDisconnected", &ServiceWrapperB6::OnDisconnected)
      .Method("OnClosed", &ServiceWrapperB6::OnClosed)
      .Method("OnFlagCleared", &ServiceWrapperB6::OnFlagCleared)
      .Method("OnIdList", &ServiceWrapperB6::OnIdList);
}

base::Event<const CodeMessageResultList&>& ServiceWrapperB6::OperationEvent() {
  return Statics().operationEvent;
}
base::Event<const CodeMessageResultList&>& ServiceWrapperB6::ConnectEvent() { return Statics().connectEvent; }
base::Event<const IdListResult&>& ServiceWrapperB6::IdListEvent() { return Statics().idListEvent; }
base::Event<const CodeMessageResult&>& ServiceWrapperB6::DisconnectEvent() {
  return Statics().disconnectEvent;
}
base::Event<bool>& ServiceWrapperB6::FlagEvent() { return Statics().flagEvent; }
base::Event<>& ServiceWrapperB6::ClosedEvent() { return Statics().closedEvent; }

void ServiceWrapperB6::Awake() { engine::DontDestroyOnLoad(GetGameObject()); }

void ServiceWrapperB6::OnOperationDone() { OperationEvent().Invoke(CodeMessageResultList()); }

void ServiceWrapperB6::OnOperationFailed(std::optional<std::string> text) {
  if (const auto error = ReadError(text, "ServiceWrapperB6.OnOperationFailed"))
    OperationEvent().Invoke(CodeMessageResultList(*error));
}

void ServiceWrapperB6::OnConnected() {
  connected = true;
  ConnectEvent().Invoke(CodeMessageResultList());
}

void ServiceWrapperB6::OnConnectFailed(std::optional<std::string> text) {
  if (const auto error = ReadError(text, "ServiceWrapperB6.OnConnectFailed"))
    ConnectEvent().Invoke(CodeMessageResultList(*error));
}

// A report that does not read leaves the flag as it was, like every other refused report.
void ServiceWrapperB6::OnDisconnected(std::optional<std::string> text) {
  const auto error = ReadError(text, "ServiceWrapperB6.OnDisconnected");
  if (!error) return;
  connected = false;
  DisconnectEvent().Invoke(**error);
}

void ServiceWrapperB6::OnClosed() {
  connected = false;
  ClosedEvent().Invoke();
}

void ServiceWrapperB6::OnFlagCleared() { FlagEvent().Invoke(false); }

void ServiceWrapperB6::OnIdList(std::optional<std::string> text) {
  constexpr std::string_view kWhere = "ServiceWrapperB6.OnIdList";
  const auto ids =
      ReadMessage(kWhere, [&] { return TextListCodec::Split(RequireText(text, kWhere), kListSeparator); });
  if (ids) IdListEvent().Invoke(IdListResult{*ids});
}

void ServiceWrapperB6::Disconnect() { connected = false; }
void ServiceWrapperB6::SignOut() { connected = false; }
void ServiceWrapperB6::Reset() { connected = false; }
void ServiceWrapperB6::Connect() {}

}  // namespace mobile
