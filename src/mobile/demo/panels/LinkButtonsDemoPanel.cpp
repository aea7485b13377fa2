#include "mobile/demo/panels/LinkButtonsDemoPanel.h"

#include <string>

#include "engine/application/Application.h"
#include "mobile/services/ImagePrefsCache.h"

namespace mobile {

void LinkButtonsDemoPanel::Describe(base::TypeBuilder<LinkButtonsDemoPanel>& type) {
  type.Base<engine::Behaviour>()
      .Method("OpenLinkA", &LinkButtonsDemoPanel::OpenLinkA)
      .Method("OpenLinkB", &LinkButtonsDemoPanel::OpenLinkB)
      .Method("OpenLinkC", &LinkButtonsDemoPanel::OpenLinkC)
      .Method("SendShare", &LinkButtonsDemoPanel::SendShare);
}

void LinkButtonsDemoPanel::OpenLinkA() { engine::Application::OpenURL(std::string(kLinkA)); }
void LinkButtonsDemoPanel::OpenLinkB() { engine::Application::OpenURL(std::string(kLinkB)); }
void LinkButtonsDemoPanel::OpenLinkC() { engine::Application::OpenURL(std::string(kLinkC)); }

void LinkButtonsDemoPanel::SendShare() {
  ImagePrefsCache::SaveTextures(std::string(kShareTexts[0]), std::string(kShareTexts[1]),
                                std::string(kShareTexts[2]), std::string(kShareTexts[3]), nullptr);
}

}  // namespace mobile
