#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/application/Debug.h"
#include "graph/Framework.h"

namespace graph {

/// What part of the framework speaks.
namespace LogTag {
inline constexpr std::string_view kExecution = "Graph execution";
inline constexpr std::string_view kEditing = "Graph editing";
inline constexpr std::string_view kStorage = "Graph storage";
inline constexpr std::string_view kValidation = "Graph validation";
inline constexpr std::string_view kVariables = "Graph variables";
inline constexpr std::string_view kReflection = "Graph reflection";
}  // namespace LogTag

struct LogMessage {
  LogType type = LogType::Log;
  std::string text;
  std::string tag;
  /// What the message is about.
  Ref<const Tracked> context;

  bool HasText() const { return !text.empty(); }
  bool Equals(const LogMessage& other) const { return *this == other; }
  bool operator==(const LogMessage&) const = default;
};

/// Answers true when it has dealt with the message.
using LogListener = Delegate<bool(const LogMessage&)>;

/// The framework's reporting channel. A message goes to the listeners in turn; when none takes it, and always
/// for an exception, it goes to the game's log.
namespace FrameworkLog {

using Context = Ref<const Tracked>;

void AddListener(LogListener listener);
void RemoveListener(const LogListener& listener);

void Write(LogType type, const Value& message, std::string_view tag, Context context = {});

void Error(std::string message, std::string_view tag, Context context = {});
void Warning(std::string message, std::string_view tag, Context context = {});
void Info(std::string message, std::string_view tag, Context context = {});
void Exception(const std::exception& exception, std::string_view tag, Context context = {});

}  // namespace FrameworkLog
}  // namespace graph
