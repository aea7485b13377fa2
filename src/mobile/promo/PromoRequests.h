#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "base/Shared.h"
#include "mobile/promo/PromoConstants.h"
#include "mobile/promo/PromoRecords.h"
#include "mobile/records/CodeMessageResult.h"

// The typed requests of the promo service. Each takes its id from the persistent request counter when it is
// made, so a request that is never sent still uses one up, and completes once through `Completed`. Builders
// make them: each setter returns the builder, and `Build` hands out the same request every time.
namespace mobile {

/// The time units of promo requests, sent by name.
enum class PromoEnumA : int32_t {
  Millisecond = 0,
  Second = 1,
  Minute = 2,
  Hour = 3,
  Day = 4,
  Week = 5,
  Month = 6
};
std::string_view PromoEnumAName(PromoEnumA unit);
/// The entry kinds of promo requests, sent as decimal numbers.
using PromoEnumB = int32_t;

/// The code reply of a request that fails to parse: the reason is its message.
inline constexpr int32_t kPromoParseErrorCode = -900;

template <class Result>
class PromoRequest : public base::SharedObject {
 public:
  using ResultType = Result;

  /// Raised once, when the reply has been read, or has failed to be.
  base::Event<const Result&> Completed;
  const int32_t RequestId;

 protected:
  PromoRequest();
};

/// A series of points, on success.
class PromoResultA : public CodeMessageResultList {
 public:
  explicit PromoResultA(int32_t requestId) : RequestId(requestId) {}
  PromoResultA(int32_t requestId, int32_t code, std::string message)
      : CodeMessageResultList(base::MakeShared<CodeMessageResult>(code, std::move(message))),
        RequestId(requestId) {}

  int32_t RequestId;
  /// Null on failure.
  base::Shared<PromoSeries> Entries;
};

/// The sources that an entry query found, on success.
class PromoResultE : public CodeMessageResultList {
 public:
  explicit PromoResultE(int32_t requestId) : RequestId(requestId) {}
  PromoResultE(int32_t requestId, int32_t code, std::string message)
      : CodeMessageResultList(base::MakeShared<CodeMessageResult>(code, std::move(message))),
        RequestId(requestId) {}

  int32_t RequestId;
  std::vector<base::Shared<PromoSource>> Entries;
};

class PromoRequestA : public PromoRequest<PromoResultA> {
 public:
  base::Shared<PromoRecordTable> Entry;

  /// The reply split at the promo field separator: id, code, message, a part passed over, then points of
  /// kind, start, end and one named value, split at the promo list separator. Throws `RangeError` or
  /// `FormatError` for a reply that does not read.
  PromoResultA ParseReply(const std::vector<std::string>& parts) const;
};

class PromoRequestE : public PromoRequest<PromoResultE> {
 public:
  std::vector<base::Shared<PromoRecordTable>> Entries;
  std::vector<PromoEnumB> Kinds;

  /// The reply split at the promo list separator: id, code, message, then one source a part, its seven
  /// pieces split at the promo field separator. Throws as `PromoRequestA::ParseReply` does.
  PromoResultE ParseReply(const std::vector<std::string>& parts) const;
};

class PromoRequestF : public PromoRequest<CodeMessageResultList> {
 public:
  std::string Text1;
  std::string Text2;
  std::string Text3;
  int64_t PairLong = 0;
  PromoEnumA PairInt = PromoEnumA::Millisecond;
  base::Shared<PromoConstants> Constant = PromoConstants::At(104);
};

/// The requests that carry one value and complete with a code.
class PromoRequestH : public PromoRequest<CodeMessageResultList> {
 public:
  base::Shared<PromoConstants> Value;
};

class PromoRequestK : public PromoRequest<CodeMessageResultList> {
 public:
  base::Shared<PromoConstants> Value;
};

template <class Request>
class PromoRequestBuilder {
 public:
  PromoRequestBuilder() : request(base::MakeShared<Request>()) {}
  const base::Shared<Request>& Build() const { return request; }

 protected:
  base::Shared<Request> request;
};

class PromoRequestABuilder : public PromoRequestBuilder<PromoRequestA> {
 public:
  PromoRequestABuilder& SetEntry(base::Shared<PromoRecordTable> entry);
};

class PromoRequestEBuilder : public PromoRequestBuilder<PromoRequestE> {
 public:
  /// Unless an equal constant is in the list already.
  PromoRequestEBuilder& AddEntry(base::Shared<PromoRecordTable> entry);
  /// Unless the kind is in the list already.
  PromoRequestEBuilder& AddKind(PromoEnumB kind);
};

class PromoRequestFBuilder : public PromoRequestBuilder<PromoRequestF> {
 public:
  PromoRequestFBuilder& SetText1(std::string text);
  PromoRequestFBuilder& SetText2(std::string text);
  PromoRequestFBuilder& SetText3(std::string text);
  PromoRequestFBuilder& SetPair(int64_t pairLong, PromoEnumA pairInt);
  PromoRequestFBuilder& SetConstant(base::Shared<PromoConstants> constant);
};

class PromoRequestHBuilder : public PromoRequestBuilder<PromoRequestH> {
 public:
  PromoRequestHBuilder& SetValue(base::Shared<PromoConstants> value);
};

class PromoRequestKBuilder : public PromoRequestBuilder<PromoRequestK> {
 public:
  PromoRequestKBuilder& SetValue(base::Shared<PromoConstants> value);
};

}  // namespace mobile
