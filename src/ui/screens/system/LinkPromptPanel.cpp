/*
 * Wires a popup whose buttons lead to support or to a configured page, and tests the scheme of
 * that page's address before handing it to the platform.
 */
#include "ui/screens/system/LinkPromptPanel.h"

#include "base/Text.h"
#include "core/settings/GameSettingsAsset.h"
#include "core/settings/LocalSettingsStore.h"
#include "engine/application/Application.h"
#include "model/SettingsDocument.h"
#include "views/LinkPromptPanelPrefabView.h"

namespace game {

void LinkPromptPanel::Describe(TypeBuilder<LinkPromptPanel>& type) { type.Base<UIPanelBase>(); }

bool LinkPromptPanel::IsWebAddress(std::string_view address) {
  const std::string lower = ToLower(address.substr(0, 8));
  return lower.starts_with("https://") || lower.starts_with("http://");
}

void LinkPromptPanel::InitPanel() {
  UIPanelBase::InitPanel();
  BindClick(View().CloseButton(), [this] { CloseSelf(); });
  BindClick(View().SupportButton(), &LinkPromptPanel::OpenSupport);
  BindClick(View().PartnerSupportButton(), &LinkPromptPanel::OpenSupport);
  BindClick(View().LinkButton(), &LinkPromptPanel::OpenLink);
  const bool partner = GameRoot::IsSettingsValueB(kLinkPlatform);
  // One flag drives all three, so exactly one support button is active, and the link button goes
  // with the partner one.
  View().LinkButton()->SetActive(partner);
  View().PartnerSupportButton()->SetActive(partner);
  View().SupportButton()->SetActive(!partner);
}

void LinkPromptPanel::OpenSupport() { GameRoot::OpenInfoPanel(); }

void LinkPromptPanel::OpenLink() {
  if (GameRoot::IsSettingsValueA(BuildVariant::Regional)) LocalSettingsStore::SetLinkVisited(true);
  // Closing comes before the lookup, so the prompt goes away even when the address is absent,
  // empty or refused.
  CloseSelf();
  const std::optional<std::string> address = SettingsLookup::GetText(kLinkKey);
  if (!address || address->empty()) return;
  if (!IsWebAddress(*address)) {
    Log::Warning("The link prompt does not open {}: only web addresses are followed", *address);
    return;
  }
  Application::OpenURL(*address);
}

}  // namespace game
