#pragma once

#include <fmt/format.h>

#include <exception>
#include <string_view>
#include <utility>

#include "engine/Engine.h"

namespace engine {

enum class LogType { Error, Assert, Warning, Log, Exception };

LogType ToLogType(LogLevel level);

/// A switch and a filter in front of the log. `context` is the object that a line is about.
class Logger {
 public:
  bool IsLogTypeAllowed(LogType type) const;

  /// The line reads "tag: message", or only the message when the tag is empty.
  void Write(LogType type, std::string_view tag, std::string_view message,
             const Ref<Object>& context = {}) const;

  void Log(std::string_view message) const { Write(LogType::Log, {}, message); }
  void Log(std::string_view tag, std::string_view message) const { Write(LogType::Log, tag, message); }
  void LogWarning(std::string_view tag, std::string_view message) const {
    Write(LogType::Warning, tag, message);
  }
  void LogError(std::string_view tag, std::string_view message) const { Write(LogType::Error, tag, message); }
  void LogException(const std::exception& exception, const Ref<Object>& context = {}) const {
    Write(LogType::Exception, {}, exception.what(), context);
  }

  /// Formats nothing for a line that is filtered out.
  template <class... Args>
  void LogFormat(LogType type, fmt::format_string<Args...> pattern, Args&&... args) const {
    if (IsLogTypeAllowed(type)) Write(type, {}, fmt::format(pattern, std::forward<Args>(args)...));
  }

  bool logEnabled = true;
  /// The least severe type that passes. Exceptions always do.
  LogType filterLogType = LogType::Log;
};

/// Logging through the main logger, which the player's preferences can quieten. What `base::Log` writes, the
/// failures that the frame loop catches among it, does not pass that way.
namespace Debug {

Logger& MainLogger();

/// There is one kind of build, the one that players get.
constexpr bool IsDebugBuild() { return false; }

void Log(std::string_view message, const Ref<Object>& context = {});
void LogWarning(std::string_view message, const Ref<Object>& context = {});
void LogError(std::string_view message, const Ref<Object>& context = {});
void LogException(const std::exception& exception, const Ref<Object>& context = {});

}  // namespace Debug
}  // namespace engine
