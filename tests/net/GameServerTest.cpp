#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <mutex>
#include <thread>

#include "core/GameBehaviour.h"
#include "core/LogChannels.h"
#include "core/root/GameRoot.h"
#include "engine/scene/World.h"
#include "model/PlayerDataCache.h"
#include "model/net/GameServerClient.h"
#include "model/net/GameServerConnection.h"
#include "model/net/GameServerTcpClient.h"
#include "rules/net/PayloadCodec.h"
#include "rules/net/WireFormat.h"
#include "support/GameTest.h"
#include "support/StandInGameServer.h"

using namespace game;
using rules::GameMessage;
using rules::RequestKind;
using rules::ResponseEnvelope;
using Trick = StandInGameServer::Trick;

namespace {

enum class Road { Udp, Tcp };

std::string RoadName(const testing::TestParamInfo<Road>& road) {
  return road.param == Road::Udp ? "Udp" : "Tcp";
}

/// One status listener call.
struct Status {
  int kind;
  int code;
  base::Value object;
};

}  // namespace

/// The game, a stand-in server that serves one road only, and a connection run by a component.
class GameServerRoad : public GameTest, public testing::WithParamInterface<Road> {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    LogChannels::SetEnabled(LogChannel::Network, true);
    server.SetRoads(GetParam() == Road::Udp, GetParam() == Road::Tcp);
    connection->AddStatusListener({connection, [this](int kind, int code, const base::Value& object) {
                                     statuses.push_back({kind, code, object});
                                   }});
    login = connection->Connect("127.0.0.1", server.Port(), "tactics");
    sentBeforeRun = login->sendCount;
    host = &Spawn<GameBehaviour>("Link");
    host->StartCoroutine(connection->Run());
  }

  IServerTransport& Road() const { return *connection->Transports()[GetParam() == Road::Udp ? 0 : 1]; }
  double Now() const { return engine::World::Current().GetClock().Now().Ticks() / 1e7; }

  /// Until the envelope is answered, in at most 20 seconds of real time.
  [[nodiscard]] bool Answered(const Shared<ResponseEnvelope>& envelope) {
    return RunUntilReally([&] { return envelope->answeredAt != base::DateTime::MinValue(); }, 20);
  }

  /// How many log lines so far hold the text.
  int Lines(std::string_view text) {
    const std::lock_guard guard(linesLock);
    return static_cast<int>(std::ranges::count_if(
        lines, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
  }

  std::mutex linesLock;
  std::vector<std::string> lines;
  base::LogSink sink{[this](base::LogLevel, std::string_view line) {
    const std::lock_guard guard(linesLock);
    lines.emplace_back(line);
  }};
  StandInGameServer server;
  Shared<GameServerConnection> connection = MakeShared<GameServerConnection>();
  Shared<ResponseEnvelope> login;
  GameBehaviour* host = nullptr;
  std::vector<Status> statuses;
  int sentBeforeRun = -1;
};

INSTANTIATE_TEST_SUITE_P(Roads, GameServerRoad, testing::Values(Road::Udp, Road::Tcp), RoadName);

TEST_P(GameServerRoad, TheLoginIsAnsweredAndTheAnswerReachesTheMirror) {
  EXPECT_EQ(sentBeforeRun, 0);
  EXPECT_EQ(login->message.kind, RequestKind::Login);
  ASSERT_TRUE(Answered(login));
  EXPECT_TRUE(Road().IsConnected());
  EXPECT_EQ(login->sendCount, 1);
  EXPECT_EQ(server.LoginClientIds(), std::vector<std::string>{GameRoot::GetClientId()});
  ASSERT_TRUE(PlayerDataCache::Instance()->profile);
  EXPECT_FALSE(PlayerDataCache::Instance()->profile->displayName.empty());
  ASSERT_EQ(statuses.size(), 1u);
  EXPECT_EQ(statuses[0].kind, GameServerConnection::Answered);
  EXPECT_EQ(statuses[0].object.As<Shared<ResponseEnvelope>>()->message.sequence, login->sequence);

  // The next request waits for nothing, and one of the same kind is refused while it is pending.
  const auto first = connection->SendRequest(GameMessage(RequestKind::KeepAlive));
  EXPECT_EQ(connection->SendRequest(GameMessage(RequestKind::KeepAlive)), nullptr);
  EXPECT_EQ(statuses.back().kind, GameServerConnection::Refused);
  EXPECT_EQ(first->sequence, login->sequence + 1);
  ASSERT_TRUE(Answered(first));
  EXPECT_EQ(first->message.sequence, first->sequence);
}

TEST_P(GameServerRoad, ADroppedAnswerIsAskedForAgainAfterThreeSeconds) {
  ASSERT_TRUE(Answered(login));
  // Counted from here: on a busy machine the login itself can be asked for again before its answer comes.
  const int before = server.MessageCount();
  server.SetTrick(Trick::DropAnswer);
  const auto request = connection->SendRequest(GameMessage(RequestKind::KeepAlive));
  ASSERT_TRUE(RunUntilReally([&] { return request->sendCount == 1; }));
  const double sent = Now();
  ASSERT_TRUE(Answered(request));
  EXPECT_EQ(request->sendCount, 2);
  EXPECT_GE(Now() - sent, 3.0);
  EXPECT_EQ(server.MessageCount() - before, 2);
}

TEST_P(GameServerRoad, AQuietLinkIsKeptAliveAfterSixtySeconds) {
  ASSERT_TRUE(Answered(login));
  const double answered = Now();
  ASSERT_TRUE(RunUntilReally([&] { return server.ReceivedKinds().size() == 2; }, 60));
  EXPECT_EQ(server.ReceivedKinds().back(), static_cast<int>(RequestKind::KeepAlive));
  EXPECT_GE(Now() - answered, 60.0);
  EXPECT_LT(Now() - answered, 61.0);
}

TEST_P(GameServerRoad, ADroppedLinkConnectsAgainAndTheRequestIsAnswered) {
  ASSERT_TRUE(Answered(login));
  const int handshakes = server.HandshakeCount();
  server.SetTrick(Trick::DropLink);
  const auto request = connection->SendRequest(GameMessage(RequestKind::KeepAlive));
  ASSERT_TRUE(Answered(request));
  EXPECT_EQ(server.HandshakeCount(), handshakes + 1);
  EXPECT_TRUE(connection->IsRunning());
}

TEST_P(GameServerRoad, AConnectionEventEndsTheRunAndDropsThePending) {
  ASSERT_TRUE(Answered(login));
  server.SetTrick(Trick::ConnectionEvent);
  const auto request = connection->SendRequest(GameMessage(RequestKind::KeepAlive));
  ASSERT_TRUE(RunUntilReally([&] { return !connection->IsRunning(); }));
  ASSERT_EQ(statuses.size(), 2u);
  EXPECT_EQ(statuses[1].kind, GameServerConnection::ConnectionEvent);
  EXPECT_EQ(statuses[1].code, 5);
  EXPECT_EQ(statuses[1].object.As<int>(), 5);
  EXPECT_FALSE(connection->HasPending());
  EXPECT_EQ(request->answeredAt, base::DateTime::MinValue());
}

struct BadBytes {
  Trick trick;
  const char* error;  ///< The error line that the codec writes, if any.
  const char* line;   ///< The transport's line, if any.
};

TEST_P(GameServerRoad, BadBytesDropTheLinkAndTheRequestIsAnsweredAfterwards) {
  const BadBytes cases[] = {
      {Trick::GzipBomb, "Cannot unpack", "A payload does not unpack"},
      {Trick::BadPadding, "Cannot decrypt", "A payload does not decrypt"},
      {Trick::EmptyPush, nullptr, nullptr},
      {Trick::EmptyFrame, nullptr, "A frame has an impossible length"},
      {Trick::NegativeFrame, nullptr, "A frame has an impossible length"},
      {Trick::HugeFrame, nullptr, "A frame has an impossible length"},
  };
  ASSERT_TRUE(Answered(login));
  for (const BadBytes& bad : cases) {
    const bool tcpOnly =
        bad.trick == Trick::EmptyFrame || bad.trick == Trick::NegativeFrame || bad.trick == Trick::HugeFrame;
    if ((GetParam() == Road::Udp && tcpOnly) || (GetParam() == Road::Tcp && bad.trick == Trick::EmptyPush))
      continue;
    std::optional<ExpectedError> error;
    if (bad.error) error.emplace(bad.error);
    const int handshakes = server.HandshakeCount();
    const int before = bad.line ? Lines(bad.line) : 0;
    server.SetTrick(bad.trick);
    const auto request = connection->SendRequest(GameMessage(RequestKind::KeepAlive));
    ASSERT_TRUE(Answered(request)) << static_cast<int>(bad.trick);
    // The link is made again, though not always before the answer: the frames run the clock faster than real
    // time, so where the bad bytes are slow to make and read, the request may be sent again, and answered, on
    // the old link first.
    if (bad.line) {
      EXPECT_TRUE(RunUntilReally([&] { return server.HandshakeCount() == handshakes + 1; }, 20))
          << static_cast<int>(bad.trick);
    }
    EXPECT_EQ(server.HandshakeCount(), handshakes + (bad.line ? 1 : 0)) << static_cast<int>(bad.trick);
    if (bad.line) {
      EXPECT_EQ(Lines(bad.line), before + 1) << bad.line;
    }
    if (error) {
      EXPECT_EQ(error->Count(), 1);
    }
  }
}

TEST_P(GameServerRoad, AShortOrRepeatedHandshakeAnswerIsLeftAside) {
  ASSERT_TRUE(Answered(login));
  for (const Trick trick : {Trick::ShortHandshake, Trick::RepeatHandshake}) {
    const int handshakes = server.HandshakeCount();
    // A link dropped on purpose makes the next handshake, which meets the trick.
    server.SetTrick(trick);
    server.SetTrick(Trick::DropLink);
    const auto dropping = connection->SendRequest(GameMessage(RequestKind::KeepAlive));
    ASSERT_TRUE(Answered(dropping));
    EXPECT_EQ(server.HandshakeCount(), handshakes + 1);
    const auto request = connection->SendRequest(GameMessage(RequestKind::KeepAlive));
    ASSERT_TRUE(Answered(request));
    EXPECT_EQ(request->sendCount, 1);
  }
  if (GetParam() == Road::Udp) {
    EXPECT_EQ(Lines("A handshake answer of 20 bytes is refused"), 1);
    EXPECT_EQ(Lines("A handshake answer came unasked"), 1);
    EXPECT_EQ(Lines("The server drops the link"), 2);
  }
}

/// The transports alone, before any socket opens.
using GameServerLookup = GameTest;

TEST_F(GameServerLookup, ANameIsLookedUpAndALiteralIsNot) {
  for (const bool udp : {true, false}) {
    std::unique_ptr<ServerTransport> literal, named;
    if (udp) {
      literal = std::make_unique<GameServerClient>("127.0.0.1", 9, "x");
      named = std::make_unique<GameServerClient>("localhost", 9, "x");
    } else {
      literal = std::make_unique<GameServerTcpClient>("127.0.0.1", 9, "x");
      named = std::make_unique<GameServerTcpClient>("localhost", 9, "x");
    }
    literal->Tick();
    EXPECT_FALSE(literal->IsLookingUp());
    EXPECT_EQ(literal->AttemptCount(), 1);
    named->Tick();
    EXPECT_TRUE(named->IsLookingUp());
    EXPECT_EQ(named->AttemptCount(), 0);
    // The count stays while the lookup runs, and the next tick after it connects.
    ASSERT_TRUE(RunUntilReally([&] {
      named->Tick();
      return named->AttemptCount() != 0;
    }));
    EXPECT_EQ(named->AttemptCount(), 1);
    EXPECT_FALSE(named->IsLookingUp());
  }
}

namespace {

/// A bare TCP listener on 127.0.0.1 that plays the server's side by hand.
class HandServer {
 public:
  HandServer() {
    listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener, 1);
    socklen_t length = sizeof address;
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
  }
  ~HandServer() {
    if (connection >= 0) close(connection);
    close(listener);
  }

  bool Accept() {
    if (connection < 0) connection = accept(listener, nullptr, nullptr);
    return connection >= 0;
  }
  void Write(base::BytesView bytes) const {
    ASSERT_EQ(send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL), long(bytes.size()));
  }
  base::Bytes Read(std::size_t count) const {
    base::Bytes bytes(count, '\0');
    std::size_t got = 0;
    while (got < count) {
      const long read = recv(connection, bytes.data() + got, count - got, 0);
      if (read <= 0) throw std::runtime_error("The client went away");
      got += static_cast<std::size_t>(read);
    }
    return bytes;
  }

  int listener = -1;
  int connection = -1;
  int port = 0;
};

}  // namespace

