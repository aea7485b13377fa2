/*
 * Shows a web page over a panel's frame and keeps the preferences that tell whether the notice
 * should appear. `InitPanel` prepares the web view and its callbacks, and `OnShowBegin` places it
 * and loads `url`, so the opener must have set the address and flags by then. The page can close
 * the panel by sending a marked message. The toggle and `NoticeSettings` work on the same stored
 * key, so a change through one shows in the other.
 */
#include "ui/screens/system/WebNoticePanel.h"

#include "base/Describe.h"
#include "base/Text.h"
#include "engine/application/Application.h"
#include "engine/assets/JsonUtility.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "model/PlayerDataCache.h"
#include "ui/screens/title/TitlePanel.h"
#include "ui/widgets/WebViewBridge.h"
#include "util/ui/RectTransformUtil.h"
#include "views/WebNoticePanelPrefabView.h"

namespace game {
namespace {

constexpr std::string_view kStartedPrefix = "Notice page started: ";
constexpr std::string_view kLoadingPrefix = "Notice page: ";
constexpr std::string_view kMessagePrefix = "Notice page says: ";
constexpr std::string_view kErrorPrefix = "Notice page failed: ";
constexpr std::string_view kLoadedPrefix = "Notice page loaded: ";
constexpr std::string_view kUserAgent = "TacticsNotice";
constexpr std::string_view kAfterLoadScript = "document.body.style.background='transparent';";
/// Addresses of the game's own notice pages carry the player's language as a query, whose spaces must go.
constexpr std::string_view kEscapedPrefix = "https://";
constexpr std::string_view kUnescaped = " ";
constexpr std::string_view kEscaped = "%20";

struct HeaderPair {
  std::string_view name;
  std::string_view value;
};
constexpr HeaderPair kHeaders[] = {
    {"X-Notice-Client", "tactics"}, {"X-Notice-Format", "page"}, {"Cache-Control", "no-cache"}};

/// Today for the notice: the rules' clock once it has a real time, else the machine's.
DateTime Today() {
  if (PlayerDataCache::HasInstance()) {
    const DateTime now = PlayerDataCache::Instance()->serverNow;
    // The two extreme values mean that the server's clock has not been set, so they fall through
    // to the local clock.
    if (now != DateTime::MinValue() && now != DateTime::MaxValue()) return now;
  }
  return World::Current().GetClock().Now();
}

// Lives in the world's state and not in `PlayerPrefs`, so unlike the other notice settings this
// count is not written to the preferences.
struct NoticeCounter {
  int value = 0;
};

}  // namespace

void Describe(TypeBuilder<WebCloseRequest>& type) { type.Field("reason", &WebCloseRequest::reason); }

void WebNoticePanel::Describe(TypeBuilder<WebNoticePanel>& type) { type.Base<UIPanelBase>(); }

void WebNoticePanel::InitPanel() {
  UIPanelBase::InitPanel();
  BindClick(View().CloseButton(), [this] { CloseSelf(); });
  BindClick(View().DontShowAgainRow(), &WebNoticePanel::ToggleDontShowAgain);
  SetUpWebView();
  // The frame only lends its rectangle to the web view, so its own picture is switched off.
  View().Frame()->GetGameObject()->GetComponent<Image>()->SetEnabled(false);
}

void WebNoticePanel::SetUpWebView() {
  // Reuses a bridge that already sits on the frame, so the object never gets a second one from
  // here.
  webView = View().Frame()->GetGameObject()->GetOrAddComponent<WebViewBridge>();
  webView->optionA = false;
  webView->optionB = true;
  webView->Setup({this, &WebNoticePanel::OnWebMessage}, false, kUserAgent,
                 {this, &WebNoticePanel::OnWebError}, {}, {this, &WebNoticePanel::OnWebLoaded}, true,
                 {this, &WebNoticePanel::OnWebStarted}, {});
  // The headers must be on the bridge before `LoadPage` opens the address, or the first request
  // would go out without them.
  for (const HeaderPair& header : kHeaders) webView->AddRequestHeader(header.name, header.value);
}

void WebNoticePanel::OnShowBegin() {
  UIPanelBase::OnShowBegin();
  if (hideCloseButton) View().CloseButton()->SetActive(false);
  View().DontShowAgainRow()->SetActive(showDontShowAgain);
  RefreshToggle();
  // The frame is measured anew on each show and before the page opens, so the view has its place
  // by the time it is made visible.
  UpdateMargins();
  LoadPage();
}

void WebNoticePanel::OnCloseBegin() {
  UIPanelBase::OnCloseBegin();
  // The view is hidden when the close begins, not when it ends. The check covers a close that
  // comes before `SetUpWebView` has run.
  if (webView) webView->visible = false;
}

void WebNoticePanel::ToggleDontShowAgain() {
  // Only a stored 1 counts as on, here and in `RefreshToggle`; any other value is off and turns
  // into 1.
  PlayerPrefs::SetInt(kDontShowAgainKey, PlayerPrefs::GetInt(kDontShowAgainKey) == 1 ? 0 : 1);
  PlayerPrefs::Save();
  RefreshToggle();
}

void WebNoticePanel::RefreshToggle() {
  const bool on = PlayerPrefs::GetInt(kDontShowAgainKey) == 1;
  View().OnMark()->SetActive(on);
  View().OffMark()->SetActive(!on);
}

// The web view measures its insets from each edge of the screen.
void WebNoticePanel::UpdateMargins() {
  const RectTransform& frame = *View().Frame()->GetRectTransform();
  Canvas& canvas = *frame.GetGameObject().GetComponentInParent<Canvas>();
  const Rect rect = RectTransformUtil::GetScreenRect(frame, canvas);
  // What is left after the frame's offset and size: on a screen 1920 wide, a frame at x 100 with
  // width 1600 leaves 1920 - 100 - 1600 = 220. The casts below drop fractions, so 220.7 is passed
  // as 220.
  const float right = static_cast<float>(Screen::Width()) - rect.x - rect.width;
  const float bottom = static_cast<float>(Screen::Height()) - rect.y - rect.height;
  webView->SetEdgeInsets(static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(right),
                         static_cast<int>(bottom));
}

void WebNoticePanel::LoadPage() {
  Log::Info("{}{}", kLoadingPrefix, url);
  // Only addresses with this prefix are changed, and only their spaces: a query value "a b" is
  // sent as "a%20b". Others go to the view as they are.
  const std::string address = url.starts_with(kEscapedPrefix) ? Replace(url, kUnescaped, kEscaped) : url;
  webView->OpenUrl(address);
  webView->visible = true;
}

// Closes the panel only when the text starts with the marker and a readable JSON object follows.
// The marker with {"reason":"done"} after it closes; the bare marker, or one followed by broken
// JSON, logs a warning and leaves the panel open. Text without the marker is just logged.
void WebNoticePanel::OnWebMessage(const std::string& text) {
  Log::Info("{}{}", kMessagePrefix, text);
  if (!text.starts_with(kCloseMarker)) return;
  const std::string_view rest = std::string_view(text).substr(kCloseMarker.size());
  // The test for emptiness must come first, as `front()` on an empty view is undefined.
  if (Trim(rest).empty() || Trim(rest).front() != '{') {
    Log::Warning("A notice page asked to close without a request: {}", text);
    return;
  }
  try {
    (void)JsonUtility::FromJson<WebCloseRequest>(rest);
  } catch (const FormatError& error) {
    Log::Warning("A notice page's close request is no JSON: {}", error.what());
    return;
  }
  CloseSelf();
}

void WebNoticePanel::OnWebError(const std::string& text) {
  Log::Info("{}{}", kErrorPrefix, text);
  Log::Error("{}", text);
}

void WebNoticePanel::OnWebLoaded(const std::string& text) {
  Log::Info("{}{}", kLoadedPrefix, text);
  // The script touches `document.body`, so it has to wait until the page has loaded.
  webView->RunScript(kAfterLoadScript);
  Log::Info("{}", text);
}

void WebNoticePanel::OnWebStarted(const std::string& address) { Log::Info("{}{}", kStartedPrefix, address); }

namespace NoticeSettings {

bool IsDontShowAgain() { return PlayerPrefs::GetInt(WebNoticePanel::kDontShowAgainKey) == 1; }
void SetDontShowAgain(bool on) { PlayerPrefs::SetInt(WebNoticePanel::kDontShowAgainKey, on ? 1 : 0); }

// Reads the same `Today()` that `MarkShownToday` stores: a mark of 32 matches while the day number
// is 32 and no longer does at 33.
bool WasShownToday() { return PlayerPrefs::GetInt(WebNoticePanel::kShownDayKey) == Today().DayOfYear(); }
void MarkShownToday() { PlayerPrefs::SetInt(WebNoticePanel::kShownDayKey, Today().DayOfYear()); }

// Also true before a title panel has been opened, since it only asks whether one can be found now.
bool IsTitlePanelClosed() { return !UIPanelManager::Find<TitlePanel>(); }

// The callback runs inside this call, before it returns, so whatever it uses must be ready
// beforehand.
bool OpenUrl(const std::string& address, Callback<bool> onDone) {
  Application::OpenURL(address);
  onDone(false);
  return false;
}

int GetCounter() { return WorldState<NoticeCounter>().value; }
void SetCounter(int value) { WorldState<NoticeCounter>().value = value; }

}  // namespace NoticeSettings

}  // namespace game
