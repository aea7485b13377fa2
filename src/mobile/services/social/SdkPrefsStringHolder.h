#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Callback.h"
#include "base/Describe.h"
#include "base/OrderedMap.h"
#include "engine/scene/Routine.h"
#include "util/Singletons.h"

namespace mobile {

/// Holds the social client's bearer token, the application's own access to the service. The token is a
/// credential: it is kept in the credential store, never in the preferences or the log.
class SdkPrefsStringHolder : public util::PluginMonoSingleton<SdkPrefsStringHolder> {
 public:
  static constexpr std::string_view kTokenKey = "social-bearer-token";
  static constexpr std::string_view kTokenPath = "/oauth2/token";
  /// The form field of the token fetch, shared with the account token requests.
  static constexpr std::string_view kGrantField = "grant_type";
  static constexpr std::string_view kGrantValue = "client_credentials";
  /// The token's key in a token reply, shared with the account token requests.
  static constexpr std::string_view kTokenJsonKey = "access_token";
  static constexpr std::string_view kKeySecretSeparator = ":";

  static void Describe(base::TypeBuilder<SdkPrefsStringHolder>& type);

  void Awake() override;

  /// The token; none while none was fetched or stored. A stored empty text counts as none.
  const std::optional<std::string>& GetValue();
  /// A fetch of a new token, not started. It posts the client key and secret to the token endpoint; a token
  /// in the reply replaces the stored one, and any failure removes it. `ValueReceived` is raised once at the
  /// end either way.
  engine::Routine Fetch();
  engine::Coroutine StartFetch();

  /// Raised when a fetch ends: `GetValue` tells whether it brought a token.
  base::Event<> ValueReceived;
  /// The headers of the last fetch.
  base::OrderedMap<std::string, std::string> Parameters;

 private:
  void Keep(std::string token);
  void Forget(std::string_view reason);

  std::optional<std::string> value;
};

}  // namespace mobile