TEST_F(GameServerLookup, TcpFramesSplitOverReadsOrPackedInOneAreAllCut) {
  namespace Wire = rules::WireFormat;
  HandServer server;
  GameServerTcpClient client("127.0.0.1", server.port, "tactics");
  ASSERT_TRUE(RunUntilReally([&] {
    client.Tick();
    server.Accept();
    return client.GetState() == IServerTransport::HandshakeSent;
  }));
  while (client.WaitingBytes() > 0) client.Tick();
  const base::Bytes header = server.Read(Wire::kFrameHeaderSize);
  const base::Bytes request = server.Read(static_cast<std::size_t>(Wire::Get<int32_t>(header, 8)));
  const auto publics = Wire::ReadTcpHandshakeRequest(request);
  ASSERT_TRUE(publics);
  EXPECT_EQ(publics->second, "tactics");

  rules::KeyAgreement agreement;
  const auto first = agreement.CreateKeyPair(), second = agreement.CreateKeyPair();
  const base::Bytes key =
      Wire::SessionKey(rules::KeyAgreement::SharedValue(first.privateValue, publics->first.first),
                       rules::KeyAgreement::SharedValue(second.privateValue, publics->first.second));
  const base::Bytes answer = Wire::TcpHandshakeAnswer(77, {first.publicValue, second.publicValue});
  const auto tickAWhile = [&] {
    for (int i = 0; i < 20; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      client.Tick();
    }
  };
  for (const std::size_t cut : {0, 5, 20}) {
    server.Write(
        base::BytesView(answer).substr(cut, cut == 20 ? base::BytesView::npos : (cut == 0 ? 5 : 15)));
    tickAWhile();
  }
  ASSERT_EQ(client.GetState(), IServerTransport::Connected);
  EXPECT_EQ(client.SessionId(), 77u);

  base::Bytes frames, messageStream, payload;
  for (int sequence = 1; sequence <= 4; ++sequence) {
    GameMessage message(RequestKind::KeepAlive);
    message.sequence = sequence;
    payload.clear();
    ASSERT_TRUE(rules::PayloadCodec::WritePayload(key, message, 0, messageStream, payload));
    Wire::AppendFrameHeader(frames, 77, static_cast<int32_t>(payload.size()));
    frames += payload;
  }
  const std::size_t lastFrame = frames.size() - (Wire::kFrameHeaderSize + payload.size());
  server.Write(
      base::BytesView(frames).substr(0, lastFrame + 7));  // three whole frames and a piece of the fourth
  tickAWhile();
  server.Write(base::BytesView(frames).substr(lastFrame + 7));
  tickAWhile();
  std::vector<int> sequences;
  uint8_t flags = 0;
  GameMessage received;
  while (client.TryReceive(messageStream, payload, flags, received)) sequences.push_back(received.sequence);
  EXPECT_EQ(sequences, (std::vector<int>{1, 2, 3, 4}));

  // A frame with another session's id drops the link.
  base::Bytes foreign = frames.substr(0, lastFrame);
  Wire::Put(std::span<char>(foreign), 0, uint64_t{78});
  server.Write(foreign);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  client.Tick();
  EXPECT_EQ(client.GetState(), IServerTransport::Disconnected);
}

