/*
 * Fans each log line out to the registered receivers, or prints failures to standard error while
 * there are none. Sinks add and remove their receiver's address in one shared list, and Write
 * walks that list under the same lock. The atomic count mirrors the list's size and is updated
 * under the lock after each change.
 */
#include "base/Log.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <mutex>
#include <vector>

namespace base {
namespace {

struct Receivers {
  // Recursive, because a receiver runs under this lock and may itself log, or add or remove a
  // sink, on the same thread.
  std::recursive_mutex mutex;
  std::vector<const LogSink::Receiver*> list;
  /// The list's size, read without the lock, so that a line that no one hears takes none.
  std::atomic<size_t> count{0};
};

Receivers& AllReceivers() {
  static Receivers receivers;
  return receivers;
}

}  // namespace

LogSink::LogSink(Receiver receiver) : receiver(std::move(receiver)) {
  std::scoped_lock lock(AllReceivers().mutex);
  AllReceivers().list.push_back(&this->receiver);
  AllReceivers().count.store(AllReceivers().list.size(), std::memory_order_release);
}

LogSink::~LogSink() {
  std::scoped_lock lock(AllReceivers().mutex);
  std::erase(AllReceivers().list, &receiver);
  AllReceivers().count.store(AllReceivers().list.size(), std::memory_order_release);
}

void Log::Write(LogLevel level, std::string_view line) {
  if (!IsHeard(level)) return;
  Receivers& receivers = AllReceivers();
  std::scoped_lock lock(receivers.mutex);
  if (receivers.list.empty() && IsFailure(level)) fmt::print(stderr, "{}\n", line);
  // By index: a receiver may add or remove sinks.
  for (size_t i = 0; i < receivers.list.size(); ++i) (*receivers.list[i])(level, line);
}

bool Log::IsHeard(LogLevel level) {
  return IsFailure(level) || AllReceivers().count.load(std::memory_order_acquire) != 0;
}

void Log::CurrentException(std::string_view where) {
  try {
    // Rethrows the exception in flight to recover its type. With none in flight, this ends the
    // process through std::terminate.
    throw;
  } catch (const std::exception& failure) {
    Write(LogLevel::Exception, fmt::format("{}: {}", where, failure.what()));
  } catch (...) {
    Write(LogLevel::Exception, fmt::format("{}: unknown exception", where));
  }
}

}  // namespace base
