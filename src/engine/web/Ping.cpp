/*
 * Times a connect-only transfer with a five-second limit; a failure leaves the milliseconds at -1,
 * so only an answer changes them.
 */
#include "engine/web/Ping.h"

namespace engine {

Shared<Ping> Ping::Start(const std::string& host) {
  constexpr int kTimeoutSeconds = 5;
  const auto ping = MakeShared<Ping>();
  ping->Begin({.url = "http://" + host, .timeout = kTimeoutSeconds, .knockOnly = true});
  return ping;
}

void Ping::OnEnded(TransferOutcome outcome) {
  if (outcome.failure.empty()) milliseconds = outcome.milliseconds;
}

}  // namespace engine
