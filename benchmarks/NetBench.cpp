// What the network road costs beyond the bare sockets and the bare cipher under it.

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "Figures.h"
#include "base/Crypto.h"
#include "engine/net/Sockets.h"
#include "engine/scene/World.h"
#include "model/net/GameServerTcpClient.h"
#include "protocol/GameMessage.h"
#include "rules/net/KeyAgreement.h"
#include "rules/net/PayloadCodec.h"
#include "rules/net/ReliableSession.h"
#include "rules/net/WireFormat.h"

namespace {

namespace Wire = rules::WireFormat;
using base::Bytes;

// Measures the TCP transport, the reliable session over UDP and the payload codec, each against
// the bare socket or cipher beneath it. The network benchmarks start echo peers on threads of
// their own, bound to loopback ports, and connect a client to each. One message travels at a time,
// and batches of both kinds alternate. Peers join their threads when destroyed, so the order in
// which sockets close and locals are declared matters.
constexpr int kRoundTrips = 10'000;
constexpr int kMessageSize = 200;
// Both ends of the reliable session are built with this same number.
constexpr uint64_t kConversation = 1;
// Each batch holds 10,000 / 10 = 1,000 round trips.
constexpr int kBatches = 10;

/// Runs `work` `count` times.
template <class Work>
void Repeat(int count, Work work) {
  for (int i = 0; i < count; ++i) work();
}

/// Batches of round trips taken in turns, so that the load of a busy machine weighs on both alike: the figure
/// is the median of the batches' ratios, beside the medians of the whole number of round trips.
void ReportBatches(const std::string& what, const bench::Turns& turns, double target) {
  // The medians are seconds per batch, so they are scaled to microseconds and then to all batches:
  // 0.02 s becomes 0.02 * 1e6 * 10 = 200,000 us.
  bench::Report({.name = fmt::format("{} ({:.0f} us against {:.0f})", what, turns.ours * 1e6 * kBatches,
                                     turns.theirs * 1e6 * kBatches),
                 .unit = "x",
                 .value = turns.ratio,
                 .limit = target});
}

// Port 0 lets the system pick a free port when the address is bound; PortOf then reads which one
// it was.
sockaddr_in Loopback(int port = 0) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<uint16_t>(port));
  return address;
}

int PortOf(int socket) {
  sockaddr_in address{};
  socklen_t length = sizeof address;
  getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
  return ntohs(address.sin_port);
}

// A stream may hand over a message in pieces, say 120 bytes and then 80 of 200, so this reads on
// until the count is met. It answers false when the peer closes or the read fails, and true at
// once for a count of zero, as with an empty payload.
bool ReadAll(int socket, char* into, std::size_t count) {
  while (count > 0) {
    const long read = recv(socket, into, count, 0);
    if (read <= 0) return false;
    into += read;
    count -= static_cast<std::size_t>(read);
  }
  return true;
}

// Sends the rest after a partial write. MSG_NOSIGNAL turns a write to a closed connection into an
// error instead of a signal that would end the process; the error just ends the loop, and the
// caller notices at its next read.
void WriteAll(int socket, const char* bytes, std::size_t count) {
  while (count > 0) {
    const long sent = send(socket, bytes, count, MSG_NOSIGNAL);
    if (sent <= 0) return;
    bytes += sent;
    count -= static_cast<std::size_t>(sent);
  }
}

