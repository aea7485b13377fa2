#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/Game.h"
#include "util/Singletons.h"

namespace game {

namespace ServiceUtil {

Routine WaitTwoFrames();
Coroutine RunTwoFrameWait(Callback<> onDone = {});
/// The data folder; failing that, after an error line, the first place where files last.
std::optional<std::filesystem::path> GetPersistentDataPath();

}  // namespace ServiceUtil

namespace AppInfo {

std::string GetVersion();
/// The content version in the preferences.
std::string GetStoredVersion();
void SetStoredVersion(std::string_view version);

}  // namespace AppInfo

/// One number that the platform hands to the game.
namespace ReceivedValueSlot {

int GetValue();
void SetValue(int value);
/// Also tells whether this build is for the platform that sends it.
bool SetAndTest(int value);

}  // namespace ReceivedValueSlot

/// Marks the names of copies.
class NameSuffixHelper : public MonoSingleton<NameSuffixHelper> {
 public:
  static constexpr char kSuffix[] = "(Clone)";

  static std::string Append(std::string_view text);
  /// Wherever it occurs.
  static std::string Strip(std::string_view text);
  static bool Contains(std::string_view text);
};

}  // namespace game
