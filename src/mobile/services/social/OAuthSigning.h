#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Request signing by RFC 5849 (section 3.4, HMAC-SHA1), which the social service checks. Keys and values
/// are the plain, unescaped texts; every step escapes them itself.
namespace mobile::OAuthSigning {

using Pairs = std::vector<std::pair<std::string, std::string>>;

inline constexpr char kSignatureMethod[] = "HMAC-SHA1";
inline constexpr char kVersion[] = "1.0";

/// The RFC 3986 escaping of a data string: all but letters, digits and `-._~`, as upper-case hex of UTF-8.
std::string Escape(std::string_view text);
/// The address as the base string takes it: as a request sends it (see `RequestAddress`), scheme and host in
/// lower case, without a default port, a query or a fragment. Throws `ArgumentError` for an address that is
/// not absolute http or https.
std::string BaseUri(std::string_view url);
/// The pairs of the address's query, decoded as a form's are; empty without a query.
Pairs QueryPairs(std::string_view url);
/// Each key and value escaped, the pairs sorted by key and then by value in byte order, joined by `&`.
/// Repeated keys are kept; an `oauth_signature` pair is left out, as the signature cannot cover itself.
std::string NormaliseParameters(const Pairs& pairs);
/// The method in upper case, the base URI and the normalised parameters, each escaped, joined by `&`.
std::string BaseString(std::string_view method, std::string_view url, const Pairs& parameters);
/// The Base64 of the HMAC-SHA1 of the base string, keyed by both secrets escaped and joined by `&`.
std::string Sign(std::string_view baseString, std::string_view consumerSecret, std::string_view tokenSecret);
/// The value of an Authorization header: the protocol pairs, escaped and quoted, in the order given.
std::string AuthorizationHeader(const Pairs& protocolPairs);

/// The address that a request goes to: `url` without its fragment, which is neither sent nor signed, with
/// every byte that an address cannot hold percent-encoded (a space, a control, a byte above ASCII, one of
/// `"<>\^{|}` or the backquote, a `%` that no two hex digits follow), and with the parameters, escaped, added
/// to its query.
std::string RequestAddress(std::string_view url, const Pairs& parameters);

/// One request, signed.
struct SignedRequest {
  /// Where it goes, as `RequestAddress` gives it.
  std::string address;
  std::string baseString;
  std::string signature;
};

/// Signs a request to `url` whose parameters go into its query. The base string covers the pairs of the
/// address's own query, the parameters and the protocol pairs. Throws `ArgumentError` for an address that
/// `BaseUri` refuses.
SignedRequest SignRequest(std::string_view method, std::string_view url, const Pairs& parameters,
                          const Pairs& protocolPairs, std::string_view consumerSecret,
                          std::string_view tokenSecret);

}  // namespace mobile::OAuthSigning
