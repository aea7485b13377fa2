#pragma once

#include <cstdint>
#include <string>

#include "base/DateTime.h"
#include "core/Game.h"
#include "util/Singletons.h"

namespace game {

/// A reminder for the device to show while the game is not running.
struct LocalNotification {
  std::string id;
  DateTime fireTime;
  std::string title;
  std::string body;
  int64_t value = 0;
  /// Seconds between repeats; 0 or less for none.
  double interval = 0;
  /// For the backend, such as a channel's name.
  Value extra;
};

/// Logs the game's calls and passes them on to the platform's backend, a subclass. Calls that come before
/// there is one are reported and dropped.
class LocalNotificationService : public MonoSingleton<LocalNotificationService> {
 public:
  static void Describe(TypeBuilder<LocalNotificationService>& type);

  /// Makes the backend of this platform, on an object of its own.
  static LocalNotificationService& CreateBackend();
  /// Null until it is made.
  static Ref<LocalNotificationService> Backend();

  static void Schedule(std::string id, DateTime fireTime, std::string title, std::string body, int64_t value,
                       double interval, Value extra = {});
  static void Cancel(const std::string& id);
  static void CancelAll();
  static void ApplyText(const std::string& text);
  /// False, without a word, when there is no backend.
  static bool Query(const Value& subject);

  void ForwardAppState(bool state);
  static void LogAppState(bool state);

  // What a backend does
  virtual void OnSchedule(const LocalNotification& notification) = 0;
  virtual void OnCancel(const std::string& id) = 0;
  virtual void OnCancelAll() = 0;
  virtual void OnApplyText(const std::string& text) = 0;
  virtual bool OnQuery(const Value& subject) = 0;
  virtual void OnAppState(bool state) = 0;
  virtual std::string GetText() const = 0;

 protected:
  void OnApplicationFocus(bool focused) override { ForwardAppState(focused); }
  void OnApplicationPause(bool paused) override { LogAppState(paused); }
};

/// A desktop shows no reminders.
class NullNotificationBackend : public LocalNotificationService {
 public:
  static void Describe(TypeBuilder<NullNotificationBackend>& type);

  void OnSchedule(const LocalNotification&) override {}
  void OnCancel(const std::string&) override {}
  void OnCancelAll() override {}
  void OnApplyText(const std::string&) override {}
  bool OnQuery(const Value&) override { return false; }
  void OnAppState(bool) override {}
  std::string GetText() const override { return {}; }
};

/// For phones: turns a reminder into a request to the device's notification plugin.
class MobileNotificationBackend : public NullNotificationBackend {
 public:
  struct Request {
    int id = 0;
    int64_t delayMilliseconds = 0;
    bool repeats = false;
    int64_t intervalSeconds = 0;
    std::string title;
    std::string body;
    Color32 lightColor{255, 255, 255, 255};
    bool sound = true;
    bool vibrate = true;
    bool lights = true;
    std::string largeIcon = "app_icon";
    std::string smallIcon = "notification_icon";
  };

  static void Describe(TypeBuilder<MobileNotificationBackend>& type);

  /// Drops a reminder that is due already and does not repeat. Throws `FormatError` unless its id is a
  /// number.
  void OnSchedule(const LocalNotification& notification) override;

  /// The plugin's entry point.
  Callback<const Request&> plugin;
};

}  // namespace game
