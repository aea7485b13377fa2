#pragma once

#include "engine/application/Debug.h"

namespace game {

enum class LogChannel { Default, Content, ContentConfig, Downloads, Panels, Graph, Network, Spare };

/// The developers' logs. Warnings and errors always pass; a channel's plain lines do once it is switched on
/// in the preferences (`PrefKey::LogChannelPrefix`). The default channel is the engine's main logger.
///
///   LogChannels::Panels().LogFormat(LogType::Log, "Opening {}", key);
namespace LogChannels {

/// Reads the channel's switch on first use.
engine::Logger& GetLogger(LogChannel channel);
/// Reads and applies the switch anew.
bool IsEnabled(LogChannel channel);
void SetEnabled(LogChannel channel, bool on);
void SetFilter(LogChannel channel, engine::LogType leastSevere);
/// These reach the channels used so far.
void SetAllEnabled(bool on);
void SetAllFilter(engine::LogType leastSevere);

inline engine::Logger& Default() { return GetLogger(LogChannel::Default); }
inline engine::Logger& Content() { return GetLogger(LogChannel::Content); }
inline engine::Logger& ContentConfig() { return GetLogger(LogChannel::ContentConfig); }
inline engine::Logger& Downloads() { return GetLogger(LogChannel::Downloads); }
inline engine::Logger& Panels() { return GetLogger(LogChannel::Panels); }
inline engine::Logger& Graph() { return GetLogger(LogChannel::Graph); }
inline engine::Logger& Network() { return GetLogger(LogChannel::Network); }
inline engine::Logger& Spare() { return GetLogger(LogChannel::Spare); }

}  // namespace LogChannels
}  // namespace game
