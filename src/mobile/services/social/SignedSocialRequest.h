#pragma once

#include <string>
#include <string_view>

#include "base/Callback.h"
#include "base/Describe.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Routine.h"
#include "engine/web/Transfer.h"
#include "mobile/services/social/OAuthSigning.h"
#include "mobile/services/social/SocialWeb.h"

namespace mobile {

/// One GET to the social service in the signed-in account's name, signed by RFC 5849 with the client key and
/// secret of `SocialApiSettings` and the account's token and secret that the session reported. Each request
/// lives alone on its own object, reports once and destroys the object; the body comes back unread.
///
///   SignedSocialRequest& request = SignedSocialRequest::Create();
///   request.AddParameter("handle", handle);
///   request.Start(SocialWeb::Endpoint(SignedSocialRequest::kAccountPath));
///   request.Completed += {this, &AccountPanel::OnAccount};
class SignedSocialRequest : public engine::Behaviour {
 public:
  static constexpr std::string_view kObjectName = "SignedSocialRequest";
  /// The signed-in account's own record.
  static constexpr std::string_view kAccountPath = "/v1/account/verify";
  static constexpr std::string_view kMissingCredentials =
      "A signed request needs the client key and secret and a signed-in account";

  /// Makes a nonce. Tests hand in their own; null restores 16 random bytes of the system as hex.
  using NonceSource = std::string (*)();
  static void SetNonceSource(NonceSource source);
  static std::string NewNonce();

  static void Describe(base::TypeBuilder<SignedSocialRequest>& type);
  static SignedSocialRequest& Create();

  /// The key and value go into the query escaped, and into the signature. Throws `ArgumentError` for a key
  /// that is there already or that the protocol keeps for itself.
  void AddParameter(const std::string& key, const std::string& value);
  void AddParameter(const std::string& key, int value);
  using engine::Behaviour::Start;
  /// Signs by the world's clock and sends on a later step; `Completed` comes in a later frame, so subscribing
  /// after this call is in time. Throws `StateError` the second time.
  engine::Coroutine Start(std::string url);

  base::Event<const SocialReply&> Completed;

  /// The Authorization header that was sent; empty before.
  const std::string& Authorization() const { return authorization; }

 private:
  engine::Routine SignAndSend();
  void Finish(const SocialReply& reply);

  /// The caller's, in the order added.
  OAuthSigning::Pairs parameters;
  std::string url;
  std::string authorization;
  bool started = false;
};

/// Exercises a signed request and logs what came back.
class SignedRequestProbe : public engine::Behaviour {
 public:
  static constexpr std::string_view kParameterKey = "include_entities";
  static constexpr std::string_view kOkPrefix = "Signed request ok: ";
  static constexpr std::string_view kReplyLine = "Signed request reply:";

  static void Describe(base::TypeBuilder<SignedRequestProbe>& type);

  void Run();
  void OnReply(const SocialReply& reply);
};

}  // namespace mobile
