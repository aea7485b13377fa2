#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Shared.h"
#include "base/Text.h"
#include "engine/scene/Routine.h"
#include "engine/web/Transfer.h"
#include "engine/web/WebRequest.h"

namespace mobile {

class SocialFeedEntry;
class SocialUserRecord;

/// Where the social web service lives, and the texts that all of its requests share. The address and the
/// time limit belong to the running world; the player keeps the https default, tests point them at a server
/// on 127.0.0.1.
namespace SocialWeb {

inline constexpr std::string_view kDefaultBaseAddress = "https://social.example";
inline constexpr int kDefaultTimeoutSeconds = 30;

/// Sent with every request of the social client.
inline constexpr std::string_view kClientHeaderName = "X-Social-Client";
inline constexpr std::string_view kClientHeaderValue = "tactics/1";
inline constexpr std::string_view kAuthorizationHeader = "Authorization";
inline constexpr std::string_view kCredentialsPrefix = "Basic ";
inline constexpr std::string_view kBearerPrefix = "Bearer ";

inline constexpr std::string_view kFirstParameterPrefix = "?";
inline constexpr std::string_view kPairSeparator = "&";
inline constexpr std::string_view kKeyValueSeparator = "=";

/// Without a trailing slash.
const std::string& BaseAddress();
/// Throws `ArgumentError` for anything but an absolute http or https address.
void SetBaseAddress(std::string address);
int TimeoutSeconds();
/// 0 for no limit.
void SetTimeoutSeconds(int seconds);

/// The base address followed by the path, which starts with a slash.
std::string Endpoint(std::string_view path);

/// Starts one request: a POST when there is a body, else a GET. Throws `ArgumentError`, before anything is
/// sent, for a header name or value that would break its line.
base::Shared<engine::WWW> Send(std::string url, const engine::WebHeaders& headers,
                               std::optional<base::Bytes> body = std::nullopt);
/// What a GET of the social client brought.
struct SocialOutcome : base::SharedObject {
  bool ok = false;
  /// The body, or a message that says what failed.
  std::string text;
};

/// Sends a GET with the client header and the given Authorization value, and fills `outcome` when it ends. A
/// header that would break its line sends nothing and fails a frame later, as an answer would.
engine::Routine AuthorizedGet(base::Shared<SocialOutcome> outcome, std::string url,
                              std::string authorization);

/// What went wrong with a finished request, for the caller and the log; none when it brought an answer with
/// a status below 400. Never holds the body.
std::optional<std::string> FailureOf(const engine::WWW& request);

}  // namespace SocialWeb

/// A query of percent-escaped keys and values, so that no value can add a parameter of its own.
class SocialQuery {
 public:
  void Add(std::string_view key, std::string_view value);
  /// Empty, or the first-parameter prefix and the pairs.
  const std::string& Text() const { return text; }

 private:
  std::string text;
};

/// The outcome of one social request. `text` is the body on success, else a message that says what failed.
struct SocialReply {
  SocialReply(bool ok, std::string text) : ok(ok), text(std::move(text)) {}

  std::vector<base::Shared<SocialFeedEntry>> entries;
  std::vector<base::Shared<SocialUserRecord>> users;
  std::vector<std::string> ids;
  bool ok;
  std::string text;
};

}  // namespace mobile
