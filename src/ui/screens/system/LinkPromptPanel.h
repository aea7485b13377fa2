#pragma once

#include <string_view>

#include "ui/framework/Panel.h"

namespace game {

/// Offers the support and, on the partner store's builds, a page whose address the service configuration
/// names. Only web addresses are opened: the address comes from outside the game.
class LinkPromptPanel : public PanelOf<class LinkPromptPanelPrefabView> {
 public:
  static void Describe(TypeBuilder<LinkPromptPanel>& type);

  /// The key of the address in the service configuration.
  static constexpr std::string_view kLinkKey = "link_prompt_address";
  /// The platform code of the builds that show the link.
  static constexpr int kLinkPlatform = 2002;

  /// Whether `address` is an http or https address, the only ones the prompt opens.
  static bool IsWebAddress(std::string_view address);

  UiLayer Layer() const override { return UiLayer::Popup; }
  void InitPanel() override;

  void OpenSupport();
  void OpenLink();
};

}  // namespace game
