#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "base/DateTime.h"
#include "base/Describe.h"
#include "base/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Texture.h"
#include "util/Singletons.h"

namespace mobile {

/// A notification the phone shows after a delay, with what the native side passes on from the settings.
class LocalNotification {
 public:
  static constexpr std::string_view kFixedTextC = "default";

  /// The texts and flags the settings name are taken at construction.
  LocalNotification(int32_t id, std::string title, std::string body, int32_t delaySeconds);

  int32_t Id() const { return id; }
  const std::string& Title() const { return title; }
  const std::string& Body() const { return body; }
  int32_t DelaySeconds() const { return delaySeconds; }

  const std::string& TextA() const { return textA; }
  const std::string& TextB() const { return textB; }
  const std::string& TextC() const { return textC; }
  bool FlagA() const { return flagA; }
  bool FlagB() const { return flagB; }
  bool FlagC() const { return flagC; }
  int32_t NumberA() const { return numberA; }
  int32_t NumberB() const { return numberB; }
  /// None when the notification has no picture.
  const base::Ref<engine::Texture2D>& Picture() const { return picture; }
  const std::optional<engine::Color>& Colour() const { return colour; }

  void SetTextA(std::string text) { textA = std::move(text); }
  void SetTextB(std::string text) { textB = std::move(text); }
  void SetTextC(std::string text) { textC = std::move(text); }
  void UseFixedTextC() { textC = kFixedTextC; }
  void SetFlagA(bool flag) { flagA = flag; }
  void SetFlagB(bool flag) { flagB = flag; }
  void SetFlagC(bool flag) { flagC = flag; }
  void SetNumberA(int32_t number) { numberA = number; }
  void SetNumberB(int32_t number) { numberB = number; }
  void SetPicture(base::Ref<engine::Texture2D> texture) { picture = std::move(texture); }
  void SetColour(std::optional<engine::Color> value) { colour = value; }

 private:
  int32_t id = 1;
  std::string title;
  std::string body;
  int32_t delaySeconds = 1;
  std::string textC;
  std::string textB;
  bool flagA = false;
  bool flagB = true;
  bool flagC = false;
  int32_t numberA = 60;
  std::string textA;
  base::Ref<engine::Texture2D> picture;
  std::optional<engine::Color> colour;
  int32_t numberB = 10000;
};

/// A scheduled notification as the stored list keeps it.
class StoredNotification {
 public:
  /// Between the pieces of the stored form; no Base64 text holds it.
  static constexpr std::string_view kPieceSeparator = ".";

  /// The id, title, body and the fire time's ticks, each as the Base64 of its UTF-8 text.
  static std::string Encode(const StoredNotification& item);
  /// Throws `FormatError` or `RangeError` for a text `Encode` did not write.
  static StoredNotification Decode(std::string_view text);

  int32_t id = 0;
  std::string title;
  std::string body;
  base::DateTime fireTime;
};

/// Native class 13: the local notifications.
namespace LocalNotificationNativeCalls {
void CallWithStringInt(std::optional<std::string> text, int32_t number);
void Call0();
void Call0B();
/// The notification as fourteen arguments; the picture goes as Base64 of a PNG, the colour as its alpha,
/// red, green and blue times 255 joined by `kColourSeparator`, each empty when absent.
void Schedule(const LocalNotification& notification);
void CallWithInt(int32_t number);
inline constexpr std::string_view kColourSeparator = ",";
}  // namespace LocalNotificationNativeCalls

/// Numbers local notifications, hands them to the native side, keeps the scheduled ones in the player
/// preferences, and reports the id of the one the player opened.
class LocalNotificationService : public util::PluginMonoSingleton<LocalNotificationService> {
 public:
  static constexpr std::string_view kIdCounterKey = "LocalNotificationId";
  static constexpr std::string_view kStoredListKey = "LocalNotificationList";

  static void Describe(base::TypeBuilder<LocalNotificationService>& type);

  void Awake() override;
  /// 1 on a fresh installation, then one more each time; kept across runs.
  int32_t NextId();
  void ScheduleNew(std::string title, std::string body, int32_t delaySeconds);
  /// Hands the notification over and adds it to the stored list, due one delay from now. Throws before
  /// anything is sent when the stored list does not read.
  void Schedule(const LocalNotification& notification);
  void Cancel(int32_t id, bool removeStored);
  /// Cancels every stored notification and empties the list.
  void CancelAll();
  /// Deletes the key for an empty list.
  void SaveStored(const std::vector<StoredNotification>& list);
  /// None on this platform: the native side keeps no list to read.
  std::optional<std::vector<StoredNotification>> LoadStored() const;
  /// The list the preferences hold; empty without one. Throws as `StoredNotification::Decode` does.
  std::vector<StoredNotification> ReadStored() const;

  void SendText(std::optional<std::string> text);
  void SendTextNumber(std::optional<std::string> text, int32_t number);
  void CommandA();
  void CommandB();
  void OnOpened(std::optional<std::string> message);

  base::Event<int32_t> IdReceived;
};

}  // namespace mobile
