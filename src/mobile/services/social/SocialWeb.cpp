/*
 * Builds and sends the social client's web requests. Send reads the time limit from the world's
 * settings and starts a request; AuthorizedGet wraps it in a routine that waits for the end and
 * lets FailureOf decide what goes into the shared outcome.
 */
#include "mobile/services/social/SocialWeb.h"

#include <fmt/format.h>

#include "base/Errors.h"
#include "base/Uri.h"
#include "engine/scene/WorldState.h"

namespace mobile {
namespace {

struct SocialWebSettings {
  std::string baseAddress{SocialWeb::kDefaultBaseAddress};
  int timeoutSeconds = SocialWeb::kDefaultTimeoutSeconds;
};

SocialWebSettings& Settings() { return engine::WorldState<SocialWebSettings>(); }

}  // namespace

namespace SocialWeb {

const std::string& BaseAddress() { return Settings().baseAddress; }

void SetBaseAddress(std::string address) {
  // Checked before anything is stored, so a rejected address leaves the old one in force.
  const std::optional<base::Uri> uri = base::Uri::TryParse(address);
  if (!uri || (uri->Scheme() != "http" && uri->Scheme() != "https") || !uri->HasAuthority())
    throw base::ArgumentError(
        fmt::format("The social service needs an http or https address, not \"{}\"", address));
  while (address.ends_with('/')) address.pop_back();
  // Trailing slashes are gone by now, so Endpoint joins address and path with a single slash.
  Settings().baseAddress = std::move(address);
}

int TimeoutSeconds() { return Settings().timeoutSeconds; }

void SetTimeoutSeconds(int seconds) {
  if (seconds < 0) throw base::ArgumentError("A time limit cannot be negative");
  Settings().timeoutSeconds = seconds;
}

std::string Endpoint(std::string_view path) { return BaseAddress() + std::string(path); }

base::Shared<engine::WWW> Send(std::string url, const engine::WebHeaders& headers,
                               std::optional<base::Bytes> body) {
  // The method depends on whether a body is present, not on its length: an empty one still makes a
  // POST.
  const auto request = base::MakeShared<engine::WWW>(std::move(url), body ? "POST" : "GET");
  for (const auto& [name, value] : headers) request->SetRequestHeader(name, value);
  if (body) request->SetBody(std::move(*body));
  // Read at sending time, so a later change of the limit affects only later requests.
  request->SetTimeout(TimeoutSeconds());
  request->Send();
  return request;
}

// The texts are taken by value because the routine outlives the call that starts it; references
// could dangle across a wait.
engine::Routine AuthorizedGet(base::Shared<SocialOutcome> outcome, std::string url,
                              std::string authorization) {
  engine::WebHeaders headers;
  headers.Set(std::string(kClientHeaderName), std::string(kClientHeaderValue));
  headers.Set(std::string(kAuthorizationHeader), std::move(authorization));
  base::Shared<engine::WWW> request;
  try {
    request = Send(url, headers);
  } catch (const base::ArgumentError& error) {
    outcome->text = fmt::format("The request to {} was not sent: {}", url, error.what());
  }
  // C++ forbids co_await inside a catch block, so the failure is noted there and the frame is
  // waited for here.
  if (!request) {
    co_await engine::NextFrame{};
    co_return;
  }
  co_await *request;
  const std::optional<std::string> failure = FailureOf(*request);
  outcome->ok = !failure;
  outcome->text = failure ? *failure : request->Text();
}

std::optional<std::string> FailureOf(const engine::WWW& request) {
  if (request.GetResult() == engine::WebRequest::Result::Success) return std::nullopt;
  const std::string& error = request.GetError();
  return fmt::format("The social service at {} failed: {}", request.Url(),
                     error.empty() ? std::string("no answer") : error);
}

}  // namespace SocialWeb

void SocialQuery::Add(std::string_view key, std::string_view value) {
  // Adding a=1 and then b=2 gives "?a=1&b=2".
  text += text.empty() ? SocialWeb::kFirstParameterPrefix : SocialWeb::kPairSeparator;
  text += base::EscapeUrl(key);
  text += SocialWeb::kKeyValueSeparator;
  text += base::EscapeUrl(value);
}

}  // namespace mobile
