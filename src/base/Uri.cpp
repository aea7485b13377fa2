/*
 * Splits an address into its parts and joins them again. `Parse` cuts from the outside in: the
 * scheme at the first colon, then the fragment, the query and the authority, and what remains is
 * the path. Parts are escaped or lowered as they are stored, so `ToString` only has to put the
 * separators back. Malformed input ends in `Refuse`, which throws.
 */
#include "base/Uri.h"

#include <fmt/format.h>

#include "base/Errors.h"

namespace base {
namespace {

// Plain ASCII ranges, independent of the locale and valid for negative `char` values too.
bool IsAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHex(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool IsUnreserved(char c) { return IsAlpha(c) || IsDigit(c) || c == '-' || c == '.' || c == '_' || c == '~'; }
bool IsSubDelim(char c) { return std::string_view("!$&'()*+,;=").find(c) != std::string_view::npos; }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsEscapeAt(std::string_view text, size_t i) {
  // Both digits must lie within the text, so a "%4" at its end is no escape.
  return text[i] == '%' && i + 2 < text.size() && IsHex(text[i + 1]) && IsHex(text[i + 2]);
}

// The part as it may stand in an address: what it may not hold is escaped, escapes already there are kept.
std::string Escaped(std::string_view part, std::string_view alsoAllowed) {
  // "a b%20%" becomes "a%20b%20%25": the space is escaped, the escape is kept, and the lone
  // percent sign is escaped. Escaping the result again changes nothing.
  std::string out;
  for (size_t i = 0; i < part.size(); ++i) {
    const char c = part[i];
    if (IsEscapeAt(part, i) || IsUnreserved(c) || IsSubDelim(c) ||
        alsoAllowed.find(c) != std::string_view::npos) {
      out += c;
    } else {
      // Without the cast a byte above 127 could be formatted as a negative number.
      out += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return out;
}

[[noreturn]] void Refuse(std::string_view text, std::string_view why) {
  throw FormatError(fmt::format("\"{}\" is no absolute address: {}", text, why));
}

}  // namespace

Uri Uri::Parse(std::string_view text) {
  Uri uri;
  const size_t colon = text.find(':');
  if (colon == std::string_view::npos || colon == 0 || !IsAlpha(text[0])) Refuse(text, "it has no scheme");
  for (const char c : text.substr(0, colon)) {
    if (!IsAlpha(c) && !IsDigit(c) && c != '+' && c != '-' && c != '.')
      Refuse(text, "its scheme is malformed");
    uri.scheme += Lower(c);
  }
  std::string_view rest = text.substr(colon + 1);
  // The fragment goes first because it may hold a '?': "x:p#a?b" has the fragment "a?b" and no
  // query.
  if (const size_t hash = rest.find('#'); hash != std::string_view::npos) {
    uri.fragment = Escaped(rest.substr(hash + 1), ":@/?");
    rest = rest.substr(0, hash);
  }
  if (const size_t question = rest.find('?'); question != std::string_view::npos) {
    // Set even when nothing follows the '?', so that "x:p?" is written back with its question
    // mark.
    uri.query = Escaped(rest.substr(question + 1), ":@/?");
    rest = rest.substr(0, question);
  }
  if (rest.starts_with("//")) {
    uri.hasAuthority = true;
    rest = rest.substr(2);
    const size_t slash = rest.find('/');
    std::string_view authority = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash);
    // The last '@' divides, so in "a@b@host" the user part is "a@b", stored as "a%40b".
    if (const size_t at = authority.rfind('@'); at != std::string_view::npos) {
      uri.userInfo = Escaped(authority.substr(0, at), ":");
      authority = authority.substr(at + 1);
    }
    std::string_view hostText = authority;
    // Handled apart, since the colons inside the brackets would otherwise be taken for the one
    // before the port.
    if (authority.starts_with('[')) {
      const size_t close = authority.find(']');
      if (close == std::string_view::npos) Refuse(text, "its IP literal is not closed");
      hostText = authority.substr(0, close + 1);
      for (const char c : hostText.substr(1, hostText.size() - 2)) {
        if (!IsHex(c) && c != ':' && c != '.' && !IsAlpha(c)) Refuse(text, "its IP literal is malformed");
      }
      uri.host = hostText;
      authority = authority.substr(close + 1);
      if (!authority.empty() && authority.front() != ':') Refuse(text, "text follows its IP literal");
    } else {
      // The colon stays at the front of `authority`, as after an IP literal, so both cases share
      // the port code below. In "a:b:80" the host would be "a:b", which is refused for its colon.
      const size_t portColon = authority.rfind(':');
      hostText = authority.substr(0, portColon);
      authority = portColon == std::string_view::npos ? std::string_view() : authority.substr(portColon);
      for (size_t i = 0; i < hostText.size(); ++i) {
        // A percent sign passes here so that a broken escape gets its own message below.
        if (!IsUnreserved(hostText[i]) && !IsSubDelim(hostText[i]) && !IsEscapeAt(hostText, i) &&
            hostText[i] != '%')
          Refuse(text, "its host is malformed");
        if (hostText[i] == '%' && !IsEscapeAt(hostText, i)) Refuse(text, "its host has a broken escape");
        uri.host += Lower(hostText[i]);
      }
    }
    if (authority.starts_with(':')) {
      const std::string_view digits = authority.substr(1);
      // Five digits make at most 99999, which fits an `int` before the range test. Leading zeros
      // count: "00080" is 80, "000080" is refused.
      if (digits.size() > 5) Refuse(text, "its port is too large");
      int port = 0;
      for (const char c : digits) {
        if (!IsDigit(c)) Refuse(text, "its port is no number");
        port = port * 10 + (c - '0');
      }
      if (port > 65535) Refuse(text, "its port is too large");
      if (!digits.empty()) uri.port = port;
    }
    if (!rest.empty() && rest.front() != '/') Refuse(text, "its path does not start with '/'");
  }
  uri.path = Escaped(rest, ":@/");
  return uri;
}

std::optional<Uri> Uri::TryParse(std::string_view text) {
  try {
    return Parse(text);
  } catch (const FormatError&) {
    return std::nullopt;
  }
}

std::string Uri::ToString() const {
  std::string out = scheme + ":";
  if (hasAuthority) {
    out += "//";
    if (!userInfo.empty()) out += userInfo + "@";
    out += host;
    if (port) out += fmt::format(":{}", *port);
  }
  out += path;
  if (query) out += "?" + *query;
  if (fragment) out += "#" + *fragment;
  return out;
}

}  // namespace base
