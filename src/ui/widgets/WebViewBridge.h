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

  struct Handlers {
    Handler handlerA;  ///< The page sent a message.
    Handler handlerB;  ///< It could not be loaded.
    Handler handlerC;  ///< Its server refused it.
    Handler handlerD;  ///< It began to load.
    Handler handlerE;  ///< It has loaded.
    Handler handlerF;  ///< It went to an address that is watched for.
  };

  static constexpr std::string_view kSetupErrorText = "There is no web view on this platform";

  static bool AnyEmpty(std::string_view first, std::string_view second) {
    return first.empty() || second.empty();
  }
  static std::string DefaultText() { return "about:blank"; }

  /// Replaces all handlers, and logs `kSetupErrorText` as an error.
  void Setup(Handlers newHandlers);
  /// In screen pixels.
  void SetEdgeInsets(int left, int top, int right, int bottom);
  void OpenUrl(std::string_view /*address*/) {}
  void AddRequestHeader(std::string_view /*name*/, std::string_view /*value*/) {}
  void RunScript(std::string_view /*script*/) {}

  /// The texts of A and F come URL-escaped.
  void RaiseHandlerA(const std::string& text) const;
  void RaiseHandlerB(const std::string& text) const { handlers.handlerB(text); }
  void RaiseHandlerC(const std::string& text) const { handlers.handlerC(text); }
  void RaiseHandlerD(const std::string& text) const { handlers.handlerD(text); }
  void RaiseHandlerE(const std::string& text) const { handlers.handlerE(text); }
  void RaiseHandlerF(const std::string& text) const;

  bool visible = false;
  bool optionA = true;
  bool optionB = true;
  int marginLeft = 0;
  int marginTop = 0;
  int marginRight = 0;
  int marginBottom = 0;

 private:
  Handlers handlers;
};

}  // namespace game
