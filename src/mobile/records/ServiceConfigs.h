#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Text.h"

// Small configuration records of the service layer, each with its defaults, a '|'-separated text form and a
// shared default instance. A text form with too few pieces throws `RangeError`, a bad number `FormatError`;
// the record is then not made.
namespace mobile {

struct ServiceConfigA {
  std::string name = "service";
  int32_t value = 1;

  ServiceConfigA() = default;
  /// name|value
  explicit ServiceConfigA(std::string_view text);
  /// Made with the defaults when first asked for; the world's one.
  static ServiceConfigA& Default();
};

/// A blob and the Base64 text it was made from.
struct ServiceConfigBlob {
  /// Throws `FormatError` for bad Base64.
  explicit ServiceConfigBlob(std::string base64 = {});

  base::Bytes data;
  std::string text;
};

struct ServiceConfigB {
  static constexpr std::string_view kFixedText = "config";

  std::string textA = "alpha";
  std::string textB = "beta";
  std::string textC = "gamma";
  std::string textD = "gamma";
  std::string textE = "delta";
  int32_t numberA = 9;
  std::string textF = "en-GB";
  int32_t numberB = 0;
  ServiceConfigBlob blob;

  ServiceConfigB() = default;
  /// textA|textB|textC|textD|textE|numberA|numberB|blob|textF: `textF` comes last.
  explicit ServiceConfigB(std::string_view text);
  static ServiceConfigB& Default();

  /// The first two characters of `textF`. Throws `RangeError` when it is shorter.
  std::string ShortCode() const;
  static std::string_view FixedText() { return kFixedText; }
};

struct ServiceConfigC {
  int64_t seconds = 7200;
  std::string name = "session";

  ServiceConfigC() = default;
  /// name|seconds
  explicit ServiceConfigC(std::string_view text);
  static ServiceConfigC& Default();
};

}  // namespace mobile
