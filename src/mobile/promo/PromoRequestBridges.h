#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Describe.h"
#include "base/OrderedMap.h"
#include "mobile/native/NativeArgument.h"
#include "mobile/promo/PromoRequests.h"
#include "util/Singletons.h"

// The bridges carry promo requests to the native plug-in as one text each, keep them by id until the reply
// comes, and complete them from it. Replies arrive as messages on the bridge's object. A request whose reply
// does not read completes once with `kPromoParseErrorCode` and the reason, and is dropped; a reply whose id
// cannot be read, or that names no pending request, throws and changes nothing. A value that holds one of the
// promo separators is refused before anything is kept or sent.
namespace mobile {

/// The requests of one kind that wait for their replies, by id.
template <class Request>
class PendingPromoRequests {
 public:
  /// Throws `ArgumentError` when a request of that id waits already.
  void Add(const base::Shared<Request>& request);
  /// Throws `ArgumentError` naming the operation when none of that id waits.
  const base::Shared<Request>& Get(int32_t id, std::string_view operation) const;
  void Remove(int32_t id) { pending.Remove(id); }
  bool Contains(int32_t id) const { return pending.Find(id) != nullptr; }
  size_t Count() const { return pending.size(); }

 private:
  base::OrderedMap<int32_t, base::Shared<Request>> pending;
};

/// The series and group queries, and three fixed requests.
class PromoRequestBridgeA : public util::PluginMonoSingleton<PromoRequestBridgeA> {
 public:
  static constexpr std::string_view kFixedText1 = "refresh";
  static constexpr std::string_view kFixedText2 = "flush";
  static constexpr std::string_view kFixedText3 = "reset";

  static void Describe(base::TypeBuilder<PromoRequestBridgeA>& type);
  void Awake() override;

  /// id, field separator, the entry's text. Throws `NullError` for no entry.
  void SendA(const base::Shared<PromoRequestA>& request);
  /// The same text to another native method.
  void SendA2(const base::Shared<PromoRequestA>& request);
  /// id, start, end, the time unit's name, the extra number, 1 or 0 for a second entry, then the first entry,
  /// and with a second entry that entry, the range mode, the range's first value and its unit's name, all
  /// joined by the field separator. Throws `NullError` for a missing entry.
  void SendB(const base::Shared<PromoRequestB>& request);
  void SendFixed1();
  void SendFixed2();
  void SendFixed3();
  /// Both split at the field separator; a group query's reply is read as its flag says when the reply comes.
  void OnReplyA(std::string reply);
  void OnReplyB(std::string reply);

  const PendingPromoRequests<PromoRequestA>& PendingA() const { return pendingA; }
  const PendingPromoRequests<PromoRequestB>& PendingB() const { return pendingB; }

 private:
  void Register(const base::Shared<PromoRequestA>& request, void (*send)(NativeText));

  PendingPromoRequests<PromoRequestA> pendingA;
  PendingPromoRequests<PromoRequestB> pendingB;
};

/// The value and code requests.
class PromoRequestBridgeB : public util::PluginMonoSingleton<PromoRequestBridgeB> {
 public:
  static void Describe(base::TypeBuilder<PromoRequestBridgeB>& type);
  void Awake() override;

  /// id, field separator, the value's text. Throws `NullError` for no value.
  void SendH(const base::Shared<PromoRequestH>& request);
  void SendK(const base::Shared<PromoRequestK>& request);
  /// The same; no value sends an empty text.
  void SendJ(const base::Shared<PromoRequestJ>& request);
  /// id, field separator, code, field separator, message.
  void OnReplyH(std::string reply);
  void OnReplyK(std::string reply);
  /// Split at the list separator.
  void OnReplyJ(std::string reply);

  const PendingPromoRequests<PromoRequestH>& PendingH() const { return pendingH; }
  const PendingPromoRequests<PromoRequestK>& PendingK() const { return pendingK; }
  const PendingPromoRequests<PromoRequestJ>& PendingJ() const { return pendingJ; }

 private:
  PendingPromoRequests<PromoRequestH> pendingH;
  PendingPromoRequests<PromoRequestK> pendingK;
  PendingPromoRequests<PromoRequestJ> pendingJ;
};

/// The entry queries.
class PromoRequestBridgeC : public util::PluginMonoSingleton<PromoRequestBridgeC> {
 public:
  static void Describe(base::TypeBuilder<PromoRequestBridgeC>& type);
  void Awake() override;

  /// id, list separator, the entries joined by the field separator, list separator, the kinds joined by the
  /// field separator. A request without entries or kinds is not sent: a warning says so.
  void SendE(const base::Shared<PromoRequestE>& request);
  /// id, then the item's text, PairLong and the name of PairInt, each after the list separator. The listener
  /// stays registered for as long as the bridge lives.
  void SendD(const base::Shared<PromoRequestD>& request);
  /// Split at the list separator; a reply for no pending id is passed over.
  void OnReplyE(std::string reply);
  /// A data notice, split at the list separator.
  void OnReplyD1(std::string reply);
  /// The whole text is the listener's id.
  void OnReplyD2(std::string reply);
  void OnReplyD3(std::string reply);

  const PendingPromoRequests<PromoRequestE>& PendingE() const { return pendingE; }
  const PendingPromoRequests<PromoRequestD>& PendingD() const { return pendingD; }

 private:
  PendingPromoRequests<PromoRequestE> pendingE;
  PendingPromoRequests<PromoRequestD> pendingD;
};

/// The categorised commands.
class PromoRequestBridgeD : public util::PluginMonoSingleton<PromoRequestBridgeD> {
 public:
  static void Describe(base::TypeBuilder<PromoRequestBridgeD>& type);
  void Awake() override;

  /// id, then Text1, Text2, Text3, PairLong, the name of PairInt and the constant's text, each after the
  /// field separator. Throws `NullError` for no constant.
  void SendF(const base::Shared<PromoRequestF>& request);
  /// id, then Text, SpanFirst, SpanSecond, the name of SpanKind and the item's text, each after the field
  /// separator. Throws `NullError` for no item.
  void SendC(const base::Shared<PromoRequestC>& request);
  /// id, field separator, Text.
  void SendG(const base::Shared<PromoRequestG>& request);
  /// All three split at the field separator.
  void OnReplyF(std::string reply);
  void OnReplyC(std::string reply);
  void OnReplyG(std::string reply);

  const PendingPromoRequests<PromoRequestF>& PendingF() const { return pendingF; }
  const PendingPromoRequests<PromoRequestC>& PendingC() const { return pendingC; }
  const PendingPromoRequests<PromoRequestG>& PendingG() const { return pendingG; }

 private:
  PendingPromoRequests<PromoRequestF> pendingF;
  PendingPromoRequests<PromoRequestC> pendingC;
  PendingPromoRequests<PromoRequestG> pendingG;
};

/// The text of the warning for an entry query without entries or kinds.
inline constexpr std::string_view kEmptyEntryQueryWarning =
    "An entry query needs entries and kinds; it was not sent";

}  // namespace mobile
