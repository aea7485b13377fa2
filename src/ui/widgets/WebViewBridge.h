#pragma once

#include <string>
#include <string_view>

#include "core/Game.h"

namespace game {

/// A web page inside the game's window. The desktop has no web view, so here it keeps its settings and passes
/// on what it is told the page said, and no page shows.
class WebViewBridge : public Behaviour {
 public:
  using Handler = Callback<const std::string&>;

  static constexpr std::string_view kSetupErrorText = "There is no web view on this platform";

  static bool AnyEmpty(std::string_view first, std::string_view second) {
    return first.empty() || second.empty();
  }
  static std::string DefaultText() { return "about:blank"; }

  /// Replaces all six handlers, and logs `kSetupErrorText` as an error. `onMessage` hears what the page
  /// sends, `onError` that it could not be loaded, `onRefused` that its server refused it, `onLoaded` that it
  /// has loaded, `onStarted` that it began to load and `onWatched` that it went to an address that is watched
  /// for. The two flags and the text are for a platform with a web view, which reads them when it makes one.
  void Setup(Handler onMessage, bool firstFlag, std::string_view text, Handler onError, Handler onRefused,
             Handler onLoaded, bool secondFlag, Handler onStarted, Handler onWatched);
  /// In screen pixels.
  void SetEdgeInsets(int left, int top, int right, int bottom);

  // What a page would do. Without a web view none of it has an effect, and every question has the answer of
  // a view that shows nothing.
  void OpenUrl(std::string_view /*address*/) {}
  void AddRequestHeader(std::string_view /*name*/, std::string_view /*value*/) {}
  void RunScript(std::string_view /*script*/) {}
  void SetUserAgent(std::string_view /*agent*/) {}
  void Reload() {}
  void StopLoading() {}
  void GoBack() {}
  void GoForward() {}
  void ClearCache() {}
  void ClearCookies() {}
  bool CanGoBack() const { return false; }
  bool CanGoForward() const { return false; }
  bool IsLoading() const { return false; }
  float LoadProgress() const { return 0; }
  int ContentHeight() const { return 0; }
  int ScrollPosition() const { return 0; }
  bool IsBlank() const { return true; }

  /// The texts of A and F come URL-escaped.
  void RaiseHandlerA(const std::string& text) const;
  void RaiseHandlerB(const std::string& text) const { handlerB(text); }
  void RaiseHandlerC(const std::string& text) const { handlerC(text); }
  void RaiseHandlerD(const std::string& text) const { handlerD(text); }
  void RaiseHandlerE(const std::string& text) const { handlerE(text); }
  void RaiseHandlerF(const std::string& text) const;

  bool visible = false;
  bool optionA = true;
  bool optionB = true;
  int marginLeft = 0;
  int marginTop = 0;
  int marginRight = 0;
  int marginBottom = 0;

 private:
  Handler handlerA;
  Handler handlerB;
  Handler handlerC;
  Handler handlerD;
  Handler handlerE;
  Handler handlerF;
};

}  // namespace game
