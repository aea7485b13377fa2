#include "mobile/hubs/MessageGuard.h"

#include "base/Text.h"
#include "engine/application/Debug.h"
#include "mobile/native/Separators.h"

namespace mobile {

void WarnMalformed(std::string_view where, std::string_view why) {
  engine::Debug::LogWarning(std::string(where) + " ignored a malformed message: " + std::string(why));
}

const std::string& RequireText(const std::optional<std::string>& message, std::string_view where) {
  if (!message) throw base::FormatError(std::string(where) + ": the message holds no text");
  return *message;
}

std::vector<std::string> Fields(const std::optional<std::string>& message, std::string_view where) {
  return base::Split(RequireText(message, where), kFieldSeparator[0]);
}

}  // namespace mobile
