#include "mobile/hubs/MessageGuard.h"

#include "engine/application/Debug.h"

namespace mobile {

void WarnMalformed(std::string_view where, std::string_view why) {
  engine::Debug::LogWarning(std::string(where) + " ignored a malformed message: " + std::string(why));
}

const std::string& RequireText(const std::optional<std::string>& message, std::string_view where) {
  if (!message) throw base::FormatError(std::string(where) + ": the message holds no text");
  return *message;
}

}  // namespace mobile
