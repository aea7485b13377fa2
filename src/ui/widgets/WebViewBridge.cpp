#include "ui/widgets/WebViewBridge.h"

#include "base/Text.h"

namespace game {

void WebViewBridge::Setup(Handler onMessage, bool /*firstFlag*/, std::string_view /*text*/, Handler onError,
                          Handler onRefused, Handler onLoaded, bool /*secondFlag*/, Handler onStarted,
                          Handler onWatched) {
  handlerA = std::move(onMessage);
  handlerB = std::move(onError);
  handlerC = std::move(onRefused);
  handlerE = std::move(onLoaded);
  handlerD = std::move(onStarted);
  handlerF = std::move(onWatched);
  Log::Error("{}", kSetupErrorText);
}

void WebViewBridge::SetEdgeInsets(int left, int top, int right, int bottom) {
  marginLeft = left;
  marginTop = top;
  marginRight = right;
  marginBottom = bottom;
}

void WebViewBridge::RaiseHandlerA(const std::string& text) const { handlerA(UnescapeUrlForm(text)); }

void WebViewBridge::RaiseHandlerF(const std::string& text) const { handlerF(UnescapeUrlForm(text)); }

}  // namespace game
