/*
 * Answers the game's questions about its surroundings and keeps the settings that go with them in
 * the running world's state. A scripted world gets fixed, preset or shortened answers about
 * language, network and device; any other gets what environment variables, `getifaddrs` and
 * `uname` report. Paths below the data folder go through one helper, which creates the folder
 * before handing it out. Log lines reach listeners through a relay that is itself a sink of the
 * log.
 */
#include "engine/application/Application.h"

#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <cstdlib>
#include <thread>
#include <utility>

#include "base/Files.h"
#include "base/ScopeGuard.h"
#include "engine/application/Desktop.h"
#include "engine/application/GameVersion.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/scene/Guard.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

struct ScriptedNetwork {
  NetworkReachability reachability = NetworkReachability::NotReachable;
};

struct ApplicationState {
  int targetFrameRate = -1;
  bool inEditor = false;
  Event<> lowMemory;
  std::vector<std::string> messagesForPlayer;
};

// The sink's lambda holds `this`, so a relay must stay where it was built. The sink is declared
// last: it starts after the fields it uses are ready, and stops before they are destroyed.
// `mainThread` is whichever thread builds the relay.
struct LogRelay {
  void Relay(LogLevel level, std::string_view line) {
    // What a listener logs does not come back to it.
    if (std::this_thread::get_id() != mainThread || std::exchange(relaying, true)) return;
    RaiseGuarded(received, std::string(line), std::string(), ToLogType(level));
    relaying = false;
  }

  Event<const std::string&, const std::string&, LogType> received;
  std::thread::id mainThread = std::this_thread::get_id();
  bool relaying = false;
  LogSink sink{[this](LogLevel level, std::string_view line) { Relay(level, line); }};
};

bool IsScripted() { return World::Current().Settings().scripted; }

// Gives an absolute path and creates the folder on each call; without a data folder it throws
// instead.
std::filesystem::path DataSubfolder(const std::filesystem::path& name) {
  const std::filesystem::path& dataFolder = World::Current().Settings().dataFolder;
  if (dataFolder.empty()) throw StateError("This world has no data folder");
  const std::filesystem::path folder =
      std::filesystem::absolute(name.empty() ? dataFolder : dataFolder / name);
  CreateFolders(folder);
  return folder;
}

utsname SystemName() {
  utsname name{};
  uname(&name);
  return name;
}

}  // namespace

SystemLanguage LanguageOfLocale(std::string_view locale) {
  // "zh_TW.UTF-8" splits into "zh", "TW", "UTF" and "8"; only the first two parts count, and case
  // matters.
  const std::vector<std::string> parts = SplitAny(locale, "_-.@");
  if (parts[0] == "en") return SystemLanguage::English;
  if (parts[0] == "ja") return SystemLanguage::Japanese;
  if (parts[0] == "ko") return SystemLanguage::Korean;
  if (parts[0] != "zh") return SystemLanguage::Unknown;

  // The second part may be a region or a script, so "zh_HK" and "zh-Hant" are both traditional.
  // Plain "zh", or "zh.UTF-8" with its "UTF", falls through to the general Chinese.
  const std::string region = parts.size() > 1 ? parts[1] : "";
  if (region == "TW" || region == "HK" || region == "MO" || region == "Hant") {
    return SystemLanguage::ChineseTraditional;
  }
  return region == "CN" || region == "SG" || region == "Hans" ? SystemLanguage::ChineseSimplified
                                                              : SystemLanguage::Chinese;
}

namespace Application {

std::string GetVersion() { return kGameVersion; }

SystemLanguage GetSystemLanguage() {
  if (IsScripted()) return SystemLanguage::English;
  // This is the order of precedence that POSIX gives these variables. The first that is not empty
  // decides, even when its language is unknown: LC_ALL=C hides LANG=ja_JP.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* locale = std::getenv(variable); locale && *locale) return LanguageOfLocale(locale);
  }
  return SystemLanguage::Unknown;
}

void SetScriptedReachability(NetworkReachability reachability) {
  // Read only while the world is scripted; elsewhere the value has no effect.
  WorldState<ScriptedNetwork>().reachability = reachability;
}

NetworkReachability InternetReachability() {
  if (IsScripted()) return WorldState<ScriptedNetwork>().reachability;
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return NetworkReachability::NotReachable;
  // Frees the list on the early return from the loop as well.
  const ScopeGuard release([&] { freeifaddrs(interfaces); });
  for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
    // One running interface besides loopback is enough. No remote host is contacted, so this tells
    // of a link, not of a working connection.
    if ((entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK)) {
      return NetworkReachability::ReachableViaLocalAreaNetwork;
    }
  }
  return NetworkReachability::NotReachable;
}

bool IsEditor() { return WorldState<ApplicationState>().inEditor; }

void SetEditor(bool inEditor) { WorldState<ApplicationState>().inEditor = inEditor; }

int TargetFrameRate() { return WorldState<ApplicationState>().targetFrameRate; }
void SetTargetFrameRate(int framesPerSecond) {
  WorldState<ApplicationState>().targetFrameRate = framesPerSecond;
}

// Handed out as configured, neither made absolute nor created, unlike the folders below.
std::filesystem::path DataPath() { return World::Current().Settings().contentFolder; }
std::filesystem::path PersistentDataPath() { return DataSubfolder({}); }
std::filesystem::path StreamingAssetsPath() { return DataSubfolder(ContentLayout::StreamingAssetsFolder); }
std::filesystem::path TemporaryCachePath() { return DataSubfolder("Cache"); }

void OpenURL(const std::string& url) {
  // Logged in a scripted world too, where nothing is opened.
  Log::Info("Opening {}", url);
  if (!IsScripted()) OpenOnDesktop(url);
}

void Quit(int exitCode) { World::Current().RequestQuit(exitCode); }

void TellPlayer(std::string message) {
  WorldState<ApplicationState>().messagesForPlayer.push_back(std::move(message));
}

std::vector<std::string> TakeMessagesForPlayer() {
  // Leaves an empty list behind, so each message is handed over once.
  return std::exchange(WorldState<ApplicationState>().messagesForPlayer, {});
}

Event<const std::string&, const std::string&, LogType>& LogMessageReceived() {
  return WorldState<LogRelay>().received;
}

Event<>& LowMemory() { return WorldState<ApplicationState>().lowMemory; }

}  // namespace Application

namespace SystemInfo {

std::string DeviceTypeName() { return "Desktop"; }

std::string DeviceModel() {
  const utsname name = SystemName();
  // For example "PC (x86_64)"; the scripted answer leaves the architecture out.
  return IsScripted() ? "PC" : fmt::format("PC ({})", name.machine);
}

std::string OperatingSystem() {
  const utsname name = SystemName();
  // A scripted world still gets the system's name, such as "Linux", but not the kernel's release.
  return IsScripted() ? name.sysname : fmt::format("{} {}", name.sysname, name.release);
}

}  // namespace SystemInfo
}  // namespace engine
