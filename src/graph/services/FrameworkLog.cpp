/*
 * Offers each message to the listeners held in WorldState and passes on to the main logger what
 * they leave. Error, Warning, Info and Exception only choose the type and supply the text; Write
 * does the work for them all.
 */
#include "graph/services/FrameworkLog.h"

#include <vector>

#include "base/Collections.h"
#include "graph/services/FrameworkText.h"

namespace graph::FrameworkLog {
namespace {

struct Listeners {
  std::vector<LogListener> list;
};

bool OfferToListeners(const LogMessage& message) {
  // Works on a copy, so a listener may add or remove listeners while it is called; the change
  // counts from the next message.
  const std::vector<LogListener> listeners = WorldState<Listeners>().list;
  return std::ranges::any_of(listeners, [&](const LogListener& listener) { return listener(message); });
}

}  // namespace

void AddListener(LogListener listener) { WorldState<Listeners>().list.push_back(std::move(listener)); }

void RemoveListener(const LogListener& listener) { Remove(WorldState<Listeners>().list, listener); }

void Write(LogType type, const Value& message, std::string_view tag, Context context) {
  const LogMessage record{type, FrameworkText::PlainText(message), std::string(tag), context};
  // The offer stands first so that listeners hear of exceptions too; with the operands swapped
  // they would be skipped.
  if (OfferToListeners(record) && type != LogType::Exception) return;
  Debug::MainLogger().Write(type, tag, record.text, context.As<Object>());
}

void Error(std::string message, std::string_view tag, Context context) {
  Write(LogType::Error, std::move(message), tag, context);
}

void Warning(std::string message, std::string_view tag, Context context) {
  Write(LogType::Warning, std::move(message), tag, context);
}

void Info(std::string message, std::string_view tag, Context context) {
  Write(LogType::Log, std::move(message), tag, context);
}

void Exception(const std::exception& exception, std::string_view tag, Context context) {
  Write(LogType::Exception, exception.what(), tag, context);
}

}  // namespace graph::FrameworkLog
