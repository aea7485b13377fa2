/*
 * Both waits hold a shared pointer to the envelope, which keeps it alive while they test it
 * repeatedly.
 */
#include "model/net/EnvelopeWaits.h"

namespace game {

engine::Routine WaitHandled(Shared<rules::ResponseEnvelope> envelope) {
  co_await engine::WaitUntil([envelope] { return envelope->handled; });
}

engine::Routine WaitMessage(Shared<rules::ResponseEnvelope> envelope) {
  co_await engine::WaitUntil([envelope] { return envelope->answeredAt != base::DateTime::MinValue(); });
}

}  // namespace game
