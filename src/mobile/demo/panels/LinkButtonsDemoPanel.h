#pragma once

#include <string_view>

#include "base/Describe.h"
#include "engine/scene/Behaviour.h"

namespace mobile {

/// Three buttons that open fixed web addresses in the browser, and one that hands four fixed texts to the
/// phone's image cache without a picture.
class LinkButtonsDemoPanel : public engine::Behaviour {
 public:
  static constexpr std::string_view kLinkA = "https://example.com/";
  static constexpr std::string_view kLinkB = "https://example.org/help";
  static constexpr std::string_view kLinkC = "https://example.net/news?from=demo";
  static constexpr std::string_view kShareTexts[4] = {"share", "demo", "Shared from the demo", "links"};

  static void Describe(base::TypeBuilder<LinkButtonsDemoPanel>& type);

  void OpenLinkA();
  void OpenLinkB();
  void OpenLinkC();
  void SendShare();
};

}  // namespace mobile
