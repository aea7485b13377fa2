/*
 * Passes the game's reminders on to a backend object. The static calls look the backend up through
 * `BackendFor`, which logs them, and then call the matching virtual method; `CreateBackend` has to
 * run first, or they are dropped. The mobile backend overrides only the scheduling and turns a
 * point in time into a delay for its plugin.
 */
#include "content/LocalNotificationService.h"

#include <utility>

#include "base/Describe.h"
#include "base/Parse.h"
#include "engine/application/Debug.h"
#include "util/text/TimeUtil.h"

namespace game {
namespace {

constexpr char kBackendObjectName[] = "LocalNotifications";
constexpr char kLogTag[] = "Notifications";
constexpr int kMillisecondsPerSecond = 1000;

void LogLine(std::string_view line) { Debug::MainLogger().Log(kLogTag, line); }
void LogError(std::string_view line) { Debug::MainLogger().LogError(kLogTag, line); }

/// Logs the call, as an error when there is no backend to take it.
Ref<LocalNotificationService> BackendFor(std::string_view operation, std::string_view details = {}) {
  const Ref<LocalNotificationService> backend = LocalNotificationService::Backend();
  if (backend) {
    LogLine(fmt::format("{}({})", operation, details));
  } else {
    LogError(fmt::format("{} came before the service was started", operation));
  }
  return backend;
}

struct BackendSlot {
  Ref<LocalNotificationService> backend;
};

}  // namespace

void LocalNotificationService::Describe(TypeBuilder<LocalNotificationService>& type) {
  type.Base<SingletonBehaviour>();
}

LocalNotificationService& LocalNotificationService::CreateBackend() {
  auto& backend = GameObject::Create(kBackendObjectName).AddComponent<NullNotificationBackend>();
  // A component that is not the singleton's instance is returned but not stored, so the slot keeps
  // the backend it had.
  if (IsInstance(backend)) WorldState<BackendSlot>().backend = backend;
  return backend;
}

Ref<LocalNotificationService> LocalNotificationService::Backend() {
  return WorldState<BackendSlot>().backend;
}

void LocalNotificationService::Schedule(std::string id, DateTime fireTime, std::string title,
                                        std::string body, int64_t value, double interval, Value extra) {
  // The line is put together before `id` is moved away below.
  const auto backend = BackendFor("Schedule", fmt::format("{}, {}, {}", id, fireTime.ToString(), interval));
  if (!backend) return;
  backend->OnSchedule(
      {std::move(id), fireTime, std::move(title), std::move(body), value, interval, std::move(extra)});
}

void LocalNotificationService::Cancel(const std::string& id) {
  if (const auto backend = BackendFor("Cancel", id)) backend->OnCancel(id);
}

void LocalNotificationService::CancelAll() {
  if (const auto backend = BackendFor("CancelAll")) backend->OnCancelAll();
}

void LocalNotificationService::ApplyText(const std::string& text) {
  if (const auto backend = BackendFor("ApplyText", text)) backend->OnApplyText(text);
}

bool LocalNotificationService::Query(const Value& subject) {
  // Asks for the backend directly instead of through `BackendFor`, so a query leaves no log line.
  return Backend() && Backend()->OnQuery(subject);
}

void LocalNotificationService::ForwardAppState(bool state) {
  LogLine(fmt::format("In focus: {}", state));
  OnAppState(state);
}

// A pause is only logged; the backend hears of changes in focus alone.
void LocalNotificationService::LogAppState(bool state) { LogLine(fmt::format("Paused: {}", state)); }

void NullNotificationBackend::Describe(TypeBuilder<NullNotificationBackend>& type) {
  type.Base<LocalNotificationService>();
}

void MobileNotificationBackend::Describe(TypeBuilder<MobileNotificationBackend>& type) {
  type.Base<NullNotificationBackend>();
}

void MobileNotificationBackend::OnSchedule(const LocalNotification& notification) {
  // Parsed before the time is looked at, so a bad id throws even for a reminder that would be
  // dropped.
  const int id = ParseInt(notification.id);
  // The fire time is compared with local time, so callers must give it in local time too.
  const DateTime now = TimeZoneUtil::LocalNow();
  const bool repeats = notification.interval > 0;
  if (!repeats && notification.fireTime <= now) return;

  // Fractions of a second are cut off: 90.7 seconds become 90, and so 90000 milliseconds. The 64
  // bits are needed, since 30 days are 2592000000 milliseconds, more than a 32-bit `int` holds.
  const auto delaySeconds = static_cast<int64_t>((notification.fireTime - now).TotalSeconds());
  // The colour, the sound and the icons keep the defaults of `Request`; the reminder's `value` and
  // `extra` are not passed on.
  plugin({.id = id,
          .delayMilliseconds = delaySeconds * kMillisecondsPerSecond,
          .repeats = repeats,
          .intervalSeconds = repeats ? static_cast<int64_t>(notification.interval) : 0,
          .title = notification.title,
          .body = notification.body});
}

}  // namespace game
