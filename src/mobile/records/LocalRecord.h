#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/DateTime.h"
#include "base/Shared.h"
#include "mobile/records/CodeMessageResult.h"
#include "mobile/records/StatusResults.h"

namespace mobile {

/// One item of the local record list that is kept in player preferences: an id, two texts and a moment.
class LocalRecord {
 public:
  LocalRecord(int32_t id, std::string textA, std::string textB, base::DateTime time)
      : id(id), textA(std::move(textA)), textB(std::move(textB)), time(time) {}

  /// The four pieces joined by the record separator, already decoded from Base64. Throws `RangeError` for
  /// fewer than four pieces, `FormatError` for an id or tick count that is no number.
  static LocalRecord FromText(std::string_view joined);

  /// The Base64 of the UTF-8 text id, textA, textB and the tick count, joined by the record separator. Throws
  /// `ArgumentError` when a text holds the separator, which would shift the pieces when read back.
  std::string Encode() const;
  /// Whether the moment lies before the clock's local now.
  bool IsDue(const base::Clock& clock) const { return time.Ticks() < clock.Now().Ticks(); }

  int32_t Id() const { return id; }
  const std::string& TextA() const { return textA; }
  const std::string& TextB() const { return textB; }
  base::DateTime Time() const { return time; }

 private:
  int32_t id;
  std::string textA;
  std::string textB;
  base::DateTime time;
};

/// A result with a text, which starts empty.
struct SdkResultRecord {
  SdkResultRecord() = default;
  explicit SdkResultRecord(base::Shared<CodeMessageResult> result) : result(std::move(result)) {}

  /// Null when made without one.
  base::Shared<CodeMessageResult> result;
  std::string text;
};

/// A result that is always the default one.
struct SdkDefaultResultRecord {
  base::Shared<CodeMessageResult> result = base::MakeShared<CodeMessageResult>();
};

/// A status pair with a text: the status is `First`, `Second` is always `kSecond`, and the text is the extra
/// text when the status is -1, else empty.
class SdkStatusTextRecord : public SdkIntPair {
 public:
  static constexpr std::string_view kSecond = "0";

  SdkStatusTextRecord(std::string_view statusText, std::string extraText);

  int32_t Status() const { return First(); }
  const std::string& Text() const { return text; }

 private:
  std::string text;
};

}  // namespace mobile
