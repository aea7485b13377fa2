/*
 * Runs a loopback game server for tests. The constructor prepares a rules server and binds TCP and
 * UDP to one port, then a single thread runs `Serve` until the destructor sets `stopping`. `Serve`
 * cuts TCP streams into frames and feeds datagrams to reliable sessions; both roads hand their
 * payloads to one handler, which decodes the request, lets the rules server answer and encodes the
 * reply, bent by a waiting trick. A client must shake hands first, which gives it an id and a key.
 * Once the thread runs, `State` belongs to it, and tests look in through atomics and two locked
 * lists.
 */
#include "support/StandInGameServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "base/Compression.h"
#include "base/Crypto.h"
#include "base/DateTime.h"
#include "base/Files.h"
#include "base/Log.h"
#include "data/config/ConfigStore.h"
#include "protocol/GameMessage.h"
#include "protocol/ResponseEnvelope.h"
#include "rules/RulesServer.h"
#include "rules/net/KeyAgreement.h"
#include "rules/net/PayloadCodec.h"
#include "rules/net/ReliableSession.h"
#include "rules/net/WireFormat.h"
#include "rules/storage/PlayerDatabase.h"
#include "support/ContentTest.h"
#include "support/TempFolder.h"

namespace Wire = rules::WireFormat;
namespace Codec = rules::PayloadCodec;
using base::Bytes;
using base::BytesView;

namespace {

// 20,971,520 bytes. `Answer` fills them with zeros, which gzip packs very tightly, so the message
// on the wire stays small.
constexpr int kBombSize = 20 << 20;

/// What goes back for one message.
struct Outgoing {
  // Message is framed for TCP or goes through the reliable session on UDP; Raw is written to the
  // socket as it stands; Close is made for TCP alone.
  enum Kind { Message, Raw, Close } kind = Message;
  Bytes bytes;
};

/// One end of the wire on the server's side: its key and the client it serves.
struct Peer {
  uint64_t id = 0;
  Bytes key;
  // Empty until this peer logs in.
  std::string clientId;
};

struct Conversation : Peer {
  sockaddr_storage address{};
  socklen_t addressLength = 0;
  std::unique_ptr<rules::ReliableSession> session;
};

struct Connection : Peer {
  int socket = -1;
  // Bytes not yet cut into frames; they may end in the middle of one.
  Bytes received;
  // Just a mark: the socket is closed and the entry removed at the end of the pass in `Serve`, so
  // references to the connection hold until then.
  bool closed = false;
};

// The cut to 32 bits wraps around after about 49.7 days of steady clock time.
uint32_t Milliseconds() {
  return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::steady_clock::now().time_since_epoch())
                                   .count());
}

int Check(int result, const char* what) {
  if (result < 0) throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
  return result;
}

}  // namespace

struct StandInGameServer::State {
  // Declared before `rules`, and so destroyed after it: the rules server works in this folder.
  TempFolder folder;
  base::SystemClock clock;
  std::unique_ptr<rules::RulesServer> rules;
  // Filled by the `onAnswer` callback while a request is handled; empty when the rules server gave
  // no answer.
  std::optional<rules::GameMessage> answer;
  int listener = -1;
  int datagrams = -1;
  std::vector<std::unique_ptr<Conversation>> conversations;
  std::vector<std::unique_ptr<Connection>> connections;
  // Starts at 1 because session id 0 marks a handshake frame on TCP.
  uint64_t nextId = 1;
  rules::KeyAgreement agreement;
  std::string lastClientId;
  Bytes messageStream;

  ~State() {
    for (const auto& connection : connections)
      if (connection->socket >= 0) close(connection->socket);
    if (listener >= 0) close(listener);
    if (datagrams >= 0) close(datagrams);
  }

