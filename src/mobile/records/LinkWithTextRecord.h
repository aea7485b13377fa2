#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Uri.h"

namespace mobile {

/// A link that opened the game, with the text that came with it.
class LinkWithTextRecord {
 public:
  /// Throws `FormatError` for a url that is not empty and no absolute address.
  LinkWithTextRecord(std::string url, std::string text);
  /// "url|text"; further pieces are dropped. Throws `RangeError` for a text without '|'.
  static LinkWithTextRecord FromText(std::string_view wire);

  /// None for an empty url.
  const std::optional<base::Uri>& Link() const { return link; }
  const std::string& Url() const { return url; }
  const std::string& Text() const { return text; }
  bool IsEmpty() const { return url.empty(); }
  /// The link's escaped host. Throws `StateError` without a link.
  const std::string& Host() const;

 private:
  std::optional<base::Uri> link;
  std::string url;
  std::string text;
};

}  // namespace mobile
