#pragma once

#include "base/Shared.h"
#include "core/Game.h"
#include "engine/scene/Routine.h"
#include "protocol/ResponseEnvelope.h"

namespace game {

/// Ends on the first frame on which the client has handled the envelope's answer.
engine::Routine WaitHandled(Shared<rules::ResponseEnvelope> envelope);
/// Ends on the first frame on which the envelope holds its answer. It always holds the request, so the
/// answer is what is waited for.
engine::Routine WaitMessage(Shared<rules::ResponseEnvelope> envelope);

}  // namespace game
