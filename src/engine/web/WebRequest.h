#pragma once

#include <optional>
#include <string>

#include "engine/web/WWWForm.h"
#include "engine/web/WebOperation.h"

namespace engine {

class AssetBundle;
class Texture2D;

/// Keeps the body of an answer. Subclasses make something else of it.
class DownloadHandler {
 public:
  virtual ~DownloadHandler() = default;

  const Bytes& Data() const { return data; }
  /// The body without a byte order mark.
  std::string Text() const { return std::string(WithoutByteOrderMark(data)); }

 protected:
  friend class WebRequest;

  /// Asked once, before the network is. A body from here is the whole, successful answer.
  virtual std::optional<Bytes> FromCache() { return std::nullopt; }
  /// Runs after a successful answer. What it throws becomes the request's error.
  virtual void Process() {}

  Bytes data;
};

/// One request to an http, https or file address. A failure is an error text, never an exception.
///
///   const Shared<WebRequest> request = WebRequest::Get(url);
///   co_await request->Send();
///   if (request->GetResult() == WebRequest::Result::Success) Show(request->downloadHandler->Text());
class WebRequest : public WebOperation {
 public:
  enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

  /// Has no download handler, so the answer's body is dropped.
  explicit WebRequest(std::string url, std::string method = "GET");

  static Shared<WebRequest> Get(std::string url);
  static Shared<WebRequest> Post(std::string url, const WWWForm& form);

  Shared<DownloadHandler> downloadHandler;

  const std::string& Url() const { return order.url; }
  const std::string& Method() const { return order.method; }

  // These take effect only before the request is sent.
  /// In seconds of real time; 0, the default, for no limit.
  void SetTimeout(int seconds) { order.timeout = seconds; }
  void SetRedirectLimit(int limit) { order.redirectLimit = limit; }
  /// Throws `ArgumentError` for a name or value that would break the header's line.
  void SetRequestHeader(const std::string& name, std::string value);
  void SetBody(Bytes body) { order.body = std::move(body); }

  /// Returns the request, to be awaited. Throws `StateError` the second time.
  Shared<WebRequest> Send();
  /// Ends a running request at once, with a connection error.
  void Abort();

  Result GetResult() const { return result; }
  /// Empty unless it has failed. A status of 400 or above is a failure.
  const std::string& GetError() const { return error; }
  /// The HTTP status; 0 while no answer has come.
  int ResponseCode() const { return responseCode; }
  /// The name's case does not matter.
  std::optional<std::string> GetResponseHeader(std::string_view name) const;
  /// From 0 to 1, and exactly 1 once it is done; -1 until it is sent.
  float DownloadProgress() const { return HasBegun() ? TransferProgress() : -1; }

 private:
  void Poll() override;
  void OnEnded(TransferOutcome outcome) override;
  void Fail(Result kind, std::string reason);

  TransferOrder order;
  bool cacheAsked = false;
  Result result = Result::InProgress;
  std::string error;
  int responseCode = 0;
  WebHeaders responseHeaders;
};

/// The simple kind of request, which is under way as soon as it is made.
class WWW : public WebRequest {
 public:
  /// Use `Fetch` or `Post`.
  explicit WWW(std::string url, std::string method = "GET");

  static Shared<WWW> Fetch(std::string url, const WebHeaders& headers = {});
  static Shared<WWW> Post(std::string url, Bytes body, const WebHeaders& headers = {});

  /// These are empty until it is done.
  std::string Text() const { return downloadHandler->Text(); }
  const Bytes& Data() const { return downloadHandler->Data(); }
  /// A new texture from the body, which the caller owns; null when the body is no image.
  Ref<Texture2D> GetTexture() const;
  /// Opens the body as a bundle; null, after an error line, when it is none.
  Ref<AssetBundle> GetAssetBundle() const;
  float Progress() const { return TransferProgress(); }
};

}  // namespace engine
