#pragma once

#include <string>
#include <vector>

#include "protocol/GameMessage.h"

namespace app {

/// A kind by its number or its name. Throws `FormatError`.
rules::RequestKind ParseRequestKind(const std::string& word);

/// The request that the words after `send` describe; see docs/scripts.md. Throws `FormatError`.
rules::GameMessage ParseRequest(const std::vector<std::string>& words);

/// Sends it as a screen would. Throws unless it is accepted.
void SendRequest(const rules::GameMessage& request);
/// The same, but throws unless it is refused.
void SendRefusedRequest(const rules::GameMessage& request);

}  // namespace app
