/*
 * Carries out one exchange, by reading a file whole or by driving a curl transfer in small steps.
 * The first Poll creates the connection, so nothing happens before it. Curl's callbacks gather
 * headers and body in the outcome during those steps, and the Poll that finds the transfer
 * finished adds failure, status and time and moves the outcome out.
 */
#include "engine/web/Transfer.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <cerrno>

#include "base/Errors.h"
#include "base/Files.h"

namespace engine {

using namespace base;

namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr int kStatusOk = 200;
constexpr int kStatusNotFound = 404;

// The game writes file addresses by putting the scheme before a path, so they may or may not be escaped.
TransferOutcome ReadFileUrl(std::string_view url) {
  const std::string path(url.substr(kFileScheme.size()));
  try {
    // The raw path goes first, so a file whose name really holds "%20" is found; otherwise
    // "/a%20b" is read as "/a b".
    return {.status = kStatusOk, .body = ReadFile(FileExists(path) ? path : UnescapeUrl(path))};
  } catch (const std::exception& error) {
    return {.failure = error.what(), .status = kStatusNotFound};
  }
}

/// Escapes only what an address cannot hold at all, since callers paste raw values into queries.
std::string WithoutBlanks(std::string_view url) {
  std::string escaped;
  for (const char& byte : url) {
    // The cast to unsigned keeps bytes from 0x80 up out of this test, so UTF-8 passes unchanged,
    // as does an existing "%20"; a space, tab or line break is escaped.
    const bool blank = static_cast<unsigned char>(byte) <= ' ';
    escaped += blank ? EscapeUrl({&byte, 1}) : std::string(1, byte);
  }
  return escaped;
}

}  // namespace

// Owns the curl handles of one HTTP transfer. Curl holds a pointer to `outcome`, so a connection
// must stay where it was made.
class Transfer::Connection {
 public:
  explicit Connection(const TransferOrder& order) : knockOnly(order.knockOnly) {
    Set(CURLOPT_URL, WithoutBlanks(order.url).c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, static_cast<long>(order.redirectLimit));
    Set(CURLOPT_TIMEOUT, static_cast<long>(order.timeout));
    Set(CURLOPT_CONNECT_ONLY, order.knockOnly ? 1L : 0L);
    Set(CURLOPT_NOSIGNAL, 1L);
    // Else dropping a transfer would stall the frame until its name look-up returns.
    Set(CURLOPT_QUICK_EXIT, 1L);
    Set(CURLOPT_ACCEPT_ENCODING, "");
    Set(CURLOPT_WRITEFUNCTION, &TakeBody);
    Set(CURLOPT_WRITEDATA, &outcome);
    Set(CURLOPT_HEADERFUNCTION, &TakeHeader);
    Set(CURLOPT_HEADERDATA, &outcome);
    SetMethod(order);
    SetHeaders(order.headers);
    curl_multi_add_handle(multi.get(), easy.get());
  }

  // Curl wants the easy handle taken out of the multi handle before either is cleaned up. The
  // members then go in reverse order, the header list last, since the easy handle refers to it.
  ~Connection() { curl_multi_remove_handle(multi.get(), easy.get()); }

  std::optional<TransferOutcome> Poll() {
    int count = 0;
    if (const CURLMcode code = curl_multi_perform(multi.get(), &count); code != CURLM_OK) {
      return TransferOutcome{.failure = curl_multi_strerror(code)};
    }
    const CURLMsg* message = curl_multi_info_read(multi.get(), &count);
    if (!message) return std::nullopt;

    // A refused port still proves that the host is there, so a knock counts it as an answer though
    // curl reports an error.
    const bool knockAnswered = knockOnly && Info<long>(CURLINFO_OS_ERRNO) == ECONNREFUSED;
    if (message->data.result != CURLE_OK && !knockAnswered) {
      outcome.failure = curl_easy_strerror(message->data.result);
    }
    outcome.status = static_cast<int>(Info<long>(CURLINFO_RESPONSE_CODE));
    const curl_off_t microseconds =
        Info<curl_off_t>(knockOnly ? CURLINFO_CONNECT_TIME_T : CURLINFO_TOTAL_TIME_T);
    outcome.milliseconds = static_cast<int>(microseconds / 1000);
    return std::move(outcome);
  }

  float Progress() const {
    // Curl gives -1 for an unknown size, which ends as 0 here; 50 of 200 bytes give 0.25.
    const auto size = static_cast<float>(Info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T));
    return size > 0 ? static_cast<float>(Info<curl_off_t>(CURLINFO_SIZE_DOWNLOAD_T)) / size : 0;
  }

 private:
  template <class T>
  void Set(CURLoption option, T value) {
    curl_easy_setopt(easy.get(), option, value);
  }

  template <class T>
  T Info(CURLINFO what) const {
    T value = 0;
    curl_easy_getinfo(easy.get(), what, &value);
    return value;
  }

  void SetMethod(const TransferOrder& order) {
    if (order.body || order.method == "POST") {
      // Curl does not copy the body: it reads the bytes in the Transfer's `order`, which is
      // declared before `connection` and so outlives it. Setting the fields also makes this a
      // POST; for PUT, the custom method below replaces only the name.
      Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(order.body ? order.body->size() : 0));
      Set(CURLOPT_POSTFIELDS, order.body ? order.body->data() : "");
    }
    if (order.method == "HEAD") {
      Set(CURLOPT_NOBODY, 1L);
    } else if (order.method != "GET" && order.method != "POST") {
      Set(CURLOPT_CUSTOMREQUEST, order.method.c_str());
    }
  }

  void SetHeaders(const WebHeaders& headers) {
    // An empty "Expect" keeps a large body from waiting a second for the server's permission.
    headerLines.reset(curl_slist_append(nullptr, "Expect:"));
    for (const auto& [name, value] : headers) {
      // The list already has a first node, so appending leaves the head pointer unchanged.
      curl_slist_append(headerLines.get(), fmt::format("{}: {}", name, value).c_str());
    }
    Set(CURLOPT_HTTPHEADER, headerLines.get());
  }

  static size_t TakeBody(char* bytes, size_t, size_t size, void* outcome) {
    static_cast<TransferOutcome*>(outcome)->body.append(bytes, size);
    return size;
  }

  static size_t TakeHeader(char* bytes, size_t, size_t size, void* outcome) {
    WebHeaders& headers = static_cast<TransferOutcome*>(outcome)->headers;
    const std::string_view line(bytes, size);
    // A status line starts a new answer, as after a redirect, so the headers of the one before are
    // dropped.
    if (line.starts_with("HTTP/")) {
      headers = {};
    } else if (const size_t colon = line.find(':'); colon != line.npos) {
      headers.Set(ToLower(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    }
    return size;
  }

  bool knockOnly;
  TransferOutcome outcome;
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headerLines{nullptr, &curl_slist_free_all};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), &curl_easy_cleanup};
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), &curl_multi_cleanup};
};

Transfer::Transfer(TransferOrder order) : order(std::move(order)) {}
Transfer::~Transfer() = default;

std::optional<TransferOutcome> Transfer::Poll() {
  if (order.url.starts_with(kFileScheme)) return ReadFileUrl(order.url);
  if (!connection) connection = std::make_unique<Connection>(order);
  return connection->Poll();
}

float Transfer::Progress() const { return connection ? connection->Progress() : 0; }

}  // namespace engine
