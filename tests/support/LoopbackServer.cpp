/*
 * Accepts connections on one thread and answers each on a further thread, one request per
 * connection. `Answer` reads the head and body, records the request, asks the handler for that
 * path and sends its reply. `mutex` guards `handlers` and `requests`, which the test's thread also
 * uses. Every wait for input polls `stopping`, so the destructor can end all threads.
 */
#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <span>

#include "base/Errors.h"
#include "base/Text.h"

namespace {

constexpr std::string_view kEndOfHead = "\r\n\r\n";

// "GET /news?page=2 HTTP/1.1" gives the method "GET", the path "/news" and the query "page=2".
LoopbackServer::Request ParseHead(std::string_view head) {
  const std::vector<std::string> lines = base::SplitLines(head);
  const std::vector<std::string> words = base::Split(lines.at(0), ' ');
  const std::string& target = words.at(1);
  const size_t mark = target.find('?');

  LoopbackServer::Request request{.method = words[0], .path = target.substr(0, mark)};
  if (mark != target.npos) request.query = target.substr(mark + 1);
  for (const std::string& line : std::span(lines).subspan(1)) {
    const size_t colon = line.find(':');
    request.headers[base::ToLower(line.substr(0, colon))] = base::Trim(line.substr(colon + 1));
  }
  return request;
}

void Send(int connection, const LoopbackServer::Reply& reply) {
  // The length is that of the whole body even for a stalled reply: of 10 bytes only 5 are sent,
  // and the client goes on waiting for the rest.
  std::string text = fmt::format("HTTP/1.1 {} Status\r\nConnection: close\r\nContent-Length: {}\r\n",
                                 reply.status, reply.body.size());
  for (const auto& [name, value] : reply.headers) text += fmt::format("{}: {}\r\n", name, value);
  text += "\r\n" + (reply.stalls ? reply.body.substr(0, reply.body.size() / 2) : reply.body);
  // Without `MSG_NOSIGNAL`, a client that has hung up could end the test program with SIGPIPE.
  send(connection, text.data(), text.size(), MSG_NOSIGNAL);
}

}  // namespace

LoopbackServer::LoopbackServer() : listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  // The port stays 0, which lets the system choose a free one; `getsockname` then reads it back.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  auto* anyAddress = reinterpret_cast<sockaddr*>(&address);
  if (bind(listener, anyAddress, size) || listen(listener, SOMAXCONN) ||
      getsockname(listener, anyAddress, &size)) {
    // A constructor that throws gets no destructor call, so the socket is closed here.
    close(listener);
    throw base::IoError("Cannot listen on the loopback address");
  }
  port = ntohs(address.sin_port);
  thread = std::thread(&LoopbackServer::Listen, this);
}

LoopbackServer::~LoopbackServer() {
  // The order matters: the flag ends the loops, the join waits for them, and only then is the
  // socket they poll closed.
  stopping = true;
  thread.join();
  close(listener);
}

void LoopbackServer::Serve(const std::string& path, Reply reply) {
  Handle(path, [reply](const Request&) { return reply; });
}

void LoopbackServer::Handle(const std::string& path, Handler handler) {
  const std::scoped_lock lock(mutex);
  handlers[path] = std::move(handler);
}

std::string LoopbackServer::Host() const { return fmt::format("127.0.0.1:{}", port); }

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
  const std::scoped_lock lock(mutex);
  return requests;
}

void LoopbackServer::Listen() {
  // Leaving this function joins every conversation, so the destructor's single join covers them
  // too.
  std::vector<std::jthread> conversations;
  while (AwaitInput(listener)) {
    const int connection = accept(listener, nullptr, nullptr);
    if (connection < 0) continue;
    conversations.emplace_back([this, connection] {
      Answer(connection);
      close(connection);
    });
  }
}

void LoopbackServer::Answer(int connection) {
  std::string received;
  while (!base::ContainsText(received, kEndOfHead)) {
    if (!Receive(connection, received)) return;
  }
  const size_t headSize = received.find(kEndOfHead);
  Request request = ParseHead(received.substr(0, headSize));
  // The read that completed the head may have brought part of the body. With a length of 10 and 4
  // bytes here, the loop below reads on for 6 more.
  request.body = received.substr(headSize + kEndOfHead.size());
  const auto length = request.headers.find("content-length");
  while (length != request.headers.end() && request.body.size() < std::stoul(length->second)) {
    if (!Receive(connection, request.body)) return;
  }

  // Handlers run under the lock, one at a time, so they must not call `Serve`, `Handle` or
  // `Requests`, which would lock it again.
  std::unique_lock lock(mutex);
  requests.push_back(request);
  const auto handler = handlers.find(request.path);
  const Reply reply = handler != handlers.end() ? handler->second(request) : Reply{.status = 404};
  // Released before sending, so a stalled reply does not hold up other connections.
  lock.unlock();

  Send(connection, reply);
  // A stalled reply keeps the line open until the client gives up.
  if (reply.stalls) AwaitInput(connection);
}

bool LoopbackServer::AwaitInput(int socket) const {
  constexpr int kPollMilliseconds = 10;
  // The short time-out lets the loop notice `stopping` soon; false means the server is shutting
  // down.
  for (pollfd watch{.fd = socket, .events = POLLIN}; !stopping;) {
    if (poll(&watch, 1, kPollMilliseconds) > 0) return true;
  }
  return false;
}

bool LoopbackServer::Receive(int connection, std::string& received) const {
  char buffer[4096];
  // Shutdown, a closed connection and a read error all yield no bytes, and so false.
  const ssize_t size = AwaitInput(connection) ? recv(connection, buffer, sizeof buffer, 0) : 0;
  if (size > 0) received.append(buffer, static_cast<size_t>(size));
  return size > 0;
}
