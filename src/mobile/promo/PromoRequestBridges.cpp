/*
 * Sends promo requests to the native side and matches the replies to them by request id. A send
 * method checks the request, builds its text, files the request as pending and then makes the
 * native call, in that order. A reply method splits the text, reads the id from the front and
 * finds the pending request; `Complete` then parses, raises `Completed` and removes it. The
 * replies for `PromoRequestD` differ: they raise events on the request and leave it pending. Each
 * request type has its own pending table, so ids need to be unique just within one type.
 */
#include "mobile/promo/PromoRequestBridges.h"

#include <fmt/format.h>

#include "base/Errors.h"
#include "base/Text.h"
#include "engine/application/Debug.h"
#include "engine/scene/Object.h"
#include "mobile/native/Separators.h"
#include "mobile/promo/PromoNativeCalls.h"
#include "mobile/records/RecordText.h"

namespace mobile {
namespace {

// Values are joined without escaping, so a separator inside one would shift every field after it:
// "a~b" would be read as two fields. All three separators are refused, whichever of them the
// message at hand uses.
void RefuseSeparators(std::string_view value, std::string_view operation) {
  RequireNoSeparator(value, operation, {kPromoFieldSeparator, kPromoListSeparator, kPromoPairSeparator});
}

// The returned reference belongs to the constant, so it must be used or copied while the request
// still holds that constant. The callers copy it into their text at once.
template <class Constant>
const std::string& ValueText(const base::Shared<Constant>& constant, std::string_view operation) {
  if (!constant) throw base::NullError(fmt::format("{}: the request has no value", operation));
  RefuseSeparators(constant->Value(), operation);
  return constant->Value();
}

// `CodeMessageResultList` takes an error object and has no place for a request id, while the other
// results take the id, code and message. The choice has to be made at compile time, because each
// branch compiles just for its own kind of result.
template <class Result>
Result Failure(int32_t requestId, int32_t code, std::string message) {
  if constexpr (std::same_as<Result, CodeMessageResultList>) {
    (void)requestId;
    return Result(base::MakeShared<CodeMessageResult>(code, std::move(message)));
  } else {
    return Result(requestId, code, std::move(message));
  }
}

// Expects id, code and message. "5~3~busy" gives an error with code 3 and the message "busy".
CodeMessageResultList ParseCodeReply(const std::vector<std::string>& parts, std::string_view operation) {
  const int32_t code = RecordText::Int(RecordText::Piece(parts, 1, operation), operation);
  // Read before the code is tested, so a success reply needs its message part too: "5~0" fails
  // although its code is 0.
  const std::string& message = RecordText::Piece(parts, 2, operation);
  if (code == 0) return CodeMessageResultList();
  return CodeMessageResultList(base::MakeShared<CodeMessageResult>(code, message));
}

// Reads the result, or makes the failure that says why it could not; then completes and drops the request. A
// callback that throws leaves the request waiting.
template <class Request, class Parse>
void Complete(PendingPromoRequests<Request>& pending, const base::Shared<Request> request, Parse parse) {
  using Result = typename Request::ResultType;
  // Filled by one of the two paths below, so `Result` needs no default constructor.
  std::optional<Result> result;
  try {
    result.emplace(parse());
  } catch (const base::Error& error) {
    // The request still completes when its reply cannot be parsed, and its listeners get the
    // error's text as the message. Exceptions that are not a `base::Error` pass through and leave
    // the request pending.
    result.emplace(Failure<Result>(request->RequestId, kPromoParseErrorCode, error.what()));
  }
  // Stands outside the `try` so that an error thrown by a listener is not taken for a parse error,
  // which would raise `Completed` a second time.
  request->Completed.Invoke(*result);
  // While the listeners run the id is still taken, so sending the same request again from inside
  // one of them is refused by `Add`. `request` is a share of its own and stays valid when the
  // table drops its share.
  pending.Remove(request->RequestId);
}

// A bad id throws to the caller instead of becoming a failure result, since without an id there is
// no request to complete.
int32_t ReplyId(const std::vector<std::string>& parts, std::string_view operation) {
  return RecordText::Int(parts.front(), operation);
}

}  // namespace

// Setting an id that is already there would replace the waiting request, and its reply would then
// go to the newer one. The senders call this before the native call, so a refused request is not
// sent.
template <class Request>
void PendingPromoRequests<Request>::Add(const base::Shared<Request>& request) {
  if (pending.Find(request->RequestId))
    throw base::ArgumentError(fmt::format("the promo request {} is waiting already", request->RequestId));
  pending.Set(request->RequestId, request);
}

// Returns a reference into the table, which `Remove` can end. The reply methods that go on to
// `Complete` therefore hold a copy of the shared pointer.
template <class Request>
const base::Shared<Request>& PendingPromoRequests<Request>::Get(int32_t id,
                                                                std::string_view operation) const {
  if (const base::Shared<Request>* request = pending.Find(id)) return *request;
  throw base::ArgumentError(fmt::format("{}: no promo request {} is waiting", operation, id));
}

void PromoRequestBridgeA::Describe(base::TypeBuilder<PromoRequestBridgeA>& type) {
  type.Base<util::SingletonBehaviour>()
      .Method("OnReplyA", &PromoRequestBridgeA::OnReplyA)
      .Method("OnReplyB", &PromoRequestBridgeA::OnReplyB);
}

// The pending tables live in this object, so it has to outlast scene changes for late replies to
// find their requests.
void PromoRequestBridgeA::Awake() { engine::DontDestroyOnLoad(GetGameObject()); }

// The text is built first, so a missing value or a separator in it throws before anything is
// filed. Id 7 with the value "gold" becomes "7~gold".
void PromoRequestBridgeA::Register(const base::Shared<PromoRequestA>& request, void (*send)(NativeText)) {
  constexpr std::string_view kWhere = "PromoRequestBridgeA.SendA";
  if (!request) throw base::NullError("PromoRequestBridgeA.SendA: there is no request");
  const std::string text =
      fmt::format("{}{}{}", request->RequestId, kPromoFieldSeparator, ValueText(request->Entry, kWhere));
  // Filed before the native call, so that a reply arriving during that call already finds its
  // request.
  pendingA.Add(request);
  send(text);
}

// `SendA` and `SendA2` differ in the native method alone. They share `pendingA` and `OnReplyA`, so
// one id cannot be waiting from both at once.
void PromoRequestBridgeA::SendA(const base::Shared<PromoRequestA>& request) {
  Register(request, [](NativeText text) { PromoNativeCallsA::CallA1(Pack::Text(std::move(text))); });
}

void PromoRequestBridgeA::SendA2(const base::Shared<PromoRequestA>& request) {
  Register(request, [](NativeText text) { PromoNativeCallsA::CallA2(Pack::Text(std::move(text))); });
}

// Sends seven fields, or eleven with a second entry. The sixth is "1" or "0" and tells whether the
// four extra fields follow the first entry.
void PromoRequestBridgeA::SendB(const base::Shared<PromoRequestB>& request) {
  constexpr std::string_view kWhere = "PromoRequestBridgeA.SendB";
  if (!request) throw base::NullError("PromoRequestBridgeA.SendB: there is no request");
  std::vector<std::string> fields = {
      std::to_string(request->RequestId),    std::to_string(request->StartTime),
      std::to_string(request->EndTime),      std::string(PromoEnumAName(request->TimeUnit)),
      std::to_string(request->ExtraNumber),  request->HasSecondEntry ? "1" : "0",
      ValueText(request->FirstEntry, kWhere)};
  // `SecondEntry` is looked at just under this flag, so it may be null when the flag is off. The
  // range's mode and first value go as numbers, its second value as a name.
  if (request->HasSecondEntry) {
    fields.push_back(ValueText(request->SecondEntry, kWhere));
    fields.push_back(std::to_string(request->RangeMode));
    fields.push_back(std::to_string(request->RangeFirst));
    fields.emplace_back(PromoEnumAName(request->RangeSecond));
  }
  pendingB.Add(request);
  PromoNativeCallsA::CallA3(Pack::Text(base::Join(kPromoFieldSeparator, fields)));
}

// The fixed texts carry no request id and nothing is filed as pending for them.
void PromoRequestBridgeA::SendFixed1() { PromoNativeCallsA::CallA4(Pack::Text(std::string(kFixedText1))); }
void PromoRequestBridgeA::SendFixed2() { PromoNativeCallsA::CallA5(Pack::Text(std::string(kFixedText2))); }
void PromoRequestBridgeA::SendFixed3() { PromoNativeCallsA::CallA6(Pack::Text(std::string(kFixedText3))); }

// An id that is not waiting throws here, so a second reply to a request already completed is an
// error.
void PromoRequestBridgeA::OnReplyA(std::string reply) {
  constexpr std::string_view kWhere = "PromoRequestBridgeA.OnReplyA";
  const std::vector<std::string> parts = base::Split(reply, kPromoFieldSeparator);
  const base::Shared<PromoRequestA> request = pendingA.Get(ReplyId(parts, kWhere), kWhere);
  // The lambda refers to locals of this method, which is sound because `Complete` runs it before
  // returning.
  Complete(pendingA, request, [&] { return request->ParseReply(parts); });
}

void PromoRequestBridgeA::OnReplyB(std::string reply) {
  constexpr std::string_view kWhere = "PromoRequestBridgeA.OnReplyB";
  const std::vector<std::string> parts = base::Split(reply, kPromoFieldSeparator);
  const base::Shared<PromoRequestB> request = pendingB.Get(ReplyId(parts, kWhere), kWhere);
  Complete(pendingB, request, [&] { return request->ParseReply(parts); });
}

void PromoRequestBridgeB::Describe(base::TypeBuilder<PromoRequestBridgeB>& type) {
  type.Base<util::SingletonBehaviour>()
      .Method("OnReplyH", &PromoRequestBridgeB::OnReplyH)
      .Method("OnReplyK", &PromoRequestBridgeB::OnReplyK)
      .Method("OnReplyJ", &PromoRequestBridgeB::OnReplyJ);
}

void PromoRequestBridgeB::Awake() { engine::DontDestroyOnLoad(GetGameObject()); }

void PromoRequestBridgeB::SendH(const base::Shared<PromoRequestH>& request) {
  if (!request) throw base::NullError("PromoRequestBridgeB.SendH: there is no request");
  const std::string text = fmt::format("{}{}{}", request->RequestId, kPromoFieldSeparator,
                                       ValueText(request->Value, "PromoRequestBridgeB.SendH"));
  pendingH.Add(request);
  PromoNativeCallsA::CallH(text);
}

// Same text form as `SendH`, but with a table of its own: an H and a K request may wait under the
// same id.
void PromoRequestBridgeB::SendK(const base::Shared<PromoRequestK>& request) {
  if (!request) throw base::NullError("PromoRequestBridgeB.SendK: there is no request");
  const std::string text = fmt::format("{}{}{}", request->RequestId, kPromoFieldSeparator,
                                       ValueText(request->Value, "PromoRequestBridgeB.SendK"));
  pendingK.Add(request);
  PromoNativeCallsA::CallK(text);
}

void PromoRequestBridgeB::SendJ(const base::Shared<PromoRequestJ>& request) {
  constexpr std::string_view kWhere = "PromoRequestBridgeB.SendJ";
  if (!request) throw base::NullError("PromoRequestBridgeB.SendJ: there is no request");
  // A value is optional for this request, so null is tested before `ValueText`, which would throw.
  // Without a value, id 7 is sent as "7~", keeping the separator and an empty second field.
  const std::string value = request->Value ? ValueText(request->Value, kWhere) : std::string();
  const std::string text = fmt::format("{}{}{}", request->RequestId, kPromoFieldSeparator, value);
  pendingJ.Add(request);
  PromoNativeCallsA::CallJ(text);
}

void PromoRequestBridgeB::OnReplyJ(std::string reply) {
  constexpr std::string_view kWhere = "PromoRequestBridgeB.OnReplyJ";
  // This reply is split at the list separator, although the request was sent with the field
  // separator. Any field separators stay inside the parts for `ParseReply`.
  const std::vector<std::string> parts = base::Split(reply, kPromoListSeparator);
  const base::Shared<PromoRequestJ> request = pendingJ.Get(ReplyId(parts, kWhere), kWhere);
  Complete(pendingJ, request, [&] { return request->ParseReply(parts); });
}

void PromoRequestBridgeB::OnReplyH(std::string reply) {
  constexpr std::string_view kWhere = "PromoRequestBridgeB.OnReplyH";
  const std::vector<std::string> parts = base::Split(reply, kPromoFieldSeparator);
  // `Get` returns a reference, but `Complete` takes the request by value, so the copy made here
  // outlives the removal from the table.
  Complete(pendingH, pendingH.Get(ReplyId(parts, kWhere), kWhere),
           [&] { return ParseCodeReply(parts, kWhere); });
}

void PromoRequestBridgeB::OnReplyK(std::string reply) {
  constexpr std::string_view kWhere = "PromoRequestBridgeB.OnReplyK";
  const std::vector<std::string> parts = base::Split(reply, kPromoFieldSeparator);
  Complete(pendingK, pendingK.Get(ReplyId(parts, kWhere), kWhere),
           [&] { return ParseCodeReply(parts, kWhere); });
}

void PromoRequestBridgeC::Describe(base::TypeBuilder<PromoRequestBridgeC>& type) {
  type.Base<util::SingletonBehaviour>()
      .Method("OnReplyE", &PromoRequestBridgeC::OnReplyE)
      .Method("OnReplyD1", &PromoRequestBridgeC::OnReplyD1)
      .Method("OnReplyD2", &PromoRequestBridgeC::OnReplyD2)
      .Method("OnReplyD3", &PromoRequestBridgeC::OnReplyD3);
}

void PromoRequestBridgeC::Awake() { engine::DontDestroyOnLoad(GetGameObject()); }

void PromoRequestBridgeC::SendE(const base::Shared<PromoRequestE>& request) {
  constexpr std::string_view kWhere = "PromoRequestBridgeC.SendE";
  if (!request) throw base::NullError("PromoRequestBridgeC.SendE: there is no request");
  // With no entries or no kinds the call ends in a warning. Nothing is filed or sent, so
  // `Completed` is not raised and the caller should not wait for it.
  if (request->Entries.empty() || request->Kinds.empty()) {
    engine::Debug::LogWarning(kEmptyEntryQueryWarning);
    return;
  }
  std::string text = std::to_string(request->RequestId);
  for (size_t i = 0; i < request->Entries.size(); ++i) {
    // The list separator opens a section and the field separator divides it. Id 4 with entries a
    // and b and kinds 1 and 2 becomes 4, a list separator, "a~b", a list separator, "1~2".
    text += i == 0 ? kPromoListSeparator : kPromoFieldSeparator;
    text += ValueText(request->Entries[i], kWhere);
  }
  for (size_t i = 0; i < request->Kinds.size(); ++i) {
    text += i == 0 ? kPromoListSeparator : kPromoFieldSeparator;
    text += std::to_string(request->Kinds[i]);
  }
  // Reached after every entry has been checked, so one bad entry leaves nothing pending.
  pendingE.Add(request);
  PromoNativeCallsA::CallE(text);
}

void PromoRequestBridgeC::SendD(const base::Shared<PromoRequestD>& request) {
  constexpr std::string_view kWhere = "PromoRequestBridgeC.SendD";
  if (!request) throw base::NullError("PromoRequestBridgeC.SendD: there is no request");
  // Index 0 in the format is the separator, repeated between the four values: id, item, long
  // number and enum name.
  const std::string text =
      fmt::format("{1}{0}{2}{0}{3}{0}{4}", kPromoListSeparator, request->RequestId,
                  ValueText(request->Item, kWhere), request->PairLong, PromoEnumAName(request->PairInt));
  pendingD.Add(request);
  PromoNativeCallsA::CallD(text);
}

// The three D replies do not remove the request, so later replies under the same id still reach
// it, and the id stays taken for `SendD`.
void PromoRequestBridgeC::OnReplyD1(std::string reply) {
  const std::vector<std::string> parts = base::Split(reply, kPromoListSeparator);
  const int32_t id = ReplyId(parts, "PromoRequestBridgeC.OnReplyD1");
  // An id that is not waiting is passed over without an error. `Complete` is not used, so an error
  // thrown by `RaiseData` goes to the caller and is not made into a failure result.
  if (pendingD.Contains(id)) pendingD.Get(id, "PromoRequestBridgeC.OnReplyD1")->RaiseData(parts);
}

void PromoRequestBridgeC::OnReplyD2(std::string reply) {
  // The whole reply is the id, so there is nothing to split.
  const int32_t id = RecordText::Int(reply, "PromoRequestBridgeC.OnReplyD2");
  if (pendingD.Contains(id)) pendingD.Get(id, "PromoRequestBridgeC.OnReplyD2")->RaiseFirst();
}

void PromoRequestBridgeC::OnReplyD3(std::string reply) {
  const int32_t id = RecordText::Int(reply, "PromoRequestBridgeC.OnReplyD3");
  if (pendingD.Contains(id)) pendingD.Get(id, "PromoRequestBridgeC.OnReplyD3")->RaiseSecond();
}

void PromoRequestBridgeC::OnReplyE(std::string reply) {
  constexpr std::string_view kWhere = "PromoRequestBridgeC.OnReplyE";
  const std::vector<std::string> parts = base::Split(reply, kPromoListSeparator);
  const int32_t id = ReplyId(parts, kWhere);
  // Tested first because `Get` would throw: a reply to an E request that has already completed is
  // ignored, unlike in `OnReplyA`.
  if (!pendingE.Contains(id)) return;
  const base::Shared<PromoRequestE> request = pendingE.Get(id, kWhere);
  Complete(pendingE, request, [&] { return request->ParseReply(parts); });
}

void PromoRequestBridgeD::Describe(base::TypeBuilder<PromoRequestBridgeD>& type) {
  type.Base<util::SingletonBehaviour>()
      .Method("OnReplyF", &PromoRequestBridgeD::OnReplyF)
      .Method("OnReplyC", &PromoRequestBridgeD::OnReplyC)
      .Method("OnReplyG", &PromoRequestBridgeD::OnReplyG);
}

void PromoRequestBridgeD::Awake() { engine::DontDestroyOnLoad(GetGameObject()); }

void PromoRequestBridgeD::SendF(const base::Shared<PromoRequestF>& request) {
  constexpr std::string_view kWhere = "PromoRequestBridgeD.SendF";
  if (!request) throw base::NullError("PromoRequestBridgeD.SendF: there is no request");
  // These are plain strings that do not pass through `ValueText`, so they need their own separator
  // check before they are joined.
  for (const std::string* text : {&request->Text1, &request->Text2, &request->Text3})
    RefuseSeparators(*text, kWhere);
  const std::string_view s = kPromoFieldSeparator;
  // Seven fields in a fixed order: id, three texts, long number, enum name and the constant's
  // value.
  const std::string text =
      fmt::format("{1}{0}{2}{0}{3}{0}{4}{0}{5}{0}{6}{0}{7}", s, request->RequestId, request->Text1,
                  request->Text2, request->Text3, request->PairLong, PromoEnumAName(request->PairInt),
                  ValueText(request->Constant, kWhere));
  pendingF.Add(request);
  PromoNativeCallsA::CallF(text);
}

void PromoRequestBridgeD::SendC(const base::Shared<PromoRequestC>& request) {
  constexpr std::string_view kWhere = "PromoRequestBridgeD.SendC";
  if (!request) throw base::NullError("PromoRequestBridgeD.SendC: there is no request");
  // `Text` is checked here, while the item is checked by `ValueText` as the six fields are
  // formatted; both happen before the request is filed.
  RefuseSeparators(request->Text, kWhere);
  const std::string text =
      fmt::format("{1}{0}{2}{0}{3}{0}{4}{0}{5}{0}{6}", kPromoFieldSeparator, request->RequestId,
                  request->Text, request->SpanFirst, request->SpanSecond, PromoEnumAName(request->SpanKind),
                  ValueText(request->Item, kWhere));
  pendingC.Add(request);
  PromoNativeCallsA::CallC(text);
}

void PromoRequestBridgeD::SendG(const base::Shared<PromoRequestG>& request) {
  constexpr std::string_view kWhere = "PromoRequestBridgeD.SendG";
  if (!request) throw base::NullError("PromoRequestBridgeD.SendG: there is no request");
  RefuseSeparators(request->Text, kWhere);
  const std::string text = fmt::format("{}{}{}", request->RequestId, kPromoFieldSeparator, request->Text);
  pendingG.Add(request);
  PromoNativeCallsA::CallG(text);
}

void PromoRequestBridgeD::OnReplyC(std::string reply) {
  constexpr std::string_view kWhere = "PromoRequestBridgeD.OnReplyC";
  const std::vector<std::string> parts = base::Split(reply, kPromoFieldSeparator);
  const base::Shared<PromoRequestC> request = pendingC.Get(ReplyId(parts, kWhere), kWhere);
  // The request parses its own reply, and an error in that becomes a failure result carrying the
  // request's id.
  Complete(pendingC, request, [&] { return request->ParseReply(parts); });
}

void PromoRequestBridgeD::OnReplyG(std::string reply) {
  constexpr std::string_view kWhere = "PromoRequestBridgeD.OnReplyG";
  const std::vector<std::string> parts = base::Split(reply, kPromoFieldSeparator);
  const base::Shared<PromoRequestG> request = pendingG.Get(ReplyId(parts, kWhere), kWhere);
  Complete(pendingG, request, [&] { return request->ParseReply(parts); });
}

// F is answered with a code and a message, so it shares `ParseCodeReply` with H and K and does not
// parse through the request.
void PromoRequestBridgeD::OnReplyF(std::string reply) {
  constexpr std::string_view kWhere = "PromoRequestBridgeD.OnReplyF";
  const std::vector<std::string> parts = base::Split(reply, kPromoFieldSeparator);
  Complete(pendingF, pendingF.Get(ReplyId(parts, kWhere), kWhere),
           [&] { return ParseCodeReply(parts, kWhere); });
}

}  // namespace mobile
