#pragma once

#include <exception>
#include <string_view>

#include "base/Ref.h"

// The helper library's own log front end. Its names also exist in the layers below, so include it in source
// files only.
namespace util {

enum class LogLevel { Info, Marker, Warning, Error };

/// Where a line goes. The context, if there is one, is named right after the text.
class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Write(std::string_view text, const base::Tracked* context, LogLevel level) = 0;
};

/// Writes to the game's log, at the matching level.
class EngineLogSink final : public LogSink {
 public:
  void Write(std::string_view text, const base::Tracked* context, LogLevel level) override;
};

/// Writes to the standard output, with the time.
class ConsoleLogSink final : public LogSink {
 public:
  void Write(std::string_view text, const base::Tracked* context, LogLevel level) override;
};

/// Any thread may log.
namespace Logger {

void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text, const base::Tracked* context = nullptr);
/// Reports the exception nested in this one, if there is one, but goes no deeper.
void Exception(const std::exception& exception);
/// Writes "[UTC time | uptime] message" to the standard output.
void WriteConsoleLine(std::string_view message);

/// Runs the work, and logs its failure instead of passing it on.
template <class Work>
void Guarded(const Work& work) {
  try {
    work();
  } catch (const std::exception& exception) {
    Exception(exception);
  }
}

}  // namespace Logger
}  // namespace util
