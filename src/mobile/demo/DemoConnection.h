#pragma once

#include <string_view>
#include <vector>

#include "base/Ref.h"
#include "engine/scene/GameObject.h"
#include "mobile/demo/DemoTexts.h"
#include "mobile/hubs/SdkEventHubC.h"

namespace mobile {

/// What the demo scenes of the connection-based services share: opening and closing the connection that hub C
/// keeps, and showing its state on texts and buttons.
namespace DemoConnection {
inline constexpr std::string_view kClosedText = "Not connected";
inline constexpr std::string_view kOpenedText = "Connected";
inline constexpr std::string_view kOpeningText = "Connecting...";
inline constexpr std::string_view kClosingText = "Disconnecting...";
inline constexpr std::string_view kOpenLabel = "Connect";
inline constexpr std::string_view kCloseLabel = "Disconnect";
inline constexpr std::string_view kBusyLabel = "Wait";
inline constexpr std::string_view kTogglePrefix = "Connection was ";
inline constexpr std::string_view kStartResultPrefix = "Start answered: ";

bool IsOpen();
/// Closes an open connection, and opens any other.
void Toggle();
/// The debug texts say so, and the connection text shows the own profile's name.
void ShowOpened(const base::Ref<engine::GameObject>& connectionText);
void ShowClosed(const base::Ref<engine::GameObject>& connectionText);
void ShowStartResult(const SdkStateResult& result);
/// The buttons look disabled while the connection is open; the label under `labelled` follows the state.
void RefreshButtons(const std::vector<base::Ref<DemoObject>>& buttons,
                    const base::Ref<engine::Component>& labelled);
}  // namespace DemoConnection

}  // namespace mobile
