#include "mobile/services/social/OAuthSigning.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/Crypto.h"
#include "base/Errors.h"
#include "base/Text.h"
#include "base/Uri.h"

namespace mobile::OAuthSigning {
namespace {

constexpr std::string_view kAuthorizationPrefix = "OAuth ";

std::string WithoutFragment(std::string_view url) { return std::string(url.substr(0, url.find('#'))); }

}  // namespace

std::string Escape(std::string_view text) { return base::EscapeUrl(text); }

std::string BaseUri(std::string_view url) {
  const std::optional<base::Uri> uri = base::Uri::TryParse(WithoutFragment(url));
  const std::string scheme = uri ? base::ToLower(uri->Scheme()) : std::string();
  if (!uri || (scheme != "http" && scheme != "https") || !uri->HasAuthority() || uri->Host().empty())
    throw base::ArgumentError(fmt::format("\"{}\" is no http or https address to sign", url));
  std::string result = scheme + "://" + base::ToLower(uri->Host());
  const std::optional<int> port = uri->Port();
  const bool defaultPort = !port || (scheme == "http" && *port == 80) || (scheme == "https" && *port == 443);
  if (!defaultPort) result += fmt::format(":{}", *port);
  result += uri->Path().empty() ? std::string("/") : uri->Path();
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

std::string NormaliseParameters(Pairs pairs) {
  for (auto& [key, value] : pairs) {
    key = Escape(key);
    value = Escape(value);
  }
  // Escaped texts are ASCII, so comparing chars compares bytes.
  std::ranges::sort(pairs);
  std::string text;
  for (const auto& [key, value] : pairs) {
    if (!text.empty()) text += '&';
    text += key;
    text += '=';
    text += value;
  }
  return text;
}

std::string BaseString(std::string_view method, std::string_view url, const Pairs& parameters) {
  return base::ToUpper(method) + '&' + Escape(BaseUri(url)) + '&' + Escape(NormaliseParameters(parameters));
}

std::string Sign(std::string_view baseString, std::string_view consumerSecret, std::string_view tokenSecret) {
  const std::string key = Escape(consumerSecret) + '&' + Escape(tokenSecret);
  return base::ToBase64(base::HmacSha1(key, baseString));
}

std::string AuthorizationHeader(const Pairs& protocolPairs) {
  std::string header(kAuthorizationPrefix);
  for (size_t i = 0; i < protocolPairs.size(); ++i) {
    if (i > 0) header += ", ";
    header += fmt::format("{}=\"{}\"", Escape(protocolPairs[i].first), Escape(protocolPairs[i].second));
  }
  return header;
}

}  // namespace mobile::OAuthSigning
