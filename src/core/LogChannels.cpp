/*
 * Hands out one logger per channel and keeps its filter in step with a switch in the preferences.
 * GetLogger creates the entry and applies the switch on first use; IsEnabled and SetEnabled apply
 * it again later.
 */
#include "core/LogChannels.h"

#include <map>

#include "core/PrefKey.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/WorldState.h"

namespace game::LogChannels {
namespace {

using namespace engine;

struct Channels {
  std::map<LogChannel, Logger> ownLoggers;
  // Points into `ownLoggers` or at the main logger. A std::map keeps its elements in place as it
  // grows, so these pointers stay valid.
  std::map<LogChannel, Logger*> inUse;
};

std::string SwitchKey(LogChannel channel) {
  return PrefKey::LogChannelPrefix + std::to_string(static_cast<int>(channel));
}

bool ApplySwitch(LogChannel channel, Logger& logger) {
  // Without a stored switch, only the default channel of a debug build is on.
  const bool onByDefault = channel == LogChannel::Default && Debug::IsDebugBuild();
  const bool on = PlayerPrefs::GetInt(SwitchKey(channel), onByDefault) > 0;
  // Also undoes an earlier SetAllEnabled(false) or SetFilter, so even asking IsEnabled resets both
  // for that channel.
  logger.logEnabled = true;
  logger.filterLogType = on ? LogType::Log : LogType::Warning;
  return on;
}

}  // namespace

Logger& GetLogger(LogChannel channel) {
  Channels& channels = WorldState<Channels>();
  // A first use inserts a null pointer here, and the reference lets the lines below fill that same
  // entry.
  Logger*& logger = channels.inUse[channel];
  if (!logger) {
    logger = channel == LogChannel::Default ? &Debug::MainLogger() : &channels.ownLoggers[channel];
    ApplySwitch(channel, *logger);
  }
  return *logger;
}

bool IsEnabled(LogChannel channel) { return ApplySwitch(channel, GetLogger(channel)); }

void SetEnabled(LogChannel channel, bool on) {
  PlayerPrefs::SetInt(SwitchKey(channel), on);
  ApplySwitch(channel, GetLogger(channel));
}

void SetFilter(LogChannel channel, LogType leastSevere) { GetLogger(channel).filterLogType = leastSevere; }

void SetAllEnabled(bool on) {
  for (const auto& [channel, logger] : WorldState<Channels>().inUse) logger->logEnabled = on;
}

void SetAllFilter(LogType leastSevere) {
  for (const auto& [channel, logger] : WorldState<Channels>().inUse) logger->filterLogType = leastSevere;
}

}  // namespace game::LogChannels
