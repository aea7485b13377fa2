#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "base/OrderedMap.h"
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

  /// Completes the request with a result that its bridge made.
  void Raise(const Result& result) { Completed.Invoke(result); }

 protected:
  PromoRequest();
};

/// A result that names its request: a success, or a failure with its code and message.
class PromoQueryResult : public CodeMessageResultList {
 public:
  explicit PromoQueryResult(int32_t requestId) : RequestId(requestId) {}
  PromoQueryResult(int32_t requestId, int32_t code, std::string message)
      : CodeMessageResultList(base::MakeShared<CodeMessageResult>(code, std::move(message))),
        RequestId(requestId) {}

  int32_t RequestId;
};

/// A series of points, on success.
class PromoResultA : public PromoQueryResult {
 public:
  using PromoQueryResult::PromoQueryResult;

  /// Null on failure.
  base::Shared<PromoSeries> Entries;
};

/// The sources that an entry query found, on success.
class PromoResultE : public PromoQueryResult {
 public:
  using PromoQueryResult::PromoQueryResult;

  std::vector<base::Shared<PromoSource>> Entries;
};

/// Buckets of groups when the query was grouped, else groups, on success.
class PromoResultB : public PromoQueryResult {
 public:
  using PromoQueryResult::PromoQueryResult;
  PromoResultB(int32_t requestId, bool grouped) : PromoQueryResult(requestId), Grouped(grouped) {}

  std::vector<base::Shared<PromoBucket>> Buckets;
  std::vector<base::Shared<PromoSeries>> Groups;
  bool Grouped = false;
};

/// One record of a span reply.
struct PromoSpanRecord : base::SharedObject {
  std::string TextA;
  int64_t Start = 0;
  int64_t End = 0;
  std::string TextB;
  std::string TextC;
  std::string TextD;
  base::Shared<PromoConstants> Constant = PromoConstants::At(104);
  std::vector<base::Shared<PromoSeries>> Groups;
};

/// The records of a span query (`PromoRequestC`) or a span list (`PromoRequestG`), on success.
class PromoSpanResult : public PromoQueryResult {
 public:
  using PromoQueryResult::PromoQueryResult;

  std::vector<base::Shared<PromoSpanRecord>> Records;
};
using PromoResultC = PromoSpanResult;
using PromoResultG = PromoSpanResult;

/// The kinds that a kind query found, on success.
class PromoResultJ : public PromoQueryResult {
 public:
  using PromoQueryResult::PromoQueryResult;

  std::vector<base::Shared<PromoRecordTable>> Kinds;
};

class PromoRequestA : public PromoRequest<PromoResultA> {
 public:
  base::Shared<PromoRecordTable> Entry;

  /// The reply split at the promo field separator: id, code, message, a part passed over, then points of
  /// kind, start, end and one named value, split at the promo list separator. Throws `RangeError` or
  /// `FormatError` for a reply that does not read.
  PromoResultA ParseReply(const std::vector<std::string>& parts) const;
  /// Completes the request from its reply; throws as `ParseReply` does, and then completes nothing.
  void HandleReply(const std::vector<std::string>& parts) { Raise(ParseReply(parts)); }
};

/// A query of points over a time range, grouped into buckets when it has a second entry. Its reply is split
/// at the promo field separator: id, code, message, then one bucket or group a part.
class PromoRequestB : public PromoRequest<PromoResultB> {
 public:
  int64_t StartTime = 0;
  int64_t EndTime = 1;
  PromoEnumA TimeUnit = PromoEnumA::Hour;
  base::Shared<PromoRecordTable> FirstEntry;
  base::Shared<PromoRecordTable> SecondEntry;
  int32_t ExtraNumber = 0;
  bool HasSecondEntry = false;
  int32_t RangeFirst = 0;
  PromoEnumA RangeSecond = PromoEnumA::Hour;
  int32_t RangeMode = 1;

  /// Throws `RangeError` or `FormatError` for a reply that does not read. A grouped request's reply is read
  /// as buckets, any other as groups.
  PromoResultB ParseReply(const std::vector<std::string>& parts) const;
  /// Each part from the fourth on is a bucket: a kind, two times and its series.
  void ParseBucketReply(const std::vector<std::string>& parts, PromoResultB& result) const;
  /// Each part from the fourth on is a series.
  void ParseGroupReply(const std::vector<std::string>& parts, PromoResultB& result) const;
};

/// A query of records over a span; its id comes last among its fields.
class PromoRequestC : public PromoRequest<PromoResultC> {
 public:
  int64_t SpanFirst = 0;
  int64_t SpanSecond = 0;
  PromoEnumA SpanKind = PromoEnumA::Hour;
  std::string Text;
  base::Shared<PromoConstants> Item;

  /// id, code, message, then one record a part, with its groups.
  PromoResultC ParseReply(const std::vector<std::string>& parts) const;
};

/// A list of span records; on success the records start right after the code.
class PromoRequestG : public PromoRequest<PromoResultG> {
 public:
  std::string Text;

  PromoResultG ParseReply(const std::vector<std::string>& parts) const;
};

