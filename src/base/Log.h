#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace base {

enum class LogLevel { Info, Warning, Error, Exception };

constexpr bool IsFailure(LogLevel level) { return level >= LogLevel::Error; }

/// Receives every log line for as long as it lives. While there is none, failures go to standard error.
class LogSink {
 public:
  using Receiver = std::function<void(LogLevel, std::string_view)>;

  explicit LogSink(Receiver receiver);
  LogSink(const LogSink&) = delete;
  LogSink& operator=(const LogSink&) = delete;
  ~LogSink();

 private:
  Receiver receiver;
};

namespace Log {

void Write(LogLevel level, std::string_view line);
/// Whether a line of `level` goes anywhere: to a sink, or, for a failure while there is none, to standard
/// error. A caller may then skip making the line.
bool IsHeard(LogLevel level);

template <class... Args>
void Info(fmt::format_string<Args...> pattern, Args&&... args) {
  Write(LogLevel::Info, fmt::format(pattern, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> pattern, Args&&... args) {
  Write(LogLevel::Warning, fmt::format(pattern, std::forward<Args>(args)...));
}

/// An error line fails any test or play script that did not announce it.
template <class... Args>
void Error(fmt::format_string<Args...> pattern, Args&&... args) {
  Write(LogLevel::Error, fmt::format(pattern, std::forward<Args>(args)...));
}

/// Logs the exception being handled; `where` names what was running. Only for use inside a `catch`.
void CurrentException(std::string_view where);

}  // namespace Log
}  // namespace base
