#pragma once

#include <string>
#include <string_view>

// How the demo panels put their fixed texts together and show what came back.
namespace mobile::PanelMessages {

inline std::string Text(std::string_view text) { return std::string(text); }

/// Asks the phone to show a message box with the title and the text.
void Show(std::string_view title, std::string_view text);

}  // namespace mobile::PanelMessages
