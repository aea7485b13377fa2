#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Shared.h"

namespace mobile {

/// An operation's outcome as the native side or a service reports it: a code and the message with it. It is
/// shared between the party that raises an event and all its listeners, and never changes.
class CodeMessageResult : public base::SharedObject {
 public:
  static constexpr std::string_view kDefaultMessage = "no message";

  /// Code 0 and `kDefaultMessage`.
  CodeMessageResult() : message(kDefaultMessage) {}
  /// A null message stays null.
  CodeMessageResult(int32_t code, std::optional<std::string> message)
      : code(code), message(std::move(message)) {}

  /// Reads "code|message": a third and further pieces are dropped. Throws `FormatError` for a code that is no
  /// 32-bit number, `RangeError` for a text without '|'.
  static base::Shared<CodeMessageResult> Parse(std::string_view text);

  int32_t Code() const { return code; }
  /// Empty for a null message.
  const std::string& Message() const { return message ? *message : Empty(); }
  bool HasMessage() const { return message.has_value(); }

 private:
  static const std::string& Empty();

  int32_t code = 0;
  std::optional<std::string> message;
};

/// A reply's outcome: success, or the one result that says why it failed. Success depends only on whether
/// there is a result, not on its code.
class CodeMessageResultList : public base::SharedObject {
 public:
  CodeMessageResultList() = default;
  explicit CodeMessageResultList(base::Shared<CodeMessageResult> error) : error(std::move(error)) {}

  /// Null on success.
  const base::Shared<CodeMessageResult>& Error() const { return error; }
  bool IsSuccess() const { return !error; }
  bool HasError() const { return bool(error); }
  bool IsFailure() const { return bool(error); }

 private:
  base::Shared<CodeMessageResult> error;
};

}  // namespace mobile