  /// The server's two key pairs for a client's two publics: its own publics, and the key both ends now hold.
  Wire::KeyPairPublics Agree(Wire::KeyPairPublics client, Bytes& key) {
    // Each private value is paired with the client's public of the same position. Swapping the two
    // would give this end a different key from the client's.
    const auto first = agreement.CreateKeyPair(), second = agreement.CreateKeyPair();
    key = Wire::SessionKey(rules::KeyAgreement::SharedValue(first.privateValue, client.first),
                           rules::KeyAgreement::SharedValue(second.privateValue, client.second));
    return {first.publicValue, second.publicValue};
  }
};

StandInGameServer::StandInGameServer(std::filesystem::path contentFolder) : state(std::make_unique<State>()) {
  if (contentFolder.empty()) contentFolder = BuiltContentFolder() / "StreamingAssets";
  // Copied into the server's own folder, so the rules server does not work inside the build's
  // content.
  std::filesystem::copy_file(contentFolder / rules::RulesServer::kConfigFile,
                             state->folder.Path() / rules::RulesServer::kConfigFile);
  state->rules = std::make_unique<rules::RulesServer>(rules::RulesSetup{
      .folder = state->folder.Path(),
      .clock = state->clock,
      .seed = 1,
      .onAnswer = [this](rules::ResponseEnvelope& envelope) { state->answer = envelope.message; },
  });
  state->rules->Config().Load();
  state->rules->Database().Open();

  // One port for both: the TCP listener takes a free one, and the datagram socket binds the same.
  for (int attempt = 0; attempt < 20 && state->datagrams < 0; ++attempt) {
    state->listener = Check(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0), "socket");
    const int on = 1;
    setsockopt(state->listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    Check(bind(state->listener, reinterpret_cast<sockaddr*>(&address), sizeof address), "bind");
    Check(listen(state->listener, 8), "listen");
    socklen_t length = sizeof address;
    // The bind asked for port 0, so the kernel chose one. This writes the choice into `address`,
    // which the datagram socket then binds too.
    getsockname(state->listener, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    const int datagrams = Check(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0), "socket");
    // A port that is free for TCP may be taken for UDP. Then both sockets are closed and the next
    // attempt gets a new port; setting the listener to -1 keeps `~State` from closing the old
    // descriptor again.
    if (bind(datagrams, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
      state->datagrams = datagrams;
    } else {
      close(datagrams);
      close(std::exchange(state->listener, -1));
    }
  }
  if (state->datagrams < 0) throw std::runtime_error("No port is free for both UDP and TCP");
  // Comes last, as `Serve` uses the sockets and the rules server from its first pass.
  thread = std::thread([this] { Serve(); });
}

// The thread works on `State` by reference, so it must be joined before the members are destroyed.
// An idle `Serve` notices the flag within its 2 ms poll.
StandInGameServer::~StandInGameServer() {
  stopping = true;
  thread.join();
}

std::vector<int> StandInGameServer::ReceivedKinds() const {
  const std::lock_guard guard(lock);
  return kinds;
}

std::vector<std::string> StandInGameServer::LoginClientIds() const {
  const std::lock_guard guard(lock);
  return clientIds;
}

namespace {

/// The answer to one message, as the next trick has it.
std::vector<Outgoing> Answer(StandInGameServer::Trick trick, bool overUdp, Peer& peer,
                             const rules::GameMessage& answer, Bytes& messageStream) {
  using Trick = StandInGameServer::Trick;
  // The rules server's real answer, encoded with the peer's key; code 0 is the plain reply.
  const auto payload = [&](uint8_t code) {
    Bytes bytes;
    Codec::WritePayload(peer.key, answer, code, messageStream, bytes);
    return bytes;
  };
  // A header alone, so that a trick can claim a length that does not match what follows.
  const auto frame = [&](int32_t length) {
    Bytes bytes;
    Wire::AppendFrameHeader(bytes, peer.id, length);
    return bytes;
  };
  // A trick that does not fit the road breaks out to the plain answer below, and is spent all the
  // same: EmptyPush set for a TCP client changes nothing.
  switch (trick) {
    case Trick::DropAnswer: return {};
    case Trick::ConnectionEvent: return {{Outgoing::Message, payload(5)}};
    case Trick::DropLink:
      return overUdp ? std::vector<Outgoing>{{Outgoing::Raw, Wire::UdpControl(8)}}
                     : std::vector<Outgoing>{{Outgoing::Close, {}}};
    case Trick::EmptyFrame:
      // The empty frame is followed by a well-formed frame of one byte, 0x80; the real answer is
      // not sent.
      if (!overUdp) return {{Outgoing::Raw, frame(0) + frame(1) + "\x80"}};
      break;
    case Trick::NegativeFrame:
      if (!overUdp) return {{Outgoing::Raw, frame(-1) + Bytes(40, '\x07')}};
      break;
    case Trick::HugeFrame:
      // The header claims 2,147,483,647 bytes and 40 follow, so a client that waits for the whole
      // body does not get it.
      if (!overUdp) return {{Outgoing::Raw, frame(INT32_MAX) + Bytes(40, '\x07')}};
      break;
    case Trick::EmptyPush:
      if (overUdp) return {{Outgoing::Message, {}}, {Outgoing::Message, payload(0)}};
      break;
    case Trick::GzipBomb: {
      // The first byte holds the flags. The body is packed and then encrypted, so the reader has
      // to decrypt before it unpacks.
      Bytes bytes(1, static_cast<char>(Codec::kEncrypted | Codec::kCompressed));
      Codec::Encrypt(peer.key, base::Gzip(Bytes(kBombSize, '\0')), bytes);
      return {{Outgoing::Message, bytes}};
    }
    case Trick::BadPadding: {
      // Sixteen zero bytes without padding: the last plain byte, 0, is no padding length.
      const Bytes vector(16, '\x01');
      Bytes bytes(1, static_cast<char>(Codec::kEncrypted));
      bytes += vector + base::EncryptAesCbc(peer.key, vector, Bytes(16, '\0'), base::Padding::Zeros);
      return {{Outgoing::Message, bytes}};
    }
    default: break;
  }
  return {{Outgoing::Message, payload(0)}};
}

}  // namespace

void StandInGameServer::Serve() {
  State& s = *state;
  // Shared by both roads. A payload that cannot be read gets no answer, is not counted and leaves
  // a waiting trick in place.
  const auto handle = [&](Peer& peer, BytesView payload, bool overUdp) {
    int flags = 0;
    rules::GameMessage request;
    if (Codec::ReadPayload(peer.key, payload, s.messageStream, flags, request) != Codec::ReadFailure::None)
      return std::vector<Outgoing>{};
    ++messages;
    {
      // Guards the two lists that tests copy. It is released before the rules server runs, so the
      // accessors do not wait for a whole request.
      const std::lock_guard guard(lock);
      kinds.push_back(static_cast<int>(request.kind));
      if (request.kind == rules::RequestKind::Login) {
        clientIds.push_back(request.text3);
        peer.clientId = s.lastClientId = request.text3;
      }
    }
    const int sequence = request.sequence;
    // Without this, a request that the rules server leaves unanswered would be sent the previous
    // request's answer.
    s.answer.reset();
    // A peer that has not logged in on this connection, such as a client that has reconnected,
    // counts as the client that logged in last.
    s.rules->HandleRequest(request, peer.clientId.empty() ? s.lastClientId : peer.clientId);
    if (!s.answer) return std::vector<Outgoing>{};
    s.answer->sequence = sequence;
    // The exchange takes the trick and clears it in one step, so it bends one answer. It is
    // reached just when there is an answer to bend.
    return Answer(trick.exchange(Trick::None), overUdp, peer, *s.answer, s.messageStream);
  };

  const auto sendTo = [&](Conversation& conversation, BytesView bytes) {
    sendto(s.datagrams, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&conversation.address),
           conversation.addressLength);
  };

  const auto onDatagram = [&](BytesView datagram, const sockaddr_storage& from, socklen_t fromLength) {
    if (Wire::IsControlDatagram(datagram)) {
      const auto request = Wire::ReadUdpHandshakeRequest(datagram);
      if (!request) return;
      // Every readable handshake request opens a new conversation, even from a known address, with
      // its own id and key.
      auto conversation = std::make_unique<Conversation>();
      conversation->id = s.nextId++;
      conversation->address = from;
      conversation->addressLength = fromLength;
      const Wire::KeyPairPublics publics = s.Agree(request->first, conversation->key);
      // The session's callback keeps this pointer. It stays good when `conversations` grows,
      // because the vector holds owning pointers and not the objects themselves.
      Conversation* self = conversation.get();
      conversation->session = std::make_unique<rules::ReliableSession>(
          conversation->id,
          [&sendTo, self](const char* bytes, int count) { sendTo(*self, BytesView(bytes, count)); });
      conversation->session->SetNoDelay(1, 200, 2, 1);
      conversation->session->SetWindowSize(32, 256);
      ++handshakes;
      const Bytes answer = Wire::UdpHandshakeAnswer(conversation->id, publics);
      const Trick next = handshakeTrick.exchange(Trick::None);
      // The first 20 bytes of the real answer, ahead of the whole one.
      if (next == Trick::ShortHandshake) sendTo(*self, BytesView(answer).substr(0, 20));
      sendTo(*self, answer);
      if (next == Trick::RepeatHandshake) sendTo(*self, answer);
      s.conversations.push_back(std::move(conversation));
      return;
    }
    // The session id takes the first 8 bytes; anything shorter cannot be matched to a
    // conversation.
    if (datagram.size() < 8) return;
    const auto id = Wire::Get<uint64_t>(datagram, 0);
    for (const auto& conversation : s.conversations) {
      if (conversation->id != id) continue;
      conversation->session->Input(datagram, 0, static_cast<int>(datagram.size()));
      // Acknowledged at once: a player without a window runs its clock faster than this one, and would take
      // an acknowledgement that waits for the next flush for a stalled link.
      conversation->session->Flush();
      // One datagram may complete several messages; a negative size means that none is waiting.
      for (int size = conversation->session->PeekSize(); size >= 0;
           size = conversation->session->PeekSize()) {
        Bytes message;
        conversation->session->Receive(message);
        // Skipped after `Receive`, not before: an empty message must leave the queue too, or the
        // loop would meet it again.
        if (size == 0) continue;
        for (const Outgoing& out : handle(*conversation, message, true)) {
          if (out.kind == Outgoing::Raw) {
            sendTo(*conversation, out.bytes);
          } else if (out.bytes.empty()) {
            // The text merely gives a place to point at; with a count of 0, none of it is sent.
            conversation->session->Send("-", 0, 0);
          } else {
            conversation->session->Send(out.bytes, 0, static_cast<int>(out.bytes.size()));
          }
        }
      }
    }
  };

  const auto write = [](Connection& connection, BytesView bytes) {
    while (!bytes.empty()) {
      // `send` may take part of the bytes, hence the loop. MSG_NOSIGNAL turns a client that has
      // gone into an error here instead of a SIGPIPE that would end the test process.
      const long sent = send(connection.socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (sent <= 0) {
        connection.closed = true;
        return;
      }
      bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
  };

  const auto onStream = [&](Connection& connection) {
    // Counts the bytes already used. With one and a half frames received, the first is handled and
    // the half stays in `received` for the next read.
    std::size_t cut = 0;
    while (true) {
      Wire::Frame frame;
      const Wire::Cut outcome = Wire::CutFrame(BytesView(connection.received).substr(cut), frame);
      if (outcome == Wire::Cut::NeedMore) break;
      if (outcome == Wire::Cut::BadLength) {
        connection.closed = true;
        return;
      }
      // Moved on before the frame is handled, so the `continue` paths below cannot meet the same
      // frame again.
      cut += static_cast<std::size_t>(frame.size);
      if (frame.sessionId == 0) {
        const auto request = Wire::ReadTcpHandshakeRequest(frame.payload);
        if (!request) continue;
        connection.id = s.nextId++;
        const Bytes answer = Wire::TcpHandshakeAnswer(connection.id, s.Agree(request->first, connection.key));
        ++handshakes;
        write(connection, answer);
        // The exchange clears whichever handshake trick is waiting, so ShortHandshake is spent on
        // a TCP client without effect.
        if (handshakeTrick.exchange(Trick::None) == Trick::RepeatHandshake) write(connection, answer);
        continue;
      }
      // Before the handshake the connection's id is 0, so a frame with any other id closes it.
      if (frame.sessionId != connection.id) {
        connection.closed = true;
        return;
      }
      for (const Outgoing& out : handle(connection, frame.payload, false)) {
        if (out.kind == Outgoing::Close) {
          connection.closed = true;
          return;
        }
        if (out.kind == Outgoing::Raw) {
          write(connection, out.bytes);
        } else {
          Bytes framed;
          Wire::AppendFrameHeader(framed, connection.id, static_cast<int32_t>(out.bytes.size()));
          write(connection, framed + out.bytes);
        }
      }
    }
    connection.received.erase(0, cut);
  };

  // Large enough for the biggest UDP datagram over IPv4, which carries 65,507 bytes; TCP reads
  // share it.
  std::vector<char> buffer(65536);
  while (!stopping) {
    std::vector<pollfd> watched{{s.listener, POLLIN, 0}, {s.datagrams, POLLIN, 0}};
    for (const auto& connection : s.connections) watched.push_back({connection->socket, POLLIN, 0});
    // The short timeout lets the loop check `stopping` and update the sessions when nothing
    // arrives.
    poll(watched.data(), watched.size(), 2);
    // An exception that left the thread's function would end the whole test process. Here it costs
    // the rest of this pass; sockets not yet read are reported by the next poll.
    try {
      if (watched[0].revents & POLLIN) {
        auto connection = std::make_unique<Connection>();
        connection->socket = accept4(s.listener, nullptr, nullptr, SOCK_CLOEXEC);
        const int on = 1;
        setsockopt(connection->socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        // Accepted even when TCP is off, since a connection left in the queue would make every
        // poll return at once.
        if (connection->socket >= 0 && !servesTcp)
          close(connection->socket);
        else if (connection->socket >= 0)
          s.connections.push_back(std::move(connection));
      }
      if (watched[1].revents & POLLIN) {
        sockaddr_storage from{};
        socklen_t fromLength = sizeof from;
        const long size = recvfrom(s.datagrams, buffer.data(), buffer.size(), MSG_DONTWAIT,
                                   reinterpret_cast<sockaddr*>(&from), &fromLength);
        // The datagram has been read by now either way, so with UDP off it is gone and does not
        // wake the poll again.
        if (size > 0 && servesUdp)
          onDatagram(BytesView(buffer.data(), static_cast<std::size_t>(size)), from, fromLength);
      }
      // Entries 0 and 1 are the listener and the datagram socket, so entry 2 is connection 0. A
      // connection accepted in this pass sits at the end of the list and is not watched yet, and
      // removal waits until after this loop, so the indexes match.
      for (std::size_t i = 2; i < watched.size(); ++i) {
        if (!(watched[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
        Connection& connection = *s.connections[i - 2];
        const long size = recv(connection.socket, buffer.data(), buffer.size(), MSG_DONTWAIT);
        if (size <= 0) {
          connection.closed = true;
          continue;
        }
        connection.received.append(buffer.data(), static_cast<std::size_t>(size));
        onStream(connection);
      }
    } catch (const std::exception& failure) {
      base::Log::Warning("The stand-in server: {}", failure.what());
    }
    std::erase_if(s.connections, [](const std::unique_ptr<Connection>& connection) {
      if (connection->closed) close(connection->socket);
      return connection->closed;
    });
    const uint32_t now = Milliseconds();
    for (const auto& conversation : s.conversations) conversation->session->Update(now);
  }
}
