/*
 * Hands out the SDK objects from the world's state and pairs some facade queries with a log line.
 * The caller's function decides where the line goes and whether it is written at all; the query
 * runs either way, and a returned value is the one the facade gave.
 */
#include "services/sdk/SdkFacade.h"

namespace game {

SdkDesktopImpl& SdkDesktopImpl::Instance() { return WorldState<SdkDesktopImpl>(); }
SdkFacadeStub& SdkFacadeStub::Instance() { return WorldState<SdkFacadeStub>(); }

int SdkLoggedQueries::ChannelId(LogLine log) {
  const int channel = SdkFacadeStub::Instance().ChannelId();
  log("channel", std::to_string(channel));
  return channel;
}

bool SdkLoggedQueries::IsSupported(LogLine log, int feature) {
  const bool supported = SdkFacadeStub::Instance().IsSupported(feature);
  log("supported", supported ? "yes" : "no");
  return supported;
}

std::string SdkLoggedQueries::TextValue(LogLine log, std::string_view key) {
  std::string value = SdkFacadeStub::Instance().TextValue(key);
  log("text", fmt::format("{} = {}", key, value));
  return value;
}

std::string SdkLoggedQueries::AccountText(LogLine log) {
  std::string text = SdkFacadeStub::Instance().AccountText();
  log(kSdkTokenKey, text);
  return text;
}

// Returns nothing: the text goes to the log line and nowhere else.
void SdkLoggedQueries::ExtraText(LogLine log) { log("extra", SdkFacadeStub::Instance().ExtraText()); }

void SdkLoggedQueries::Login(LogLine log) {
  // Logged before the call, so this line comes ahead of any that the login itself brings about.
  log("login", "asked");
  SdkFacadeStub::Instance().Login();
}

}  // namespace game
