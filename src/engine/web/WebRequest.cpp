/*
 * Builds, sends and judges web requests. Send() hands a copy of the order to the base class, whose
 * polling ends in OnEnded; that sets the response fields, then the result. The download handler is
 * asked for a cached body before the first transfer step, and processes the body after a good
 * answer. WWW starts out with a handler, and its static functions send the request at once.
 */
#include "engine/web/WebRequest.h"

#include <fmt/format.h>

#include "base/Errors.h"
#include "engine/assets/AssetBundle.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr int kStatusOk = 200;
constexpr int kFirstFailureStatus = 400;

bool HasAnyOf(std::string_view text, std::string_view characters) {
  // The character lists are views of literals and so end at the first NUL; that byte needs a test
  // of its own.
  return text.find_first_of(characters) != text.npos || ContainsText(text, {"\0", 1});
}

Shared<WWW> Launch(Shared<WWW> request, const WebHeaders& headers) {
  for (const auto& [name, value] : headers) request->SetRequestHeader(name, value);
  request->Send();
  return request;
}

}  // namespace

WebRequest::WebRequest(std::string url, std::string method)
    : order{.url = std::move(url), .method = std::move(method)} {
  if (order.method.empty() || HasAnyOf(order.method, " \r\n")) {
    throw ArgumentError(fmt::format("\"{}\" is no HTTP method", order.method));
  }
}

Shared<WebRequest> WebRequest::Get(std::string url) {
  const auto request = MakeShared<WebRequest>(std::move(url));
  request->downloadHandler = MakeShared<DownloadHandler>();
  return request;
}

Shared<WebRequest> WebRequest::Post(std::string url, const WWWForm& form) {
  const auto request = MakeShared<WebRequest>(std::move(url), "POST");
  request->downloadHandler = MakeShared<DownloadHandler>();
  request->SetRequestHeader("Content-Type", form.ContentType());
  request->SetBody(form.Data());
  return request;
}

void WebRequest::SetRequestHeader(const std::string& name, std::string value) {
  // A line break in a name or value would start another header line, and a colon would end the
  // name early.
  if (name.empty() || HasAnyOf(name, ": \r\n") || HasAnyOf(value, "\r\n")) {
    throw ArgumentError(fmt::format("The header \"{}\" has a character that is not allowed", name));
  }
  order.headers.Set(name, std::move(value));
}

Shared<WebRequest> WebRequest::Send() {
  if (HasBegun()) throw StateError("A web request can be sent only once");
  Begin(order);
  return SharedFrom(*this);
}

void WebRequest::Abort() {
  // End() goes through OnEnded, so an aborted request gets a ConnectionError; one that is unsent
  // or done is left alone.
  if (HasBegun() && !IsDone()) End({.failure = "Request aborted"});
}

std::optional<std::string> WebRequest::GetResponseHeader(std::string_view name) const {
  const std::string* value = responseHeaders.Find(ToLower(name));
  return value ? std::optional(*value) : std::nullopt;
}

void WebRequest::Poll() {
  // The exchange makes sure that the cache is asked on the first poll only. A hit ends the request
  // with status 200 and still runs Process(), without the transfer having taken a step.
  if (downloadHandler && !std::exchange(cacheAsked, true)) {
    if (auto body = downloadHandler->FromCache()) return End({.status = kStatusOk, .body = std::move(*body)});
  }
  WebOperation::Poll();
}

void WebRequest::OnEnded(TransferOutcome outcome) {
  responseCode = outcome.status;
  responseHeaders = std::move(outcome.headers);
  if (!outcome.failure.empty()) return Fail(Result::ConnectionError, std::move(outcome.failure));

  // Handed over before the status check, so the body of an error answer can be read too, though
  // Process() is not run on it.
  if (downloadHandler) downloadHandler->data = std::move(outcome.body);
  if (responseCode >= kFirstFailureStatus)
    return Fail(Result::ProtocolError, fmt::format("HTTP {}", responseCode));
  try {
    if (downloadHandler) downloadHandler->Process();
    result = Result::Success;
  } catch (const std::exception& failure) {
    Fail(Result::DataProcessingError, failure.what());
  }
}

void WebRequest::Fail(Result kind, std::string reason) {
  result = kind;
  error = std::move(reason);
}

WWW::WWW(std::string url, std::string method) : WebRequest(std::move(url), std::move(method)) {
  downloadHandler = MakeShared<DownloadHandler>();
}

Shared<WWW> WWW::Fetch(std::string url, const WebHeaders& headers) {
  return Launch(MakeShared<WWW>(std::move(url)), headers);
}

Shared<WWW> WWW::Post(std::string url, Bytes body, const WebHeaders& headers) {
  const auto request = MakeShared<WWW>(std::move(url), "POST");
  request->SetBody(std::move(body));
  return Launch(request, headers);
}

Ref<AssetBundle> WWW::GetAssetBundle() const { return AssetBundle::LoadFromMemory(Data(), Url()); }

Ref<Texture2D> WWW::GetTexture() const {
  try {
    // A body that fails with a FormatError gives null; other errors pass through to the caller.
    return Texture2D::Decode(Data());
  } catch (const FormatError&) {
    return nullptr;
  }
}

}  // namespace engine
