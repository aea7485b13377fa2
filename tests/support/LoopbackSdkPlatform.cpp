/*
 * Carries the facade's requests over HTTP, each on a game object of its own, so several can be
 * under way at once. `SendRequest` and `SendForm` differ only in the form they pass to `Run`,
 * which starts the coroutine `Exchange`. That waits for the answer, calls the handler and destroys
 * the object.
 */
#include "support/LoopbackSdkPlatform.h"

#include <optional>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/web/WebRequest.h"
#include "mobile/facade/SdkFacade.h"

namespace {

std::string MethodOf(int32_t kind) {
  switch (kind) {
    case 0: return "GET";
    case 1: return "POST";
    case 2: return "DELETE";
  }
  // An empty name marks an unknown kind, which `Run` answers with an error instead of sending.
  return "";
}

}  // namespace

LoopbackSdkPlatform::LoopbackSdkPlatform(std::string url) : baseUrl(std::move(url)) {
  // Registers the component type before the first request adds one to an object.
  base::RegisterTypes<LoopbackRequestRunner>();
}

void LoopbackSdkPlatform::LogIn(const std::vector<std::string>& permissions) {
  // Recorded even when no answer is given, so a test can check the permissions asked for.
  logIns.push_back(permissions);
  if (answersLogIn) {
    mobile::SdkFacade::Instance()->RaiseLogInResult(mobile::SdkLoginResult("{}", std::nullopt, loggedIn));
  }
}

void LoopbackSdkPlatform::SendRequest(const std::string& path, int32_t kind,
                                      mobile::SdkReplyHandler handler) {
  engine::GameObject::Create("LoopbackRequest")
      .AddComponent<LoopbackRequestRunner>()
      .Run(baseUrl + "/" + path, MethodOf(kind), std::move(handler), nullptr);
}

void LoopbackSdkPlatform::SendForm(const std::string& path, int32_t kind, mobile::SdkReplyHandler handler,
                                   const engine::WWWForm& form) {
  engine::GameObject::Create("LoopbackRequest")
      .AddComponent<LoopbackRequestRunner>()
      .Run(baseUrl + "/" + path, MethodOf(kind), std::move(handler), &form);
}

void LoopbackRequestRunner::Describe(base::TypeBuilder<LoopbackRequestRunner>& type) {
  type.Base<engine::Behaviour>();
}

void LoopbackRequestRunner::Run(std::string url, std::string method, mobile::SdkReplyHandler replyHandler,
                                const engine::WWWForm* form) {
  handler = std::move(replyHandler);
  if (method.empty()) {
    // This handler runs before `Run` returns, unlike those that wait for the network.
    if (handler) handler(mobile::SdkReply(std::string(), std::string("unknown request kind")));
    engine::Destroy(&GetGameObject());
    return;
  }
  // The form is copied because the caller's may be gone while the coroutine still waits. `hasForm`
  // keeps an empty form apart from none.
  StartCoroutine(
      Exchange(std::move(url), std::move(method), form ? *form : engine::WWWForm(), form != nullptr));
}

engine::Routine LoopbackRequestRunner::Exchange(std::string url, std::string method, engine::WWWForm form,
                                                bool hasForm) {
  base::Shared<engine::WebRequest> request;
  if (hasForm) {
    request = engine::WebRequest::Post(url, form);
  } else {
    request = base::MakeShared<engine::WebRequest>(url, method);
  }
  request->downloadHandler = base::MakeShared<engine::DownloadHandler>();
  request->SetTimeout(LoopbackSdkPlatform::kTimeoutSeconds);
  co_await request->Send();
  const std::string body = request->downloadHandler->Text();
  std::optional<std::string> error;
  if (request->GetResult() != engine::WebRequest::Result::Success) {
    // A failure without a text of its own still needs one, since an unset error would read as
    // success.
    error = request->GetError().empty() ? std::string("the request failed") : request->GetError();
  } else if (request->ResponseCode() < 200 || request->ResponseCode() > 299) {
    // A completed exchange outside 200 to 299 is an error too: status 304 gives "HTTP 304".
    error = "HTTP " + std::to_string(request->ResponseCode());
  }
  // The member is emptied before the call, so the component no longer holds the handler while it
  // runs.
  const mobile::SdkReplyHandler called = std::move(handler);
  handler = nullptr;
  if (called) called(mobile::SdkReply(body, error));
  engine::Destroy(&GetGameObject());
}
