#include "ui/widgets/WebViewBridge.h"

#include "base/Text.h"

namespace game {

void WebViewBridge::Setup(Handlers newHandlers) {
  handlers = std::move(newHandlers);
  Log::Error("{}", kSetupErrorText);
}

void WebViewBridge::SetEdgeInsets(int left, int top, int right, int bottom) {
  marginLeft = left;
  marginTop = top;
  marginRight = right;
  marginBottom = bottom;
}

void WebViewBridge::RaiseHandlerA(const std::string& text) const { handlers.handlerA(UnescapeUrlForm(text)); }

void WebViewBridge::RaiseHandlerF(const std::string& text) const { handlers.handlerF(UnescapeUrlForm(text)); }

}  // namespace game
