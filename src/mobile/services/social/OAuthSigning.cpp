#include "mobile/services/social/OAuthSigning.h"

#include <algorithm>
#include <array>
#include <span>

#include <fmt/format.h>

#include "base/Crypto.h"
#include "base/Errors.h"
#include "base/Text.h"

namespace mobile::OAuthSigning {
namespace {

constexpr std::string_view kAuthorizationPrefix = "OAuth ";
/// A signature cannot cover itself: one in the address's query stays out of the base string.
constexpr std::string_view kSignatureKey = "oauth_signature";

std::string WithoutFragment(std::string_view url) { return std::string(url.substr(0, url.find('#'))); }

/// Which bytes stand as they are, looked up once per byte: every request escapes hundreds of them.
constexpr std::array<bool, 256> kUnreserved = [] {
  std::array<bool, 256> table{};
  for (int c = 0; c < 256; ++c) {
    table[c] = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
               c == '.' || c == '_' || c == '~';
  }
  return table;
}();

/// What an address holds as it stands: the unreserved characters and the reserved ones. A `%` stands only
/// before two hex digits.
constexpr std::array<bool, 256> kAddressCharacters = [] {
  std::array<bool, 256> table = kUnreserved;
  for (const char c : std::string_view(":/?#[]@!$&'()*+,;=")) table[static_cast<unsigned char>(c)] = true;
  return table;
}();

constexpr char kHexDigits[] = "0123456789ABCDEF";

void AppendPercentEncoded(std::string& out, unsigned char byte) {
  out += '%';
  out += kHexDigits[byte >> 4];
  out += kHexDigits[byte & 0xF];
}

/// Appends in place, into room measured first: every request escapes its texts twice, so this runs often,
/// and most of its texts need no escape at all.
void AppendEscaped(std::string& out, std::string_view text) {
  size_t escapes = 0;
  for (const char c : text) escapes += kUnreserved[static_cast<unsigned char>(c)] ? 0 : 1;
  if (escapes == 0) {
    out += text;
    return;
  }
  const size_t start = out.size();
  out.resize(start + text.size() + escapes * 2);
  char* write = out.data() + start;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (kUnreserved[byte]) {
      *write++ = c;
    } else {
      write[0] = '%';
      write[1] = kHexDigits[byte >> 4];
      write[2] = kHexDigits[byte & 0xF];
      write += 3;
    }
  }
}

/// Escapes a text that is escaped already: it holds only unreserved bytes and `%`, so only each `%` changes,
/// to "%25", and the runs between them are copied whole.
void AppendEscapedAgain(std::string& out, std::string_view escaped) {
  for (size_t percent = escaped.find('%'); percent != std::string_view::npos; percent = escaped.find('%')) {
    out += escaped.substr(0, percent);
    out += "%25";
    escaped.remove_prefix(percent + 1);
  }
  out += escaped;
}

/// Joins key and value pairs as `key=value&key=value`, with the separators given and each text escaped by
/// `append`.
template <class PairList, class Append>
void AppendJoinedPairs(std::string& out, const PairList& pairs, std::string_view between,
                       std::string_view equals, Append append) {
  for (size_t i = 0; i < pairs.size(); ++i) {
    if (i > 0) out += between;
    append(out, pairs[i].first);
    out += equals;
    append(out, pairs[i].second);
  }
}

constexpr bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool StandsInAddress(std::string_view url, size_t at) {
  const auto byte = static_cast<unsigned char>(url[at]);
  if (byte != '%') return kAddressCharacters[byte];
  return at + 2 < url.size() && IsHexDigit(url[at + 1]) && IsHexDigit(url[at + 2]);
}

/// Where the first byte of `url` is that an address cannot hold as it stands; the size when there is none.
size_t FirstToEncode(std::string_view url) {
  size_t at = 0;
  while (at < url.size() && StandsInAddress(url, at)) ++at;
  return at;
}

/// The address as a request sends it: without its fragment, which stays with the sender, and with every byte
/// that an address cannot hold percent-encoded. An address that the request could send as it stands comes
/// back unchanged.
std::string SentAddress(std::string_view url) {
  const std::string_view bare = url.substr(0, url.find('#'));
  size_t at = FirstToEncode(bare);
  std::string address(bare.substr(0, at));
  for (; at < bare.size(); ++at) {
    if (StandsInAddress(bare, at)) {
      address += bare[at];
    } else {
      AppendPercentEncoded(address, static_cast<unsigned char>(bare[at]));
    }
  }
  return address;
}

/// Schemes, hosts and methods are ASCII; their case folds without the Unicode tables.
void FoldAsciiCase(std::span<char> text, bool upper) {
  for (char& c : text) {
    if (upper && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (!upper && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
}

std::string AsciiLower(std::string_view text) {
  std::string result(text);
  FoldAsciiCase(result, false);
  return result;
}

}  // namespace

std::string Escape(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 3 / 2);
  AppendEscaped(out, text);
  return out;
}

std::string BaseUri(std::string_view url) {
  const auto refuse = [&] {
    return base::ArgumentError(fmt::format("\"{}\" is no http or https address to sign", url));
  };
  // The address as it is sent, so that a space in its path is signed as the "%20" that the server reads. Most
  // addresses are sent as they stand, and are read in place.
  std::string encoded;
  std::string_view address = url.substr(0, url.find('#'));
  if (FirstToEncode(address) < address.size()) address = encoded = SentAddress(url);
  const size_t schemeEnd = address.find("://");
  if (schemeEnd == std::string_view::npos) throw refuse();
  const std::string scheme = AsciiLower(address.substr(0, schemeEnd));
  if (scheme != "http" && scheme != "https") throw refuse();
  const std::string_view rest = address.substr(schemeEnd + 3);
  const size_t authorityEnd = std::min(rest.find_first_of("/?"), rest.size());
  std::string_view authority = rest.substr(0, authorityEnd);
  if (const size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
  std::string_view host = authority;
  std::string_view port;
  if (const size_t colon = authority.rfind(':'); colon != std::string_view::npos && authority.back() != ']') {
    host = authority.substr(0, colon);
    port = authority.substr(colon + 1);
  }
  if (host.empty() || !std::ranges::all_of(port, [](char c) { return c >= '0' && c <= '9'; })) throw refuse();
  const bool defaultPort =
      port.empty() || (scheme == "http" && port == "80") || (scheme == "https" && port == "443");
  const std::string_view afterAuthority = rest.substr(authorityEnd);
  const std::string_view path = afterAuthority.substr(0, afterAuthority.find('?'));

  std::string result = scheme;
  result += "://";
  result += AsciiLower(host);
  if (!defaultPort) {
    result += ':';
    result += port;
  }
  result += path.empty() ? std::string_view("/") : path;
  return result;
}

Pairs QueryPairs(std::string_view url) {
  const std::string bare = WithoutFragment(url);
  const size_t mark = bare.find('?');
  if (mark == std::string::npos) return {};
  Pairs pairs;
  for (const std::string& piece : base::Split(std::string_view(bare).substr(mark + 1), "&")) {
    if (piece.empty()) continue;
    const size_t equals = piece.find('=');
    if (equals == std::string::npos) {
      pairs.emplace_back(base::UnescapeUrlForm(piece), std::string());
    } else {
      pairs.emplace_back(base::UnescapeUrlForm(std::string_view(piece).substr(0, equals)),
                         base::UnescapeUrlForm(std::string_view(piece).substr(equals + 1)));
    }
  }
  return pairs;
}

namespace {

using EscapedPairs = std::vector<std::pair<std::string_view, std::string_view>>;

/// Every key and value escaped once into `buffer`, as views sorted by key and then value, without the
/// signature itself. Escaped texts are ASCII, so comparing chars compares bytes.
EscapedPairs SortedEscapedPairs(const Pairs& pairs, std::string& buffer) {
  // Room for every byte escaped, the most that `AppendEscaped` can add, so the views below stay good.
  size_t size = 0;
  for (const auto& [key, value] : pairs) size += key.size() + value.size();
  buffer.reserve(size * 3);
  EscapedPairs views;
  views.reserve(pairs.size());
  for (const auto& [key, value] : pairs) {
    if (key == kSignatureKey) continue;
    const size_t keyStart = buffer.size();
    AppendEscaped(buffer, key);
    const size_t valueStart = buffer.size();
    AppendEscaped(buffer, value);
    // The room was reserved, so the views stay good.
    views.emplace_back(std::string_view(buffer).substr(keyStart, valueStart - keyStart),
                       std::string_view(buffer).substr(valueStart));
  }
  std::ranges::sort(views);
  return views;
}

}  // namespace

std::string NormaliseParameters(const Pairs& pairs) {
  std::string buffer;
  const EscapedPairs views = SortedEscapedPairs(pairs, buffer);
  std::string text;
  text.reserve(buffer.size() + views.size() * 2);
  for (const auto& [key, value] : views) {
    if (!text.empty()) text += '&';
    text += key;
    text += '=';
    text += value;
  }
  return text;
}

std::string BaseString(std::string_view method, std::string_view url, const Pairs& parameters) {
  std::string buffer;
  const EscapedPairs views = SortedEscapedPairs(parameters, buffer);
  std::string base;
  base.reserve(method.size() * 3 + url.size() * 3 + buffer.size() * 3 + views.size() * 6 + 2);
  // A method of its own may hold characters that the separators would be confused with. Escaping leaves
  // letters as they are and writes upper-case hex, so the escaped method is put in upper case in place.
  AppendEscaped(base, method);
  FoldAsciiCase(base, true);
  base += '&';
  AppendEscaped(base, BaseUri(url));
  base += '&';
  // The normalised parameters, escaped a second time as they are joined.
  AppendJoinedPairs(base, views, "%26", "%3D",
                    [](std::string& out, std::string_view text) { AppendEscapedAgain(out, text); });
  return base;
}

std::string Sign(std::string_view baseString, std::string_view consumerSecret, std::string_view tokenSecret) {
  std::string key = Escape(consumerSecret);
  key += '&';
  AppendEscaped(key, tokenSecret);
  return base::ToBase64(base::HmacSha1(key, baseString));
}

std::string AuthorizationHeader(const Pairs& protocolPairs) {
  std::string header(kAuthorizationPrefix);
  size_t size = header.size();
  for (const auto& [key, value] : protocolPairs) size += (key.size() + value.size()) * 3 + 5;
  header.reserve(size);
  for (size_t i = 0; i < protocolPairs.size(); ++i) {
    if (i > 0) header += ", ";
    AppendEscaped(header, protocolPairs[i].first);
    header += "=\"";
    AppendEscaped(header, protocolPairs[i].second);
    header += '"';
  }
  return header;
}

std::string RequestAddress(std::string_view url, const Pairs& parameters) {
  std::string address = SentAddress(url);
  if (parameters.empty()) return address;
  if (address.find('?') == std::string::npos) {
    address += '?';
  } else if (address.back() != '?' && address.back() != '&') {
    address += '&';
  }
  AppendJoinedPairs(address, parameters, "&", "=",
                    [](std::string& out, std::string_view text) { AppendEscaped(out, text); });
  return address;
}

SignedRequest SignRequest(std::string_view method, std::string_view url, const Pairs& parameters,
                          const Pairs& protocolPairs, std::string_view consumerSecret,
                          std::string_view tokenSecret) {
  SignedRequest request{.address = RequestAddress(url, parameters)};
  // Read back from the address, so that the signature covers the query exactly as it is sent.
  Pairs signedPairs = QueryPairs(request.address);
  signedPairs.insert(signedPairs.end(), protocolPairs.begin(), protocolPairs.end());
  request.baseString = BaseString(method, request.address, signedPairs);
  request.signature = Sign(request.baseString, consumerSecret, tokenSecret);
  return request;
}

}  // namespace mobile::OAuthSigning
