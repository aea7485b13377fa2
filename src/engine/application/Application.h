#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/application/Debug.h"

namespace engine {

/// The numbers are stored in the content.
enum class RuntimePlatform {
  MacPlayer = 1,
  DesktopPlayer = 2,
  IPhonePlayer = 8,
  Android = 11,
  WebPlayer = 17
};

enum class SystemLanguage {
  Chinese,
  ChineseSimplified,
  ChineseTraditional,
  English,
  Japanese,
  Korean,
  Unknown
};

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

enum class DeviceType { Unknown, Handheld, Console, Desktop };

/// The language of a locale's name, such as "zh_TW.UTF-8".
SystemLanguage LanguageOfLocale(std::string_view locale);

/// The running program. A world that is scripted learns nothing about the machine, and does nothing to it.
namespace Application {

constexpr RuntimePlatform Platform() { return RuntimePlatform::DesktopPlayer; }
constexpr bool IsPlaying() { return true; }
/// Whether the game runs inside an editor: never in the player. Tests and scripts switch it to see what
/// only an editor shows, such as the service layer's log lines.
bool IsEditor();
void SetEditor(bool inEditor);
std::string GetVersion();
inline std::string Identifier() { return "tactics"; }
/// English in a scripted world.
SystemLanguage GetSystemLanguage();
NetworkReachability InternetReachability();
/// What a scripted world answers from now on; at first, that there is no network.
void SetScriptedReachability(NetworkReachability reachability);

/// The frames a second that the window aims at; -1 for the display's rate.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// The shipped content, which is only read.
std::filesystem::path DataPath();
/// The data folder. This and the next two exist, and can be written.
std::filesystem::path PersistentDataPath();
/// The copies of the shipped files, and the save.
std::filesystem::path StreamingAssetsPath();
std::filesystem::path TemporaryCachePath();

/// Hands the address to the desktop's browser or mail program.
void OpenURL(const std::string& url);
/// The game ends after this frame. An exit code other than 0 tells whoever started the program that the game
/// failed.
void Quit(int exitCode = 0);

/// What the player must read before going on, such as why the game cannot start or what became of a damaged
/// file. A host with a window shows each in a message window of its own after the frame; one without shows
/// nothing, so log the message too.
void TellPlayer(std::string message);
/// The host's: what has been told since it last asked.
std::vector<std::string> TakeMessagesForPlayer();

/// Raised for every line that the main thread logs, with its message, its stack trace (always empty) and its
/// type.
Event<const std::string&, const std::string&, LogType>& LogMessageReceived();
/// Raised by the host when the system runs short of memory.
Event<>& LowMemory();

}  // namespace Application

namespace SystemInfo {

constexpr DeviceType GetDeviceType() { return DeviceType::Desktop; }
std::string DeviceTypeName();
std::string DeviceModel();
std::string OperatingSystem();

}  // namespace SystemInfo
}  // namespace engine
