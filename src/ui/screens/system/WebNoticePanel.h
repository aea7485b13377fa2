#pragma once

#include <string>
#include <string_view>

#include "ui/framework/Panel.h"

namespace game {

class WebViewBridge;

/// What a notice page sends, after `WebNoticePanel::kCloseMarker`, to close its panel. Only that one could be
/// read matters.
struct WebCloseRequest {
  std::string reason;
};
void Describe(TypeBuilder<WebCloseRequest>& type);

/// A notice page in a web view over the panel's frame, with a close button and a "don't show again" toggle
/// that the preferences keep. Its opener sets the address and the two flags.
class WebNoticePanel : public PanelOf<class WebNoticePanelPrefabView> {
 public:
  static void Describe(TypeBuilder<WebNoticePanel>& type);

  static constexpr std::string_view kCloseMarker = "notice://close";
  static constexpr char kDontShowAgainKey[] = "NoticeDontShowAgain";
  static constexpr char kShownDayKey[] = "NoticeShownDay";

  UiLayer Layer() const override { return UiLayer::Toast; }
  void InitPanel() override;
  void OnShowBegin() override;
  void OnCloseBegin() override;

  /// For its opener: `Open(Calling(&WebNoticePanel::Setup, address, false, true))`.
  void Setup(std::string address, bool hideClose, bool showToggle) {
    url = std::move(address);
    hideCloseButton = hideClose;
    showDontShowAgain = showToggle;
  }
  void ToggleDontShowAgain();
  Ref<WebViewBridge> GetWebView() const { return webView; }

  bool hideCloseButton = false;
  bool showDontShowAgain = false;
  std::string url;

 private:
  void SetUpWebView();
  void RefreshToggle();
  void UpdateMargins();
  void LoadPage();
  void OnWebMessage(const std::string& text);
  void OnWebError(const std::string& text);
  void OnWebLoaded(const std::string& text);
  void OnWebStarted(const std::string& address);

  Ref<WebViewBridge> webView;
};

/// The notice's preferences, for whoever decides when to show it.
namespace NoticeSettings {

bool IsDontShowAgain();
void SetDontShowAgain(bool on);
/// Compares the day of the year only, so the same day a year later counts as shown.
bool WasShownToday();
void MarkShownToday();
bool IsTitlePanelClosed();
/// Hands the address to the desktop; the callback hears false, as the result is never known.
bool OpenUrl(const std::string& address, Callback<bool> onDone = {});
/// No platform here has the in-game notice service.
inline bool IsAvailable() { return false; }
int GetCounter();
void SetCounter(int value);

}  // namespace NoticeSettings

}  // namespace game
