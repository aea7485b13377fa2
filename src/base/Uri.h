#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace base {

/// An absolute address in the generic syntax: scheme ":" ["//" authority] path ["?" query] ["#" fragment].
/// The scheme and a named host are kept in lower case; characters that the path, query or fragment may not
/// hold are percent-escaped, so `ToString` gives a valid address.
class Uri {
 public:
  /// Throws `FormatError` for a text that is no absolute address.
  static Uri Parse(std::string_view text);
  static std::optional<Uri> TryParse(std::string_view text);

  const std::string& Scheme() const { return scheme; }
  bool HasAuthority() const { return hasAuthority; }
  /// Empty when there is none.
  const std::string& UserInfo() const { return userInfo; }
  /// Escaped; an IP literal keeps its brackets. Empty without an authority.
  const std::string& Host() const { return host; }
  std::optional<int> Port() const { return port; }
  const std::string& Path() const { return path; }
  const std::optional<std::string>& Query() const { return query; }
  const std::optional<std::string>& Fragment() const { return fragment; }

  std::string ToString() const;

 private:
  std::string scheme;
  bool hasAuthority = false;
  std::string userInfo;
  std::string host;
  std::optional<int> port;
  std::string path;
  std::optional<std::string> query;
  std::optional<std::string> fragment;
};

}  // namespace base
