#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Value.h"

namespace mobile {

/// The status codes of the native answers. Only 0 is fixed: success. The hubs test for 0 and keep the name
/// for the log.
enum class SdkStatusCode : int32_t {
  Success = 0,
  Failed = 1,
  Cancelled = 2,
  NotReady = 3,
  NotSignedIn = 4,
  NetworkError = 5,
  TimedOut = 6,
  NotSupported = 7,
};

/// The member's name, or the decimal digits of a code that no member has.
std::string SdkStatusCodeName(int32_t code);

/// An answer's status: 0 is success. The name is taken once, when it is made.
class SdkStatusResult {
 public:
  explicit SdkStatusResult(int32_t code = 0) : code(code), codeName(SdkStatusCodeName(code)) {}
  explicit SdkStatusResult(SdkStatusCode code) : SdkStatusResult(static_cast<int32_t>(code)) {}
  /// The code as decimal text; no text is success. Throws `FormatError` naming the class for another text.
  static SdkStatusResult FromText(const std::optional<std::string_view>& text);

  int32_t Code() const { return code; }
  int32_t GetCode() const { return code; }
  const std::string& CodeName() const { return codeName; }
  const std::string& GetCodeName() const { return codeName; }
  bool IsSuccess() const { return code == 0; }
  bool IsFailure() const { return code != 0; }

 private:
  int32_t code;
  std::string codeName;
};

/// A status with a text.
class SdkStatusTextResult : public SdkStatusResult {
 public:
  /// The text of a result that carries none yet; the service state hub starts its option text from it too.
  static constexpr std::string_view kDefaultText = "none";

  /// The status from its text, and `kDefaultText`.
  explicit SdkStatusTextResult(const std::optional<std::string_view>& codeText)
      : SdkStatusResult(FromText(codeText)) {}
  SdkStatusTextResult(std::string payload, const std::optional<std::string_view>& codeText)
      : SdkStatusResult(FromText(codeText)), text(std::move(payload)) {}

  const std::string& Text() const { return text; }
  void SetText(std::string value) { text = std::move(value); }

 private:
  std::string text{kDefaultText};
};

/// Two numbers from two texts, which cross: the first text fills `Second`, the second `First`.
class SdkIntPair {
 public:
  /// Throws `FormatError` naming the class for a text that is no decimal number.
  SdkIntPair(std::string_view a, std::string_view b);

  int32_t First() const { return first; }
  int32_t Second() const { return second; }
  bool IsUnset() const { return first == -1; }
  bool IsSet() const { return first != -1; }

 private:
  int32_t first;
  int32_t second;
};

/// Two objects of a hub's answer.
class SdkPairRecord {
 public:
  SdkPairRecord(base::Value first, base::Value second) : first(std::move(first)), second(std::move(second)) {}

  const base::Value& First() const { return first; }
  const base::Value& Second() const { return second; }
  /// Tells the native side 0 when the other object equals `First`, else 1. Throws `NullError` for none.
  void ReportMatch(const base::Value& other) const;

 private:
  base::Value first;
  base::Value second;
};

}  // namespace mobile
