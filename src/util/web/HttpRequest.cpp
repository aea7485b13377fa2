/*
 * Wraps one engine request, from building its address to choosing the callback. Send starts
 * SendRoutine on the host, which makes the engine request from the method, adds headers and
 * timeout, waits for the end and reports. Method, headers and form must be filled in before Send,
 * since they are read as the request is made.
 */
#include "util/web/HttpRequest.h"

#include <utility>

#include "base/Numbers.h"
#include "base/Text.h"
#include "engine/math/Random.h"
#include "engine/web/MediaDownloadHandlers.h"

namespace util {
namespace {

constexpr int kStatusOk = 200;
constexpr int kCacheBusterLimit = 1'000'000;

// The item goes in as it is, so callers escape it first. "page" with "a=1" gives "page?a=1", and
// adding "b=2" to that gives "page?a=1&b=2".
std::string AddToQuery(const std::string& url, std::string_view item) {
  return fmt::format("{}{}{}", url, ContainsText(url, "?") ? '&' : '?', item);
}

std::string WithQuery(std::string url, const HttpRequest::Pairs& query) {
  for (const auto& [key, value] : query) url = AddToQuery(url, EscapeUrl(key) + '=' + EscapeUrl(value));
  return url;
}

template <class Handler>
Shared<WebRequest> GetWith(const std::string& url) {
  auto request = WebRequest::Get(url);
  request->downloadHandler = MakeShared<Handler>();
  return request;
}

}  // namespace

HttpRequest::HttpRequest(Ref<Behaviour> host, std::string url, float timeout)
    : timeout(timeout), host(host), url(std::move(url)) {}

HttpRequest::HttpRequest(Ref<Behaviour> host, const std::string& baseUrl, const std::string& path)
    : HttpRequest(host, baseUrl + path) {}

HttpRequest::HttpRequest(Ref<Behaviour> host, const std::string& url, const Pairs& query)
    : HttpRequest(host, WithQuery(url, query)) {}

void HttpRequest::AddFields(const Pairs& fields) {
  for (const auto& [field, value] : fields) AddField(field, value);
}

void HttpRequest::AddBinaryData(std::string field, Bytes bytes, std::string fileName, std::string mimeType) {
  form.AddBinaryData(std::move(field), std::move(bytes), std::move(fileName), std::move(mimeType));
}

Coroutine HttpRequest::Send() { return host->StartCoroutine(SendRoutine()); }

Routine HttpRequest::SendRoutine() {
  aborted = false;
  isDone = false;
  // The stored address itself changes, so Url() shows the number, and a second sending adds
  // another: "page?41", then "page?41&7".
  url = AddCacheBuster(url);
  request = MakeRequest();
  for (const auto& [key, value] : headers) request->SetRequestHeader(key, value);
  request->SetTimeout(TruncateToInt(timeout));

  const double start = Time::Now();
  co_await request->Send();
  co_await host->StartCoroutine(WatchTimeout());
  elapsed = static_cast<float>(Time::Now() - start);
  // Set before the callback, which may ask IsDone. An abort is looked at first, so an aborted
  // request reports to onAbort even if it also carries an error.
  isDone = true;
  (aborted ? onAbort : request->GetError().empty() ? onSuccess : onError)(*this);
}

Shared<WebRequest> HttpRequest::MakeRequest() const {
  if (method == HttpMethod::Get) return WebRequest::Get(url);
  if (method == HttpMethod::Post) return WebRequest::Post(url, form);
  if (method == HttpMethod::Texture) return GetWith<DownloadHandlerTexture>(url);
  if (method == HttpMethod::AudioClip) return GetWith<DownloadHandlerAudioClip>(url);
  // The form is not passed on here; only POST carries it.
  return MakeShared<WebRequest>(url, method);
}

// Runs none of the callbacks; whoever hands over the answer has to go on from there.
void HttpRequest::TakeAnswer(Shared<WebRequest> finished) {
  request = std::move(finished);
  aborted = false;
  isDone = true;
}

void HttpRequest::Abort() {
  // Before sending there is nothing to abort and the flag stays unset. The exchange lets only the
  // first call through to the engine.
  if (request && !std::exchange(aborted, true)) request->Abort();
}

Routine HttpRequest::WatchTimeout() {
  const double start = Time::Now();
  while (!aborted && !request->IsDone()) {
    if (timeout > 0 && Time::Now() - start >= timeout) {
      Log::Error("The request has timed out: {}", name);
      Abort();
      break;
    }
    co_await NextFrame();
  }
}

// The address is taken by value because the coroutine outlives the caller's argument.
Routine HttpRequest::CheckUrl(std::string url, Callback<bool> onChecked) {
  const auto probe = MakeShared<WebRequest>(url);
  co_await probe->Send();
  onChecked(probe->GetError().empty());
}

std::string HttpRequest::BuildUrl(std::span<const std::string> segments,
                                  const std::optional<std::string>& extra, const Pairs& query) {
  return WithQuery(Join("/", segments) + (extra ? '.' + *extra : ""), query);
}

std::string HttpRequest::AddCacheBuster(const std::string& url) {
  return AddToQuery(url, std::to_string(Random::Range(0, kCacheBusterLimit)));
}

// Stricter than the choice of onSuccess, which looks only at the error: a 204 counts as failed
// here, and so does a request that was never sent.
bool WebRequestUtil::HasFailed(const HttpRequest& request) {
  const Shared<WebRequest>& sent = request.Request();
  return !sent || !sent->GetError().empty() || !sent->downloadHandler || sent->ResponseCode() != kStatusOk;
}

}  // namespace util
