/*
 * Receives server answers and finished web requests and passes them on. OnResponse sends an answer
 * down one of three paths: a refusal raises an event and a message box, an intercepted request is
 * resumed, and otherwise the listeners registered for its kind are called. Some answers are also
 * copied into uiState, where they outlast the call. OnWebRequestDone works by request name instead
 * of kind.
 */
#include "core/EventName.h"
#include "core/PanelKey.h"
#include "core/UiState.h"
#include "core/root/GameRoot.h"
#include "protocol/ResponseEnvelope.h"
#include "ui/framework/UIPanel.h"
#include "ui/framework/UIPanelManager.h"
#include "util/web/HttpRequest.h"

namespace game {
namespace {

constexpr int kVisitShopText = 80320028;

void OpenResourceShop() { UIPanelManager::OpenPanel(PanelKey::CounterRefill); }

void SelectShopSection(UIPanel& shop) { shop.ApplyArgument(PanelArg::ShopSection); }

void OpenShop() { UIPanelManager::OpenPanel(PanelKey::Shop, SelectShopSection, nullptr, /*closeAll=*/true); }

void ShowRefusal(ResultCode code) {
  if (code == ResultCode::NotEnoughEnergy) {
    GameRoot::DispatchEvent(EventName::ResourceShortage);
    GameRoot::ShowMessage(TextIdOf(code), kDefaultLabel, OpenResourceShop, kDefaultLabel);
  } else if (code == ResultCode::NotEnoughPremium) {
    GameRoot::ShowMessage(kVisitShopText, kDefaultLabel, OpenShop, kDefaultLabel);
  } else {
    GameRoot::ShowMessage(TextIdOf(code));
  }
}

}  // namespace

void GameRoot::OnResponse(const ResponseEnvelope& answer) {
  const RequestKind kind = answer.message.kind;
  if (IsRefusal(answer.message.resultCode)) {
    DispatchEvent(EventName::RequestFailed, {MakeShared<ResponseEnvelope>(answer)});
    ShowRefusal(answer.message.resultCode);
  } else if (UIPanelManager::ResumeInterceptedRequest(kind)) {
    // ResumeInterceptedRequest returned true, so the registered listeners are not called for this
    // answer; storing it in uiState is what keeps it available.
    if (kind == RequestKind::GetStronghold) StoreAnswer(answer);
    if (kind == RequestKind::GetBattleLog) SetParkedAnswer(answer);
  } else if (const auto* listeners = responseListeners.Find(kind)) {
    // Stored before the listeners run, so that they already find the new answer in uiState.
    if (kind == RequestKind::ResetStronghold) StoreAnswer(answer);
    listeners->Invoke(answer);
  }
}

void GameRoot::StoreAnswer(const ResponseEnvelope& answer) {
  // Both fields point to one shared copy, so a change made through one is seen through the other.
  // Without a stronghold in the answer, answerSummaryValue keeps its earlier value.
  uiState->currentAnswer = uiState->savedAnswer = MakeShared<ResponseEnvelope>(answer);
  if (answer.message.stronghold) uiState->answerSummaryValue = answer.message.stronghold->ownerValue;
}

void GameRoot::SetParkedAnswer(const ResponseEnvelope& answer) {
  uiState->parkedAnswer = MakeShared<ResponseEnvelope>(answer);
}

void GameRoot::OnWebRequestDone(HttpRequest& request) {
  if (WebRequestUtil::HasFailed(request)) {
    if (const auto& sent = request.Request()) {
      Log::Error("The web request {} failed with status {}: {}", request.name, sent->ResponseCode(),
                 sent->GetError());
    } else {
      Log::Error("The web request {} was never sent", request.name);
    }
  }
  // The callbacks run after a failure too, so each has to check the request for itself.
  if (const auto* callbacks = namedCallbacks.Find(request.name)) callbacks->Invoke(request);
}

}  // namespace game
