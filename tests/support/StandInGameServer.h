#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// A game server on one free port of 127.0.0.1, UDP and TCP, on a thread of its own. It speaks the server's
/// side of the wire with the rules core's own network code, and answers every message with a real rules
/// server on a data folder of its own, loaded from the packed content's configuration.
///
///   StandInGameServer server;
///   connection->Connect("127.0.0.1", server.Port(), "tactics");
class StandInGameServer {
 public:
  /// What the server does with the next message, instead of answering it plainly.
  enum class Trick {
    None,
    DropAnswer,       ///< Answers nothing.
    ConnectionEvent,  ///< Answers with event code 5.
    DropLink,         ///< UDP: a control datagram with code 8. TCP: closes the connection.
    ShortHandshake,   ///< UDP: a code-1 datagram of 20 bytes first, then the answer.
    RepeatHandshake,  ///< Applies to the next handshake: its answer goes out twice.
    EmptyFrame,       ///< TCP: a frame of length 0.
    NegativeFrame,    ///< TCP: a frame of length -1.
    HugeFrame,        ///< TCP: a frame that claims 2^31 - 1 bytes.
    EmptyPush,        ///< UDP: a message of no bytes before the answer.
    GzipBomb,         ///< A compressed body that unpacks to 20 MiB.
    BadPadding,       ///< An encrypted body whose padding is damaged.
  };

  /// `contentFolder` holds the packed configuration file; the default is the build's content.
  explicit StandInGameServer(std::filesystem::path contentFolder = {});
  StandInGameServer(const StandInGameServer&) = delete;
  StandInGameServer& operator=(const StandInGameServer&) = delete;
  ~StandInGameServer();

  int Port() const { return port; }
  /// The two handshake tricks wait for the next handshake, the others for the next message.
  void SetTrick(Trick trick) {
    (trick == Trick::ShortHandshake || trick == Trick::RepeatHandshake ? handshakeTrick : this->trick) =
        trick;
  }
  /// Which roads it serves; on the other it reads and drops datagrams, or closes each connection at once.
  void SetRoads(bool udp, bool tcp) {
    servesUdp = udp;
    servesTcp = tcp;
  }

  // What has happened so far.
  int HandshakeCount() const { return handshakes; }
  int MessageCount() const { return messages; }
  /// The kinds of the requests received, in order.
  std::vector<int> ReceivedKinds() const;
  /// The client ids that logins brought.
  std::vector<std::string> LoginClientIds() const;

 private:
  struct State;

  void Serve();

  std::unique_ptr<State> state;
  int port = 0;
  std::atomic<Trick> trick = Trick::None;
  std::atomic<Trick> handshakeTrick = Trick::None;
  std::atomic<int> handshakes = 0;
  std::atomic<int> messages = 0;
  std::atomic<bool> stopping = false;
  std::atomic<bool> servesUdp = true;
  std::atomic<bool> servesTcp = true;
  mutable std::mutex lock;
  std::vector<int> kinds;
  std::vector<std::string> clientIds;
  std::thread thread;
};
