/*
 * Opens a connection from typed fields and shows what becomes of it. `Connect` makes a new
 * connection and runs it as a coroutine of this panel, `OnStatus` keeps the last report as text,
 * and `Update` polls the connection and rewrites the labels each frame. Until `Connect` has had
 * valid input there is no connection, so both transports read "not started" and `SendKeepAlive`
 * does nothing.
 */
#include "ui/gallery/ServerLinkPanel.h"

#include "base/Describe.h"
#include "base/Parse.h"
#include "engine/ui/InputField.h"
#include "model/PlayerDataCache.h"
#include "model/net/GameServerConnection.h"

namespace game {
namespace {

constexpr const char* kStateNames[] = {"disconnected", "connecting", "handshake sent", "connected"};

std::string StateText(const char* road, const IServerTransport* transport) {
  if (!transport) return fmt::format("{}: not started", road);
  // The clamp keeps the index inside the table: a state of 7 reads as connected, one of -1 as
  // disconnected.
  return fmt::format("{}: {}", road, kStateNames[std::clamp(transport->GetState(), 0, 3)]);
}

}  // namespace

void ServerLinkPanel::Describe(TypeBuilder<ServerLinkPanel>& type) {
  type.Base<Behaviour>()
      .Method("Connect", &ServerLinkPanel::Connect)
      .Method("SendKeepAlive", &ServerLinkPanel::SendKeepAlive);
}

template <class T>
T& ServerLinkPanel::Part(std::string_view path) const {
  const Ref<Transform> found = GetTransform().Find(path);
  if (!found) throw RangeError(fmt::format("The server link has no {}", path));
  return *found->GetComponent<T>();
}

void ServerLinkPanel::Connect() {
  const std::string host(Trim(Part<InputField>("Host").GetText()));
  const std::optional<int> port = TryParseInt(Part<InputField>("Port").GetText());
  // Rejected input returns before the connection is replaced, so an earlier one is kept.
  if (host.empty() || !port) {
    lastStatus = "type a host and a port";
    return;
  }
  connection = MakeShared<GameServerConnection>();
  // Added before `Connect`, so that a status raised during that call is not missed.
  connection->AddStatusListener({this, &ServerLinkPanel::OnStatus});
  connection->Connect(host, *port, Part<InputField>("Handshake").GetText());
  StartCoroutine(connection->Run());
}

void ServerLinkPanel::SendKeepAlive() {
  if (connection) connection->SendRequest(rules::GameMessage(rules::RequestKind::KeepAlive));
}

void ServerLinkPanel::OnStatus(int kind, int code, const Value&) {
  // The running count tells a repeated report from an old one with the same numbers.
  lastStatus = fmt::format("{}, {} (call {})", kind, code, ++statusCalls);
}

void ServerLinkPanel::Update() {
  const auto transport = [&](int index) -> const IServerTransport* {
    return connection ? connection->Transports()[index].get() : nullptr;
  };
  Part<TextLabel>("UdpState").SetText(StateText("UDP", transport(0)));
  Part<TextLabel>("TcpState").SetText(StateText("TCP", transport(1)));
  Part<TextLabel>("Pending").SetText(fmt::format("Pending: {}", connection ? connection->PendingCount() : 0));
  Part<TextLabel>("LastStatus").SetText(fmt::format("Last status: {}", lastStatus));
  const Ref<PlayerDataCache> mirror = PlayerDataCache::Instance();
  const std::string name =
      mirror && mirror->profile ? mirror->profile->displayName : std::string("nobody yet");
  Part<TextLabel>("PlayerName").SetText(fmt::format("Player: {}", name));
}

}  // namespace game
