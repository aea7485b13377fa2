// What signing and sending a social request cost beyond the digest and the bare socket exchange under them.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "Figures.h"
#include "LoopbackSockets.h"
#include "base/Crypto.h"
#include "engine/EngineTypes.h"
#include "engine/scene/World.h"
#include "mobile/MobileTypes.h"
#include "mobile/services/social/OAuthSigning.h"
#include "mobile/services/social/SdkSocialSession.h"
#include "mobile/services/social/SignedSocialRequest.h"
#include "mobile/services/social/SocialWeb.h"
#include "mobile/settings/SdkSettings.h"

namespace mobile {
namespace {

// Measures two costs of social requests as ratios against a bare equivalent. One benchmark signs
// ten thousand prepared requests and compares that with the HMAC and Base64 step alone. The other
// sends signed GETs through the frame loop to a loopback server, captures the bytes of the first
// one, and replays them over a plain socket. The settings, account values and base address must be
// in place before the first request starts.
constexpr int kSignings = 10'000;
constexpr int kRoundTrips = 50;
constexpr char kSecret[] = "client secret/+=";
constexpr char kTokenSecret[] = "token&secret";

// The two request parameters come first and the OAuth pairs after them, an order the signing loop
// relies on. The index changes the query and the nonce, so the base strings differ; index 10 gives
// a nonce of thirty zeros and "0a".
OAuthSigning::Pairs RequestPairs(int index) {
  return {
      {"q", fmt::format("tactics & friends = {} é", index)},
      {"count", "42"},
      {"oauth_nonce", fmt::format("{:032x}", index)},
      {"oauth_signature_method", "HMAC-SHA1"},
      {"oauth_timestamp", "1191242096"},
      {"oauth_consumer_key", "client-key"},
      {"oauth_token", "account-token"},
      {"oauth_version", "1.0"},
  };
}

void SigningAgainstTheDigestAlone(benchmark::State& state) {
  std::vector<OAuthSigning::Pairs> requests;
  std::vector<std::string> baseStrings;
  // Base strings are built outside the measured work, so the bare side pays for the digest and its
  // Base64 form only.
  for (int i = 0; i < kSignings; ++i) {
    requests.push_back(RequestPairs(i));
    baseStrings.push_back(
        OAuthSigning::BaseString("GET", "http://127.0.0.1:8080/v1/account/verify", requests[i]));
  }
  // An ampersand joins the two halves of the HMAC key. The token secret holds one of its own, so
  // each half is escaped before joining.
  const std::string key = OAuthSigning::Escape(kSecret) + "&" + OAuthSigning::Escape(kTokenSecret);
  for (auto _ : state) {
    bench::ReportRatio(
        "Sign 10,000 social requests, against HMAC-SHA1 of their base strings alone", 2,
        [&] {
          for (const OAuthSigning::Pairs& pairs : requests) {
            const std::string base =
                OAuthSigning::BaseString("GET", "http://127.0.0.1:8080/v1/account/verify", pairs);
            // Skips "q" and "count", which are signed but do not belong in the authorization
            // header.
            OAuthSigning::Pairs header(pairs.begin() + 2, pairs.end());
            header.emplace_back("oauth_signature", OAuthSigning::Sign(base, kSecret, kTokenSecret));
            benchmark::DoNotOptimize(OAuthSigning::AuthorizationHeader(header));
          }
        },
        [&] {
          for (const std::string& base : baseStrings)
            benchmark::DoNotOptimize(base::ToBase64(base::HmacSha1(key, base)));
        },
        10);
  }
}
BENCHMARK(SigningAgainstTheDigestAlone)->Iterations(1)->UseRealTime();

using bench::BareExchange;
using bench::FixedReplyServer;

struct Done : base::SharedObject {
  void Hear(const SocialReply& reply) {
    ok = reply.ok;
    finished = true;
  }
  // Overwritten by each reply, so after a run it tells of the latest one.
  bool ok = false;
  bool finished = false;
};

void SignedRoundTripAgainstABareSocket(benchmark::State& state) {
  engine::RegisterEngineTypes();
  RegisterMobileTypes();
  engine::World world;
  SocialApiSettings::Instance().ClientKey = "client-key";
  SocialApiSettings::Instance().ClientSecret = kSecret;
  // Token and token secret go in as one string, parted by a bar.
  SdkSocialSession::Instance()->OnValues(std::string("account-token|") + kTokenSecret);
  const FixedReplyServer server;
  SocialWeb::SetBaseAddress(fmt::format("http://127.0.0.1:{}", server.Port()));
  const auto done = base::MakeShared<Done>();
  const auto signedGet = [&] {
    for (int i = 0; i < kRoundTrips; ++i) {
      // Cleared before each request; left true from the last one, it would end the wait below at
      // once.
      done->finished = false;
      SignedSocialRequest& request = SignedSocialRequest::Create();
      request.AddParameter("q", "tactics");
      request.Start(SocialWeb::Endpoint(SignedSocialRequest::kAccountPath));
      // Attached before the first frame runs, since the wait below ends only when Hear is called.
      request.Completed += {done.Get(), &Done::Hear};
      while (!done->finished) world.RunFrame(0);
    }
  };
  // One untimed run gives the server a request to remember, whose bytes the bare side then sends.
  signedGet();
  const std::string bytes = server.FirstRequest();
  for (auto _ : state) {
    bench::ReportRatio(
        "50 signed GETs on 127.0.0.1 through the frame loop, against a bare socket exchange of the same "
        "bytes",
        3, signedGet,
        [&] {
          for (int i = 0; i < kRoundTrips; ++i) BareExchange(server.Port(), bytes);
        },
        10);
  }
  if (!done->ok) state.SkipWithError("the signed request failed");
}
BENCHMARK(SignedRoundTripAgainstABareSocket)->Iterations(1)->UseRealTime();

}  // namespace
}  // namespace mobile
