/*
 * Sends log lines either to the game's log or to the standard output. The functions in `Logger`
 * add a prefix and go through a temporary `EngineLogSink`; both sinks get their final text from
 * `Message`, and the console sink passes it to `WriteConsoleLine`, which adds the time and the
 * uptime. `Exception` writes to the base log directly.
 */
#include "util/diagnostics/Logger.h"

#include <fmt/format.h>
#include <unistd.h>

#include <ctime>
#include <optional>
#include <string>

#include "base/Collections.h"
#include "base/DateTime.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "util/text/StringUtil.h"

namespace util {
namespace {

constexpr char kWarningPrefix[] = "Warning: ";
constexpr char kErrorPrefix[] = "Error: ";
constexpr char kMarkerText[] = "Marker reached";

/// Nothing for a level that does not exist.
std::optional<std::string> Message(std::string_view text, const base::Tracked* context, LogLevel level) {
  // Guards against values cast from outside the enumeration; the sinks then write nothing.
  if (level < LogLevel::Info || level > LogLevel::Error) return std::nullopt;
  // A marker has a fixed text, so the caller's text and context are dropped.
  if (level == LogLevel::Marker) return kMarkerText;
  return std::string(text) + (context ? context->ToString() : "");
}

/// How long this process has run.
base::TimeSpan Uptime() {
  // In the kernel's status line, counted from after the program's name; in clock ticks since boot.
  constexpr int kStartTimeField = 19;
  // The program's name stands in parentheses and may itself contain spaces or parentheses. Cutting
  // after the last ") " keeps such a name from shifting the field numbers.
  const auto fields = base::Split(StringUtil::AfterLast(base::ReadFile("/proc/self/stat"), ") "), ' ');
  const double started = base::ParseDouble(base::At(fields, kStartTimeField)) / sysconf(_SC_CLK_TCK);
  timespec now{};
  // This clock counts from boot and includes time spent suspended, as the kernel's start time
  // does, so the two can be subtracted.
  clock_gettime(CLOCK_BOOTTIME, &now);
  return base::TimeSpan::FromSeconds(now.tv_sec + now.tv_nsec / 1e9 - started);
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
  // `std::nested_exception` does not derive from `std::exception`, so a dynamic cast has to find
  // out whether this object is both.
  const auto* outer = dynamic_cast<const std::nested_exception*>(&exception);
  try {
    // `rethrow_nested` ends the program when nothing is nested, hence the test of the pointer
    // first.
    if (outer && outer->nested_ptr()) outer->rethrow_nested();
  } catch (const std::exception& inner) {
    // Replaces the outer message, which is then not logged.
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
