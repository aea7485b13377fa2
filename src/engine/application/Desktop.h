#pragma once

#include <string>

namespace engine {

/// Opens an address in whatever program the desktop has for it. A failure is a warning.
void OpenOnDesktop(const std::string& url);

}  // namespace engine
