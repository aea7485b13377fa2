#include "mobile/services/social/SignedSocialRequest.h"

#include <cmath>

#include <fmt/format.h>

#include "base/Crypto.h"
#include "base/DateTime.h"
#include "base/Errors.h"
#include "engine/application/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/scene/WorldState.h"
#include "mobile/services/social/SdkSocialSession.h"
#include "mobile/settings/SdkSettings.h"

namespace mobile {
namespace {

constexpr int kNonceBytes = 16;
constexpr std::string_view kProtocolPrefix = "oauth_";
constexpr char kConsumerKey[] = "oauth_consumer_key";
constexpr char kNonce[] = "oauth_nonce";
constexpr char kSignatureMethod[] = "oauth_signature_method";
constexpr char kTimestamp[] = "oauth_timestamp";
constexpr char kToken[] = "oauth_token";
constexpr char kVersion[] = "oauth_version";
constexpr char kSignature[] = "oauth_signature";

struct NonceSlot {
  SignedSocialRequest::NonceSource source = nullptr;
};

/// Whole seconds since 1970 by the world's clock, a half going to the even neighbour.
std::string Timestamp() {
  const base::DateTime now = engine::World::Current().GetClock().UtcNow();
  const double seconds = (now - base::DateTime::UnixEpoch()).TotalSeconds();
  return fmt::format("{}", static_cast<int64_t>(std::nearbyint(seconds)));
}

}  // namespace

void SignedSocialRequest::SetNonceSource(NonceSource source) {
  engine::WorldState<NonceSlot>().source = source;
}

std::string SignedSocialRequest::NewNonce() {
  if (const NonceSource source = engine::WorldState<NonceSlot>().source) return source();
  return base::ToHex(base::SecureRandomBytes(kNonceBytes));
}

void SignedSocialRequest::Describe(base::TypeBuilder<SignedSocialRequest>& type) {
  type.Base<engine::Behaviour>();
}

SignedSocialRequest& SignedSocialRequest::Create() {
  return engine::GameObject::Create(std::string(kObjectName)).AddComponent<SignedSocialRequest>();
}

void SignedSocialRequest::AddParameter(const std::string& key, const std::string& value) {
  if (key.starts_with(kProtocolPrefix))
    throw base::ArgumentError(fmt::format("\"{}\" is kept for the signature", key));
  for (const auto& [known, unused] : parameters) {
    if (known == key) throw base::ArgumentError(fmt::format("The parameter \"{}\" is there already", key));
  }
  parameters.emplace_back(key, value);
}

void SignedSocialRequest::AddParameter(const std::string& key, int value) {
  AddParameter(key, fmt::format("{}", value));
}

engine::Coroutine SignedSocialRequest::Start(std::string address) {
  if (started) throw base::StateError("A signed request is sent only once");
  started = true;
  url = std::move(address);
  return StartCoroutine(SignAndSend());
}

engine::Routine SignedSocialRequest::SignAndSend() {
  const SocialApiSettings& settings = SocialApiSettings::Instance();
  const base::Ref<SdkSocialSession> session = SdkSocialSession::Instance();
  if (settings.ClientKey.empty() || settings.ClientSecret.empty() || !session ||
      session->ReportedValue1().empty()) {
    co_await engine::NextFrame{};
    Finish(SocialReply(false, std::string(kMissingCredentials)));
    co_return;
  }

  const OAuthSigning::Pairs protocol = {
      {kNonce, NewNonce()},
      {kSignatureMethod, OAuthSigning::kSignatureMethod},
      {kTimestamp, Timestamp()},
      {kConsumerKey, settings.ClientKey},
      {kToken, session->ReportedValue1()},
  };
  OAuthSigning::Pairs signedProtocol = protocol;
  signedProtocol.emplace_back(kVersion, OAuthSigning::kVersion);
  const auto outcome = base::MakeShared<SocialWeb::SocialOutcome>();
  std::string address;
  try {
    const OAuthSigning::SignedRequest request = OAuthSigning::SignRequest(
        "GET", url, parameters, signedProtocol, settings.ClientSecret, session->ReportedValue2());
    address = request.address;
    OAuthSigning::Pairs header = protocol;
    header.emplace_back(kSignature, request.signature);
    header.emplace_back(kVersion, OAuthSigning::kVersion);
    authorization = OAuthSigning::AuthorizationHeader(header);
  } catch (const base::ArgumentError& error) {
    outcome->text = fmt::format("The signed request to {} was not sent: {}", url, error.what());
  }
  if (authorization.empty()) {
    // Reported on a later frame, as an answer would be, so that whoever started it can still subscribe.
    co_await engine::NextFrame{};
  } else {
    co_await SocialWeb::AuthorizedGet(outcome, address, authorization);
  }
  Finish(SocialReply(outcome->ok, outcome->text));
}

void SignedSocialRequest::Finish(const SocialReply& reply) {
  Completed.Invoke(reply);
  engine::Destroy(&GetGameObject());
}

void SignedRequestProbe::Describe(base::TypeBuilder<SignedRequestProbe>& type) {
  type.Base<engine::Behaviour>();
}

void SignedRequestProbe::Run() {
  SignedSocialRequest& request = SignedSocialRequest::Create();
  request.AddParameter(std::string(kParameterKey), 1);
  request.Start(SocialWeb::Endpoint(SignedSocialRequest::kAccountPath));
  request.Completed += {this, &SignedRequestProbe::OnReply};
}

void SignedRequestProbe::OnReply(const SocialReply& reply) {
  engine::Debug::Log(std::string(kOkPrefix) + (reply.ok ? "True" : "False"));
  engine::Debug::Log(std::string(kReplyLine));
  engine::Debug::Log(reply.text);
}

}  // namespace mobile
