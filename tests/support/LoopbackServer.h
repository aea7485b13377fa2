#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// A real HTTP server on a free port of this machine, for as long as it lives.
///
///   LoopbackServer server;
///   server.Serve("/news", {.body = "Hello"});
///   const auto request = WWW::Fetch(server.Url("/news"));
class LoopbackServer {
 public:
  struct Request {
    std::string method;
    std::string path;
    /// Without the question mark, and still escaped.
    std::string query;
    /// With their names in lower case.
    std::map<std::string, std::string> headers;
    std::string body;
  };

  struct Reply {
    int status = 200;
    std::string body;
    std::map<std::string, std::string> headers;
    /// Sends the head and half of the body, then nothing more.
    bool stalls = false;
  };

  /// Runs on the server's thread.
  using Handler = std::function<Reply(const Request&)>;

  LoopbackServer();
  ~LoopbackServer();

  /// Any other path is answered with 404.
  void Serve(const std::string& path, Reply reply);
  void Handle(const std::string& path, Handler handler);

  /// "127.0.0.1:port".
  std::string Host() const;
  std::string Url(const std::string& path = "") const { return "http://" + Host() + path; }
  /// All that it has received, in order.
  std::vector<Request> Requests() const;

 private:
  void Listen();
  void Answer(int connection);
  bool AwaitInput(int socket) const;
  bool Receive(int connection, std::string& received) const;

  int listener = -1;
  int port = 0;
  std::atomic<bool> stopping = false;
  mutable std::mutex mutex;
  std::map<std::string, Handler> handlers;
  std::vector<Request> requests;
  std::thread thread;
};
