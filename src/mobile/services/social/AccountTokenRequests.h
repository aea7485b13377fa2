#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Callback.h"
#include "base/Shared.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Routine.h"
#include "mobile/records/CodeMessageResult.h"

// The account service's token requests: form POSTs whose JSON replies become one record each. A failed
// request, or a reply of the wrong shape, gives a record with only its error set. Replies carry codes and
// tokens, so the log says only that a reply came and how it ended.
namespace mobile {

/// The tokens that a sign-in code was traded for.
struct SocialRequestState {
  SocialRequestState() = default;
  /// The error read from a "code|message" text; throws as `CodeMessageResult::Parse` does.
  static SocialRequestState FromErrorText(std::string_view text);

  /// Null on success.
  base::Shared<CodeMessageResult> error;
  std::string accessToken;
  std::string renewalToken;
  std::string scope;
  int64_t lifetime = 0;
};

/// A new access token for a renewal token.
struct AccountRefreshResult {
  base::Shared<CodeMessageResult> error;
  std::string accessToken;
  std::string scope;
  int64_t lifetime = 0;
};

using SocialResultA = AccountRefreshResult;

/// A code for the user to enter elsewhere, and how to wait for it.
struct AccountCodeResult {
  base::Shared<CodeMessageResult> error;
  std::string textA;
  std::string textB;
  std::string textC;
  int64_t lifetime = 0;
  int64_t interval = 0;
};

using SocialResultB = AccountCodeResult;

namespace AccountTokenText {
inline constexpr std::string_view kTokenPath = "/v1/account/token";
inline constexpr std::string_view kCodePath = "/v1/account/code";
inline constexpr std::string_view kCodeGrant = "authorization_code";
/// Both the refresh's grant and the field, and reply key, of the renewal token.
inline constexpr std::string_view kRenewal = "refresh_token";
inline constexpr std::string_view kCodeField = "code";
inline constexpr std::string_view kClientIdField = "client_id";
inline constexpr std::string_view kClientSecretField = "client_secret";
inline constexpr std::string_view kExtraField = "redirect_uri";
inline constexpr std::string_view kScopeField = "scope";
inline constexpr std::string_view kScopeValue = "basic";
inline constexpr std::string_view kScopeKey = "scope";
inline constexpr std::string_view kLifetimeKey = "expires_in";
inline constexpr std::string_view kCodeKeyA = "device_code";
inline constexpr std::string_view kCodeKeyB = "user_code";
inline constexpr std::string_view kCodeKeyC = "verification_uri";
inline constexpr std::string_view kIntervalKey = "interval";
}  // namespace AccountTokenText

/// Trades the code of a sign-in for tokens. The host runs it; `done` is called once.
engine::Routine AccountCodeExchange(engine::Behaviour& host, std::string code, std::string clientId,
                                    std::string clientSecret, std::string extra,
                                    base::Callback<const SocialRequestState&> done);
/// A new access token for the renewal token.
engine::Routine AccountTokenRefresh(engine::Behaviour& host, std::string clientId, std::string clientSecret,
                                    std::string renewalToken,
                                    base::Callback<const AccountRefreshResult&> done);
/// A code for the user to enter on another device.
engine::Routine AccountCodeRequest(engine::Behaviour& host, std::string clientId,
                                   base::Callback<const AccountCodeResult&> done);

}  // namespace mobile