/// A TCP listener on 127.0.0.1 whose one connection a thread serves with `serve`.
class TcpPeer {
 public:
  template <class Serve>
  explicit TcpPeer(Serve serve) : listener(socket(AF_INET, SOCK_STREAM, 0)) {
    const sockaddr_in address = Loopback();
    bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    // Listening starts before the thread does, so a client may connect as soon as the constructor
    // returns, even if accept has not been reached.
    listen(listener, 1);
    port = PortOf(listener);
    thread = std::thread([this, serve] {
      const int connection = accept(listener, nullptr, nullptr);
      const int on = 1;
      // Without this, small writes could be held back to be merged, and the delay would drown the
      // cost being measured.
      setsockopt(connection, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
      serve(connection);
      close(connection);
    });
  }
  ~TcpPeer() {
    // The thread ends once `serve` returns, which for both echo functions means the client has
    // closed its connection. The client must therefore go before the peer, or this join waits on.
    thread.join();
    close(listener);
  }

  int listener;
  int port = 0;
  std::thread thread;
};

/// The server's side of the TCP road: the handshake, then every frame back as it came.
void EchoFrames(int connection) {
  Bytes header(Wire::kFrameHeaderSize, '\0');
  while (ReadAll(connection, header.data(), header.size())) {
    // The payload's length is the 32-bit integer at byte 8 of the frame header.
    Bytes payload(static_cast<std::size_t>(Wire::Get<int32_t>(header, 8)), '\0');
    if (!ReadAll(connection, payload.data(), payload.size())) return;
    if (const auto request = Wire::ReadTcpHandshakeRequest(payload)) {
      rules::KeyAgreement agreement;
      const auto first = agreement.CreateKeyPair(), second = agreement.CreateKeyPair();
      // The shared value is worked out and dropped, since later frames go back unopened and this
      // side needs no key. All of this happens while the client connects, before timing starts.
      benchmark::DoNotOptimize(rules::KeyAgreement::SharedValue(first.privateValue, request->first.first));
      const Bytes answer = Wire::TcpHandshakeAnswer(9, {first.publicValue, second.publicValue});
      WriteAll(connection, answer.data(), answer.size());
    } else {
      // Header and payload go out in a single write, so that one frame does not become two small
      // sends.
      const Bytes frame = header + payload;
      WriteAll(connection, frame.data(), frame.size());
    }
  }
}

void EchoBytes(int connection) {
  char buffer[kMessageSize];
  while (ReadAll(connection, buffer, sizeof buffer)) WriteAll(connection, buffer, sizeof buffer);
}

void TcpTransportAgainstBareTcp(benchmark::State& state) {
  engine::World world;
  bench::Turns turns;
  for (auto _ : state) {
    TcpPeer framePeer(EchoFrames), bytePeer(EchoBytes);
    // Declared after the peers, so it is destroyed before them and framePeer's thread can see the
    // connection end.
    game::GameServerTcpClient client("127.0.0.1", framePeer.port, "bench");
    while (!client.IsConnected()) client.Tick();
    rules::GameMessage message(rules::RequestKind::KeepAlive);
    // The text takes 200 - 20 = 180 bytes, leaving 20 of the bare message's size for the rest of
    // the message.
    message.text = Bytes(kMessageSize - 20, 'm');
    // Kept outside the timed loop, so the same buffers serve every round trip.
    Bytes messageStream, payloadStream;
    uint8_t flags = 0;
    rules::GameMessage answer;

    const int bare = ::socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = Loopback(bytePeer.port);
    connect(bare, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    const int on = 1;
    // Matches the option the peer sets on its own end, so neither direction of the bare road is
    // delayed.
    setsockopt(bare, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    char buffer[kMessageSize] = {};

    turns = bench::TimeInTurns(
        kBatches,
        [&] {
          // The next message is sent only after the answer to the last has been received, so this
          // measures latency and not throughput.
          Repeat(kRoundTrips / kBatches, [&] {
            client.TrySend(message, messageStream, payloadStream);
            // The transport never waits, so the loop gives the processor away between its ticks.
            for (client.Tick(); !client.TryReceive(messageStream, payloadStream, flags, answer);
                 client.Tick())
              std::this_thread::yield();
          });
        },
        [&] {
          Repeat(kRoundTrips / kBatches, [&] {
            WriteAll(bare, buffer, sizeof buffer);
            ReadAll(bare, buffer, sizeof buffer);
          });
        },
        bench::WallSeconds, 0);
    // Ends EchoBytes' read loop; bytePeer's destructor would otherwise wait for its thread without
    // end.
    close(bare);
  }
  ReportBatches("10,000 round trips of 200 bytes over the TCP transport, against bare TCP", turns, 3);
}
BENCHMARK(TcpTransportAgainstBareTcp)->Iterations(1)->UseRealTime();

// A steady clock cut to 32 bits, which wraps to zero after 2^32 ms, about 49.7 days. Both ends of
// the session read this same clock.
uint32_t Milliseconds() {
  return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::steady_clock::now().time_since_epoch())
                                   .count());
}

/// A UDP socket on 127.0.0.1 whose datagrams a thread answers with `answer` until it is told to stop.
class UdpPeer {
 public:
  template <class Answer>
  explicit UdpPeer(Answer answer) : socket(::socket(AF_INET, SOCK_DGRAM, 0)) {
    const sockaddr_in address = Loopback();
    bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    port = PortOf(socket);
    // The lambda is mutable because calling a captured `answer` may need to change it.
    thread = std::thread([this, answer]() mutable {
      char buffer[2048];
      while (!stopping) {
        pollfd entry{socket, POLLIN, 0};
        // Waits at most 10 ms, so an idle thread still looks at `stopping` regularly; a blocking
        // read would never see it.
        if (poll(&entry, 1, 10) <= 0) continue;
        sockaddr_in from{};
        socklen_t length = sizeof from;
        const long size =
            recvfrom(socket, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &length);
        if (size <= 0) continue;
        answer(base::BytesView(buffer, static_cast<std::size_t>(size)), [&](const char* bytes, int count) {
          sendto(socket, bytes, static_cast<std::size_t>(count), 0, reinterpret_cast<sockaddr*>(&from),
                 length);
        });
      }
    });
  }
  ~UdpPeer() {
    // Set before the join, since the thread leaves its loop only on this flag. The socket is
    // closed last because the thread uses it until then.
    stopping = true;
    thread.join();
    close(socket);
  }

