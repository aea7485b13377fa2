#pragma once

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <fmt/format.h>
#include <unistd.h>

#include "base/Files.h"
#include "support/TempFolder.h"

/// Python's own HTTP server on 127.0.0.1, serving a folder, with its request log. It takes a free port of its
/// own choice: wait until it has `Started` before asking for an address.
class PythonHttpServer {
 public:
  explicit PythonHttpServer(const std::filesystem::path& folder) {
    const std::string command = fmt::format(
        "python3 -u -m http.server 0 --bind 127.0.0.1 --directory '{}' >'{}' 2>&1 & echo $! >'{}'",
        folder.string(), (logs.Path() / "log").string(), (logs.Path() / "pid").string());
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::ifstream(logs.Path() / "pid") >> pid;
  }
  PythonHttpServer(const PythonHttpServer&) = delete;
  PythonHttpServer& operator=(const PythonHttpServer&) = delete;
  ~PythonHttpServer() {
    if (pid > 0) kill(pid, SIGTERM);
  }

  std::string Log() const {
    const std::filesystem::path file = logs.Path() / "log";
    return std::filesystem::exists(file) ? base::ReadFile(file) : std::string();
  }
  std::string Url(std::string_view path) const { return fmt::format("{}/{}", BaseUrl(), path); }
  /// Without a trailing slash.
  std::string BaseUrl() const { return fmt::format("http://127.0.0.1:{}", Port()); }
  bool Started() const { return Port() > 0; }
  /// 0 until the server says where it serves.
  int Port() const {
    const std::string log = Log();
    constexpr std::string_view kMark = " port ";
    const size_t at = log.find(kMark);
    return at == std::string::npos ? 0 : std::atoi(log.c_str() + at + kMark.size());
  }
  /// The GETs of the path, whatever their query.
  int Hits(std::string_view path) const {
    const std::string log = Log();
    int count = 0;
    for (const std::string_view prefix : {"GET /{} ", "GET /{}?"}) {
      const std::string needle = fmt::format(fmt::runtime(prefix), path);
      for (size_t at = log.find(needle); at != std::string::npos; at = log.find(needle, at + 1)) ++count;
    }
    return count;
  }

 private:
  TempFolder logs;
  int pid = 0;
};