/// A query of kinds; the value may be none.
class PromoRequestJ : public PromoRequest<PromoResultJ> {
 public:
  base::Shared<PromoConstants> Value;

  /// Split at the promo list separator: id, code, message, then one kind name a part; empty parts are
  /// passed over.
  PromoResultJ ParseReply(const std::vector<std::string>& parts) const;
};

/// A listener that stays registered and hears three kinds of notice about its kind of data.
class PromoRequestD : public base::SharedObject {
 public:
  PromoRequestD();

  base::Event<int32_t> First;
  base::Event<int32_t> Second;
  base::Event<int32_t, const PromoPoint&> Third;
  const int32_t RequestId;
  base::Shared<PromoRecordTable> Item;
  int64_t PairLong = 0;
  PromoEnumA PairInt = PromoEnumA::Millisecond;

  void RaiseFirst() { First.Invoke(RequestId); }
  void RaiseSecond() { Second.Invoke(RequestId); }
  /// A data notice split at the promo list separator: id, start, end, then values as name, field separator,
  /// value. Throws `RangeError` or `FormatError` for one that does not read, and raises nothing then.
  void RaiseData(const std::vector<std::string>& parts);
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

/// A request for kinds and names over a time span, finished without a result.
class PromoTimeRequest : public base::SharedObject {
 public:
  PromoTimeRequest();

  base::Event<> Completed;
  void RaiseCompleted() { Completed.Invoke(); }

  const int32_t RequestId;
  int64_t StartTime = 0;
  int64_t EndTime = 1;
  /// The unit's code.
  int32_t TimeUnit = 0;
  std::vector<base::Shared<PromoRecordTable>> Kinds;
  std::vector<std::string> Names;
};

/// Three option texts.
struct PromoTextTriple {
  std::string Text1;
  std::string Text2;
  std::string Text3;

  /// The three texts under their keys, in order.
  base::OrderedMap<std::string, std::string> ToTable() const;
};

template <class Request>
class PromoRequestBuilder {
 public:
  PromoRequestBuilder() : request(base::MakeShared<Request>()) {}
  const base::Shared<Request>& Build() const { return request; }

 protected:
  base::Shared<Request> request;
};

class PromoTimeRequestBuilder : public PromoRequestBuilder<PromoTimeRequest> {
 public:
  PromoTimeRequestBuilder& SetTimeRange(int64_t start, int64_t end, int32_t unit);
  /// Unless an equal kind is in the list already.
  PromoTimeRequestBuilder& AddKind(base::Shared<PromoRecordTable> kind);
  /// Unless the name is in the list already.
  PromoTimeRequestBuilder& AddName(std::string name);
  PromoTimeRequestBuilder& ClearNames();
};

class PromoRequestABuilder : public PromoRequestBuilder<PromoRequestA> {
 public:
  PromoRequestABuilder& SetEntry(base::Shared<PromoRecordTable> entry);
};

class PromoRequestBBuilder : public PromoRequestBuilder<PromoRequestB> {
 public:
  PromoRequestBBuilder& SetTimeRange(int64_t start, int64_t end, PromoEnumA unit);
  /// Groups the query by the second entry.
  PromoRequestBBuilder& SetEntries(base::Shared<PromoRecordTable> first,
                                   base::Shared<PromoRecordTable> second);
  /// Ungroups it; an earlier second entry stays.
  PromoRequestBBuilder& SetEntry(base::Shared<PromoRecordTable> first);
  PromoRequestBBuilder& SetRangeMode1(int32_t first, PromoEnumA second) { return SetRange(first, second, 1); }
  PromoRequestBBuilder& SetRangeMode2(int32_t first, PromoEnumA second) { return SetRange(first, second, 2); }
  PromoRequestBBuilder& SetRangeMode3(int32_t first, PromoEnumA second) { return SetRange(first, second, 3); }
  PromoRequestBBuilder& SetRangeMode4(int32_t first, PromoEnumA second) { return SetRange(first, second, 4); }
  PromoRequestBBuilder& SetExtraNumber(int32_t number);

 private:
  PromoRequestBBuilder& SetRange(int32_t first, PromoEnumA second, int32_t mode);
};

class PromoRequestCBuilder : public PromoRequestBuilder<PromoRequestC> {
 public:
  PromoRequestCBuilder& SetSpan(int64_t first, int64_t second, PromoEnumA kind);
  PromoRequestCBuilder& SetText(std::string text);
  PromoRequestCBuilder& SetItem(base::Shared<PromoConstants> item);
};

class PromoRequestGBuilder : public PromoRequestBuilder<PromoRequestG> {
 public:
  PromoRequestGBuilder& SetText(std::string text);
};

class PromoRequestJBuilder : public PromoRequestBuilder<PromoRequestJ> {
 public:
  PromoRequestJBuilder& SetValue(base::Shared<PromoConstants> value);
};

class PromoRequestDBuilder : public PromoRequestBuilder<PromoRequestD> {
 public:
  PromoRequestDBuilder& SetItem(base::Shared<PromoRecordTable> item);
  PromoRequestDBuilder& SetPair(int64_t pairLong, PromoEnumA pairInt);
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
