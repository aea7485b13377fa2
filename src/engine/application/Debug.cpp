/*
 * Turns the engine's log calls into lines of the base log. The world's logger decides first, by
 * its switch and filter, whether a line passes; then the tag and the path of the context are
 * worked into the text, and the type becomes a level.
 */
#include "engine/application/Debug.h"

#include <string>

#include "base/Log.h"

namespace engine {
namespace {

LogLevel ToLogLevel(LogType type) {
  switch (type) {
    case LogType::Log: return LogLevel::Info;
    case LogType::Warning: return LogLevel::Warning;
    case LogType::Exception: return LogLevel::Exception;
    default: return LogLevel::Error;
  }
}

// A component is named by the path of its game object; what is neither component nor game object
// has only its name.
std::string PathOf(const Ref<Object>& context) {
  if (const auto component = context.As<Component>()) return component->GetGameObject().Path();
  if (const auto object = context.As<GameObject>()) return object->Path();
  return context->Name();
}

}  // namespace

// Undoes `ToLogLevel` except for asserts, which were written as errors and come back as errors.
LogType ToLogType(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return LogType::Log;
    case LogLevel::Warning: return LogType::Warning;
    case LogLevel::Exception: return LogType::Exception;
    default: return LogType::Error;
  }
}

bool Logger::IsLogTypeAllowed(LogType type) const {
  if (!logEnabled) return false;
  // Relies on the order of `LogType`: a filter of Warning (2) passes Error (0) and Assert (1) but
  // stops Log (3). Exception has the highest number, so as a filter it needs its own test, or it
  // would pass everything.
  return type == LogType::Exception || (filterLogType != LogType::Exception && type <= filterLogType);
}

void Logger::Write(LogType type, std::string_view tag, std::string_view message,
                   const Ref<Object>& context) const {
  if (!IsLogTypeAllowed(type)) return;
  if (tag.empty() && !context) {
    base::Log::Write(ToLogLevel(type), message);
    return;
  }
  // Tag "Save", message "done" and an object at "Root/Box" give "Save: done (Root/Box)".
  std::string line = tag.empty() ? std::string(message) : fmt::format("{}: {}", tag, message);
  if (context) line += fmt::format(" ({})", PathOf(context));
  base::Log::Write(ToLogLevel(type), line);
}

namespace Debug {

Logger& MainLogger() { return WorldState<Logger>(); }

// A line that no sink hears, as in a world that keeps no log file, costs no look-up of the logger.
void Log(std::string_view message, const Ref<Object>& context) {
  if (base::Log::IsHeard(LogLevel::Info)) MainLogger().Write(LogType::Log, {}, message, context);
}

void LogWarning(std::string_view message, const Ref<Object>& context) {
  if (base::Log::IsHeard(LogLevel::Warning)) MainLogger().Write(LogType::Warning, {}, message, context);
}

void LogError(std::string_view message, const Ref<Object>& context) {
  MainLogger().Write(LogType::Error, {}, message, context);
}

void LogException(const std::exception& exception, const Ref<Object>& context) {
  MainLogger().LogException(exception, context);
}

}  // namespace Debug
}  // namespace engine
