/*
 * Formats tagged log lines and sends them to the graph channel. `Info`, `Warning` and `Error`
 * differ just in the log type they hand to `Write`, which asks the logger before it formats.
 */
#pragma once

#include <string_view>

#include "core/LogChannels.h"

namespace game {

/// Tagged lines on the graphs' log channel. Plain lines are formatted only while that channel is on.
struct AiLog {
  template <class... Args>
  void Info(fmt::format_string<Args...> pattern, Args&&... args) const {
    Write(engine::LogType::Log, pattern, std::forward<Args>(args)...);
  }
  template <class... Args>
  void Warning(fmt::format_string<Args...> pattern, Args&&... args) const {
    Write(engine::LogType::Warning, pattern, std::forward<Args>(args)...);
  }
  template <class... Args>
  void Error(fmt::format_string<Args...> pattern, Args&&... args) const {
    Write(engine::LogType::Error, pattern, std::forward<Args>(args)...);
  }

  // The caller has already evaluated the arguments by the time the type is checked, so a costly
  // argument is paid for even when the line is dropped.
  template <class... Args>
  void Write(engine::LogType type, fmt::format_string<Args...> pattern, Args&&... args) const {
    const engine::Logger& logger = LogChannels::Graph();
    if (logger.IsLogTypeAllowed(type))
      logger.Write(type, logTag, fmt::format(pattern, std::forward<Args>(args)...));
  }

  // A view, not a copy: the text must outlive this object, as a string literal does.
  std::string_view logTag;
};

}  // namespace game
