#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/OrderedMap.h"
#include "engine/web/WWWForm.h"
#include "engine/web/WebRequest.h"
#include "util/Singletons.h"

namespace util {

class HttpRequest;
using RequestCallback = Callback<HttpRequest&>;

/// The kinds of request. Any other text is sent as the HTTP method.
namespace HttpMethod {
inline constexpr char Get[] = "GET";
inline constexpr char Post[] = "POST";
/// These two are a GET whose answer is decoded.
inline constexpr char Texture[] = "TEXTURE";
inline constexpr char AudioClip[] = "AUDIO";
}  // namespace HttpMethod

/// One web request, which ends in one of three callbacks. Make it with `MakeShared`; it then lasts while it
/// runs.
class HttpRequest : public SharedObject {
 public:
  using Pairs = OrderedMap<std::string, std::string>;
  static constexpr float kDefaultTimeout = 25;

  /// The host runs the request: when it goes, no callback comes.
  HttpRequest(Ref<Behaviour> host, std::string url, float timeout = kDefaultTimeout);
  HttpRequest(Ref<Behaviour> host, const std::string& baseUrl, const std::string& path);
  HttpRequest(Ref<Behaviour> host, const std::string& url, const Pairs& query);

  /// For the log.
  std::string name;
  std::string method = HttpMethod::Get;
  RequestCallback onSuccess;
  RequestCallback onError;
  RequestCallback onAbort;
  Pairs headers;
  /// In seconds, of which only the whole ones count; 0 for no limit.
  float timeout;
  /// Scaled seconds from sending to the end.
  float elapsed = 0;

  /// Throws `ArgumentError` for a header that is there already.
  void AddHeader(std::string_view key, std::string value) { headers.Add(key, std::move(value)); }
  void AddField(std::string field, std::string value) { form.AddField(std::move(field), std::move(value)); }
  void AddFields(const Pairs& fields);
  void AddBinaryData(std::string field, Bytes bytes, std::string fileName = {},
                     std::string mimeType = "application/octet-stream");

  /// Each sending appends a cache-busting number to the address.
  Coroutine Send();
  void Abort();
  /// Aborts the request when it is still running `timeout` scaled seconds from now.
  Routine WatchTimeout();

  /// Ends it with the answer of `finished`, a request that came by another road than `Send`.
  void TakeAnswer(Shared<WebRequest> finished);

  const std::string& Url() const { return url; }
  bool IsDone() const { return isDone; }
  /// The engine's request, with the answer; null until it is sent.
  const Shared<WebRequest>& Request() const { return request; }

  /// Tells whether the address answers without an error.
  static Routine CheckUrl(std::string url, Callback<bool> onChecked);
  /// The segments joined by slashes, then the extra part after a dot, then the query, which is escaped.
  static std::string BuildUrl(std::span<const std::string> segments,
                              const std::optional<std::string>& extra = {}, const Pairs& query = {});
  static std::string AddCacheBuster(const std::string& url);

 private:
  Routine SendRoutine();
  Shared<WebRequest> MakeRequest() const;

  Ref<Behaviour> host;
  Shared<WebRequest> request;
  WWWForm form;
  std::string url;
  bool aborted = false;
  bool isDone = false;
};

namespace WebRequestUtil {

/// True unless the request has brought a body with status 200.
bool HasFailed(const HttpRequest& request);

}  // namespace WebRequestUtil

/// A host for requests that outlive their scene.
class RequestHost : public MonoSingleton<RequestHost> {};

}  // namespace util
