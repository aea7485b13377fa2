#include "util/diagnostics/Logger.h"

#include <fmt/format.h>

#include <optional>
#include <string>

#include "base/DateTime.h"
#include "base/Log.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace util {
namespace {

constexpr char kWarningPrefix[] = "Warning: ";
constexpr char kErrorPrefix[] = "Error: ";
constexpr char kMarkerText[] = "Marker reached";

/// Nothing for a level that does not exist.
std::optional<std::string> Message(std::string_view text, const base::Tracked* context, LogLevel level) {
  if (level < LogLevel::Info || level > LogLevel::Error) return std::nullopt;
  if (level == LogLevel::Marker) return kMarkerText;
  return std::string(text) + (context ? context->ToString() : "");
}

base::TimeSpan Uptime() {
  return base::TimeSpan::FromSeconds(engine::World::Exists() ? engine::Time::RealtimeSinceStartup() : 0);
}

}  // namespace

void EngineLogSink::Write(std::string_view text, const base::Tracked* context, LogLevel level) {
  const auto message = Message(text, context, level);
  if (!message) return;
  base::Log::Write(level == LogLevel::Info      ? base::LogLevel::Info
                   : level == LogLevel::Warning ? base::LogLevel::Warning
                                                : base::LogLevel::Error,
                   *message);
}

void ConsoleLogSink::Write(std::string_view text, const base::Tracked* context, LogLevel level) {
  if (const auto message = Message(text, context, level)) Logger::WriteConsoleLine(*message);
}

namespace Logger {

void Info(std::string_view text) { EngineLogSink().Write(text, nullptr, LogLevel::Info); }

void Warning(std::string_view text) {
  EngineLogSink().Write(kWarningPrefix + std::string(text), nullptr, LogLevel::Warning);
}

void Error(std::string_view text, const base::Tracked* context) {
  EngineLogSink().Write(kErrorPrefix + std::string(text), context, LogLevel::Error);
}

void Exception(const std::exception& exception) {
  std::string message = exception.what();
  const auto* outer = dynamic_cast<const std::nested_exception*>(&exception);
  try {
    if (outer && outer->nested_ptr()) outer->rethrow_nested();
  } catch (const std::exception& inner) {
    message = inner.what();
  }
  base::Log::Write(base::LogLevel::Exception, message);
}

void WriteConsoleLine(std::string_view message) {
  fmt::print("[{} | {}] {}\n", base::SystemClock().UtcNow().ToString(), Uptime().ToString("d.hh:mm:ss.ffff"),
             message);
}

}  // namespace Logger
}  // namespace util
