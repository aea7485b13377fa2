#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/OrderedMap.h"
#include "base/Value.h"

namespace mobile {

/// The answer of one platform operation: for a web request, the response body and the error. It succeeded
/// exactly when there is no error text and the answer text is not empty.
class SdkReply {
 public:
  SdkReply(std::optional<std::string> text, std::optional<std::string> error);
  virtual ~SdkReply() = default;

  bool IsError() const { return !Succeeded; }
  /// Empty for an absent text.
  const std::string& TextOrEmpty() const;
  const std::string& ErrorOrEmpty() const;

  std::optional<std::string> Text;
  std::optional<std::string> Error;
  bool Succeeded = false;
};

/// The answer to a form post, with the identifier of what was posted.
class SdkFormResult : public SdkReply {
 public:
  static constexpr std::string_view kIdMember = "id";
  static constexpr std::string_view kLogPrefix = "The post's answer has no identifier: ";

  /// Reads `Id` from a successful answer; an answer that is no object or lacks the member has failed.
  SdkFormResult(std::optional<std::string> text, std::optional<std::string> error);

  std::string Id;
};

class SdkLoginResult : public SdkReply {
 public:
  SdkLoginResult(std::optional<std::string> text, std::optional<std::string> error, bool flag)
      : SdkReply(std::move(text), std::move(error)), flag(flag) {}

  void SetValues(base::Value a, base::Value b);
  bool Flag() const { return flag; }
  const base::Value& ValueA() const { return valueA; }
  const base::Value& ValueB() const { return valueB; }

 private:
  bool flag;
  base::Value valueA;
  base::Value valueB;
};

class SdkNamedCount {
 public:
  SdkNamedCount() = default;
  SdkNamedCount(std::string name, int32_t count) : Name(std::move(name)), Count(count) {}

  std::string Name;
  int32_t Count = 1;
};

using SdkNamedCounts = base::OrderedMap<std::string, SdkNamedCount>;

class SdkCountsReply : public SdkReply {
 public:
  using SdkReply::SdkReply;

  /// The stored map, or a new empty one that is not kept.
  SdkNamedCounts Counts() const { return counts ? *counts : SdkNamedCounts(); }
  void SetCounts(SdkNamedCounts value) { counts = std::move(value); }

 private:
  std::optional<SdkNamedCounts> counts;
};

/// The outcome of an upload: the upload's identifier and the identifiers it made.
class SdkUploadResult : public SdkReply {
 public:
  static constexpr std::string_view kUploadIdMember = "upload_id";
  static constexpr std::string_view kUploadIdsMember = "ids";
  static constexpr std::string_view kLogPrefix = "The upload's answer does not read: ";

  /// From the platform's JSON answer; a bad answer gives a failed result and a log line, never a throw.
  SdkUploadResult(std::optional<std::string> text, std::optional<std::string> error);
  /// From the upload message's parts: it succeeded when the upload id is not empty.
  SdkUploadResult(std::string uploadId, std::vector<std::string> uploadIds,
                  std::optional<std::string> message);

  const std::string& UploadId() const { return uploadId; }
  const std::vector<std::string>& UploadIds() const { return uploadIds; }

 private:
  std::string uploadId;
  std::vector<std::string> uploadIds;
};

class SdkValueResult : public SdkReply {
 public:
  SdkValueResult(bool flag, std::optional<std::string> text, std::optional<std::string> error,
                 base::Value value)
      : SdkReply(std::move(text), std::move(error)), flag(flag), value(std::move(value)) {}

  bool Flag() const { return flag; }
  const base::Value& Value() const { return value; }

 private:
  bool flag;
  base::Value value;
};

namespace SdkValueConvert {
/// 0 for 0, 1 for 1, 2 for anything else.
int32_t ToTriState(int32_t value);
bool ToFlag(int32_t value);
}  // namespace SdkValueConvert

}  // namespace mobile
