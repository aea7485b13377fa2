#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Describe.h"
#include "util/Singletons.h"

namespace mobile {

/// The service layer's diagnostic lines. They are written only inside an editor, so a player never writes
/// them, and not at all while `ServiceSettingsAssetA::muteLog` is set. Levels are the engine's log types.
class ServiceLog : public util::PluginMonoSingleton<ServiceLog> {
 public:
  static constexpr int kError = 0;
  static constexpr int kAssert = 1;
  static constexpr int kWarning = 2;
  static constexpr int kLog = 3;
  static constexpr int kException = 4;

  static void Describe(base::TypeBuilder<ServiceLog>& type);

  /// Writes the message at the level when the gate is open; nothing for no message. The log object is made on
  /// the first call, even when the line is held back.
  static void Write(const std::optional<std::string>& message, int level = kLog);
  /// Writes without the gate: an error, a warning, an exception, or for any other level an ordinary line.
  static void WriteAtLevel(int level, std::string_view message);

  void Awake() override;
};

}  // namespace mobile
