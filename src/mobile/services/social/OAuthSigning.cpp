#include "mobile/services/social/OAuthSigning.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "base/Crypto.h"
#include "base/Errors.h"
#include "base/Text.h"

namespace mobile::OAuthSigning {
namespace {

constexpr std::string_view kAuthorizationPrefix = "OAuth ";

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

/// Appends in place, into room measured first: every request escapes its texts twice, so this runs often,
/// and most of its texts need no escape at all.
void AppendEscaped(std::string& out, std::string_view text) {
  constexpr char kHex[] = "0123456789ABCDEF";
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
      write[1] = kHex[byte >> 4];
      write[2] = kHex[byte & 0xF];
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

/// Schemes, hosts and methods are ASCII; their case folds without the Unicode tables.
std::string AsciiCase(std::string_view text, bool upper) {
  std::string result(text);
  for (char& c : result) {
    if (upper && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (!upper && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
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
  const size_t schemeEnd = url.find("://");
  if (schemeEnd == std::string_view::npos) throw refuse();
  const std::string scheme = AsciiCase(url.substr(0, schemeEnd), false);
  if (scheme != "http" && scheme != "https") throw refuse();
  const std::string_view rest = url.substr(schemeEnd + 3);
  const size_t authorityEnd = std::min(rest.find_first_of("/?#"), rest.size());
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
  const std::string_view path = afterAuthority.substr(0, afterAuthority.find_first_of("?#"));

  std::string result = scheme;
  result += "://";
  result += AsciiCase(host, false);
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

/// Every key and value escaped once into `buffer`, as views sorted by key and then value. Escaped texts are
/// ASCII, so comparing chars compares bytes.
EscapedPairs SortedEscapedPairs(const Pairs& pairs, std::string& buffer) {
  // Room for every byte escaped, the most that `AppendEscaped` can add, so the views below stay good.
  size_t size = 0;
  for (const auto& [key, value] : pairs) size += key.size() + value.size();
  buffer.reserve(size * 3);
  EscapedPairs views;
  views.reserve(pairs.size());
  for (const auto& [key, value] : pairs) {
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
  std::string base = AsciiCase(method, true);
  base.reserve(base.size() + url.size() * 3 + buffer.size() * 3 + views.size() * 6 + 2);
  base += '&';
  AppendEscaped(base, BaseUri(url));
  base += '&';
  // The normalised parameters, escaped a second time as they are joined.
  for (size_t i = 0; i < views.size(); ++i) {
    if (i > 0) base += "%26";
    AppendEscapedAgain(base, views[i].first);
    base += "%3D";
    AppendEscapedAgain(base, views[i].second);
  }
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
  std::string address(url);
  for (size_t i = 0; i < parameters.size(); ++i) {
    address += i > 0 ? '&' : url.find('?') == std::string_view::npos ? '?' : '&';
    AppendEscaped(address, parameters[i].first);
    address += '=';
    AppendEscaped(address, parameters[i].second);
  }
  return address;
}

SignedRequest SignRequest(std::string_view method, std::string_view url, const Pairs& parameters,
                          const Pairs& protocolPairs, std::string_view consumerSecret,
                          std::string_view tokenSecret) {
  Pairs signedPairs = QueryPairs(url);
  signedPairs.insert(signedPairs.end(), parameters.begin(), parameters.end());
  signedPairs.insert(signedPairs.end(), protocolPairs.begin(), protocolPairs.end());
  SignedRequest request{.address = RequestAddress(url, parameters),
                        .baseString = BaseString(method, url, signedPairs)};
  request.signature = Sign(request.baseString, consumerSecret, tokenSecret);
  return request;
}

}  // namespace mobile::OAuthSigning
