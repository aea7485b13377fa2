#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Callback.h"
#include "base/Describe.h"
#include "util/Singletons.h"

namespace mobile {

/// The state of the native service that hub C keeps.
enum class SdkEnumC : int32_t { Initial = 0, Off = 1, Pending = 2, Ready = 3 };

/// The member's name, or the decimal digits of a value no member has.
std::string SdkEnumCName(int32_t state);

/// The outcome of a start request.
class SdkStateResult {
 public:
  explicit SdkStateResult(int32_t code = -1, int32_t extra = 0) : Code(code), Extra(extra) {}
  /// The code read as a decimal number; throws `FormatError` for another text.
  explicit SdkStateResult(std::string_view text);

  bool HasCode() const { return Code != -1; }
  bool HasNoCode() const { return Code == -1; }

  int32_t Code;
  int32_t Extra;
};

/// Keeps the state of one native service, and gates other hubs' requests on it: they reach the native side
/// only while it is ready. The state and the events are the world's, so they outlast the hub's object.
class SdkEventHubC : public util::PluginMonoSingleton<SdkEventHubC> {
 public:
  static constexpr std::string_view kStateLogPrefix = "Service state: ";
  static constexpr std::string_view kStartResultLogPrefix = "Service start answered: ";
  /// The pieces that the option text gains for each option that is set.
  static constexpr std::string_view kOptionPieceA = "+games";
  static constexpr std::string_view kOptionPieceB = "+profiles";
  static constexpr std::string_view kOptionPieceC = "+snapshots";
  static constexpr std::string_view kOptionPieceD = "+boards";

  static void Describe(base::TypeBuilder<SdkEventHubC>& type);

  static base::Event<const SdkStateResult&>& StartResult();
  static base::Event<SdkEnumC>& StateChanged();
  static base::Event<>& BecameReady();
  static base::Event<>& BecameOff();

  /// Stores the state and raises its events, also when it equals the old one.
  static void SetState(int32_t value);
  static void SetOff() { SetState(static_cast<int32_t>(SdkEnumC::Off)); }

  /// The gate of every request that needs the service: the state read now is ready.
  bool IsReady() const { return IsReadyStatic(); }
  static bool IsReadyStatic();
  static int32_t GetState();
  static int32_t State() { return GetState(); }

  /// Starts the service unless it is pending or ready.
  void RequestIfIdle();
  void RequestIfIdleB() { RequestIfIdle(); }
  /// The same with a text for the start; no text starts as `RequestIfIdle` does.
  void RequestIfIdleWithText(const std::optional<std::string>& text);
  void RequestIfIdleWithTextB(const std::optional<std::string>& text) { RequestIfIdleWithText(text); }
  /// Stops the service unless it is off or pending; the B form uses the other stop.
  void RequestIfNotState1();
  void RequestIfNotState1B();
  void RequestIfNotState1Forward() { RequestIfNotState1(); }

  void SendFlag(bool flag);
  /// Sends the start flag, then the option text.
  void SendOptions();
  /// The option text the settings give now.
  static std::string OptionText();

  void Awake() override;
  /// The native side's answer to a start request: 0 is ready, any other code is off.
  void OnStartResult(std::optional<std::string> message);
};

}  // namespace mobile