  int socket;
  int port = 0;
  // Written by the destroying thread and read by the serving one, hence atomic.
  std::atomic<bool> stopping = false;
  std::thread thread;
};

// Gives both ends the same settings, so the figure does not depend on which side is slower to
// answer. The first Update comes before any Input or Send.
void Configure(rules::ReliableSession& session) {
  session.SetNoDelay(1, 200, 2, 1);
  session.SetWindowSize(32, 256);
  session.Update(Milliseconds());
}

void UdpSessionAgainstBareUdp(benchmark::State& state) {
  bench::Turns turns;
  for (auto _ : state) {
    // Declared before the peer whose thread uses it, so it is destroyed only after that thread has
    // been joined.
    std::unique_ptr<rules::ReliableSession> echo;
    UdpPeer sessionPeer([&](base::BytesView datagram, auto reply) {
      if (!echo) {
        echo = std::make_unique<rules::ReliableSession>(kConversation, reply);
        Configure(*echo);
      }
      echo->Input(datagram, 0, static_cast<int>(datagram.size()));
      Bytes message;
      // One datagram may complete no message or several, so this drains until Receive turns
      // negative and queues each message to go back.
      while (echo->Receive(message) >= 0) {
        echo->Send(message, 0, static_cast<int>(message.size()));
        message.clear();
      }
      echo->Update(Milliseconds());
      echo->Flush();
    });
    engine::UdpSocket socket(engine::Endpoint::Family::V4);
    socket.Connect(*engine::Endpoint::FromLiteral("127.0.0.1", sessionPeer.port));
    // The callback holds a reference to the socket, which is declared first and so outlives the
    // session.
    rules::ReliableSession session(kConversation,
                                   [&](const char* bytes, int count) { socket.Send(bytes, count); });
    Configure(session);
    const Bytes message(kMessageSize, 'm');
    char buffer[2048];
    Bytes received;

    UdpPeer barePeer([](base::BytesView datagram, auto reply) {
      reply(datagram.data(), static_cast<int>(datagram.size()));
    });
    engine::UdpSocket bareSocket(engine::Endpoint::Family::V4);
    bareSocket.Connect(*engine::Endpoint::FromLiteral("127.0.0.1", barePeer.port));
    char bareBuffer[kMessageSize] = {};

    turns = bench::TimeInTurns(
        kBatches,
        [&] {
          Repeat(kRoundTrips / kBatches, [&] {
            session.Send(message, 0, kMessageSize);
            session.Update(Milliseconds());
            session.Flush();
            received.clear();
            // A negative result means no whole message has arrived yet. Update runs on every pass,
            // even with nothing to read, so the session's clock keeps moving while it waits.
            while (session.Receive(received) < 0) {
              session.Update(Milliseconds());
              if (!socket.CanRead()) continue;
              const engine::SocketTransfer transfer = socket.Receive(buffer, sizeof buffer);
              if (transfer.bytes > 0)
                session.Input(base::BytesView(buffer, static_cast<std::size_t>(transfer.bytes)), 0,
                              transfer.bytes);
            }
          });
        },
        [&] {
          Repeat(kRoundTrips / kBatches, [&] {
            bareSocket.Send(bareBuffer, sizeof bareBuffer);
            // Spins without yielding, as the session's side does, so both sides wait in the same
            // way.
            while (!bareSocket.CanRead()) {
            }
            bareSocket.Receive(bareBuffer, sizeof bareBuffer);
          });
        },
        bench::WallSeconds, 0);
  }
  ReportBatches("10,000 round trips of 200 bytes over the reliable session, against bare UDP", turns, 4);
}
BENCHMARK(UdpSessionAgainstBareUdp)->Iterations(1)->UseRealTime();

void PayloadCodecAgainstBareCipher(benchmark::State& state) {
  // A 16-byte key selects AES-128, and 1 << 20 is 1,048,576 bytes of plain text. Only the bare
  // cipher is handed the vector; the codec's calls take none.
  const Bytes key(16, 'k'), vector(16, 'v'), plain(1 << 20, 'p');
  for (auto _ : state) {
    bench::ReportRatio(
        "Encrypting and decrypting 1 MB payload, against the bare cipher", 1.2,
        [&] {
          // Output buffers start empty in each round, as they do on the bare side, so allocation
          // weighs on both.
          Bytes cipher, back;
          rules::PayloadCodec::Encrypt(key, plain, cipher);
          rules::PayloadCodec::Decrypt(key, cipher, back);
          benchmark::DoNotOptimize(back);
        },
        [&] {
          const Bytes cipher = base::EncryptAesCbc(key, vector, plain);
          benchmark::DoNotOptimize(base::DecryptAesCbc(key, vector, cipher));
        },
        201);
  }
}
BENCHMARK(PayloadCodecAgainstBareCipher)->Iterations(1)->UseRealTime();

}  // namespace