TEST_F(GameServerLookup, UdpControlDatagramsAreReadOrLeftAsideByTheirCodes) {
  namespace Wire = rules::WireFormat;
  LogChannels::SetEnabled(LogChannel::Network, true);
  std::vector<std::string> lines;
  std::mutex linesLock;
  const base::LogSink sink([&](base::LogLevel, std::string_view line) {
    const std::lock_guard guard(linesLock);
    lines.emplace_back(line);
  });
  const auto logged = [&](std::string_view text) {
    const std::lock_guard guard(linesLock);
    return std::ranges::any_of(lines,
                               [&](const std::string& line) { return line.find(text) != std::string::npos; });
  };

  const int server = socket(AF_INET, SOCK_DGRAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  getsockname(server, reinterpret_cast<sockaddr*>(&address), &length);
  GameServerClient client("127.0.0.1", ntohs(address.sin_port), "tactics");
  client.Tick();
  ASSERT_EQ(client.GetState(), IServerTransport::HandshakeSent);

  char buffer[2048];
  sockaddr_in from{};
  socklen_t fromLength = sizeof from;
  const long size =
      recvfrom(server, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &fromLength);
  const auto request = Wire::ReadUdpHandshakeRequest(base::BytesView(buffer, static_cast<std::size_t>(size)));
  ASSERT_TRUE(request);
  EXPECT_EQ(request->second, "tactics");
  const auto reply = [&](base::BytesView datagram) {
    sendto(server, datagram.data(), datagram.size(), 0, reinterpret_cast<sockaddr*>(&from), fromLength);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    client.Tick();
  };
  rules::KeyAgreement agreement;
  const auto first = agreement.CreateKeyPair(), second = agreement.CreateKeyPair();
  const base::Bytes answer = Wire::UdpHandshakeAnswer(5, {first.publicValue, second.publicValue});

  reply(base::Bytes(8, '\0'));                   // no code
  reply(Wire::UdpControl(21));                   // a code that is not defined
  reply(base::BytesView(answer).substr(0, 32));  // one byte short
  reply(base::Bytes(40, '\x01'));                // segments, and no session yet
  EXPECT_EQ(client.GetState(), IServerTransport::HandshakeSent);
  EXPECT_TRUE(logged("A control datagram of 8 bytes has no code"));
  EXPECT_TRUE(logged("the unknown code 21"));
  EXPECT_TRUE(logged("A handshake answer of 32 bytes is refused"));

  reply(answer);
  ASSERT_EQ(client.GetState(), IServerTransport::Connected);
  reply(answer);
  EXPECT_TRUE(logged("A handshake answer came unasked"));
  EXPECT_EQ(client.GetState(), IServerTransport::Connected);

  // A defined code other than 1 and 8 reaches the connection as a payload of its own.
  reply(Wire::UdpControl(3));
  base::Bytes messageStream, payloadStream;
  uint8_t flags = 0;
  GameMessage message;
  ASSERT_TRUE(client.TryReceive(messageStream, payloadStream, flags, message));
  EXPECT_EQ(flags, 3);
  EXPECT_EQ(message.kind, RequestKind{});

  reply(Wire::UdpControl(8));
  EXPECT_EQ(client.GetState(), IServerTransport::Disconnected);
  close(server);
}

TEST_P(GameServerRoad, RequestsGoOneAtATimeOldestFirst) {
  ASSERT_TRUE(Answered(login));
  const auto first = connection->SendRequest(GameMessage(RequestKind::KeepAlive));
  const auto second = connection->SendRequest(GameMessage(RequestKind::GetShops));
  ASSERT_TRUE(Answered(second));
  EXPECT_GE(second->sentAt, first->answeredAt);
  EXPECT_EQ(server.ReceivedKinds(),
            (std::vector<int>{static_cast<int>(RequestKind::Login), static_cast<int>(RequestKind::KeepAlive),
                              static_cast<int>(RequestKind::GetShops)}));
}

TEST_F(GameServerLookup, NothingIsSentWhileNoTransportIsConnected) {
  // A port that nobody serves: the datagram socket hears its refusal, the stream socket is refused.
  const int closed = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(closed, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  getsockname(closed, reinterpret_cast<sockaddr*>(&address), &length);
  const auto connection = MakeShared<GameServerConnection>();
  const auto login = connection->Connect("127.0.0.1", ntohs(address.sin_port), "tactics");
  Spawn<GameBehaviour>("Link").StartCoroutine(connection->Run());
  RunSeconds(10);
  EXPECT_EQ(login->sendCount, 0);
  EXPECT_TRUE(connection->HasPending());
  EXPECT_TRUE(connection->IsRunning());
  close(closed);
}
