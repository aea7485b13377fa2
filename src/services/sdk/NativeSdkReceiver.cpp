#include "services/sdk/NativeSdkReceiver.h"

#include "base/Describe.h"
#include "base/Errors.h"
#include "base/Text.h"
#include "engine/assets/JsonUtility.h"
#include "engine/scene/WorldState.h"

namespace game {
namespace {

struct ReceiverEvents {
  Event<bool> e0;
  Event<SdkStatus> e1;
  Event<NativeSdkItem, std::string, int, int> e2;
  Event<SdkStatus> e3;
  Event<NativeSdkItem, std::string, int, int> e4;
  Event<SdkStatus> e5;
  Event<NativeSdkEntry, int, int> e6;
  Event<SdkStatus> e7;
  Event<NativeSdkItem> e8;
  Event<SdkStatus> e9;
  Event<NativeSdkItem> e10;
  Event<SdkStatus> e11;
  Event<NativeSdkItem, std::string> e12;
  Event<SdkStatus> e13;
  Event<std::string> e14;
  Event<SdkStatus> e15;
  Event<SdkStatus> e16;
};

ReceiverEvents& Events() { return WorldState<ReceiverEvents>(); }

}  // namespace

void SdkStatus::Describe(TypeBuilder<SdkStatus>& type) {
  type.Field("code", &SdkStatus::Code).Field("message", &SdkStatus::Message);
}

void NativeSdkItem::Describe(TypeBuilder<NativeSdkItem>& type) {
  type.Field("textA", &NativeSdkItem::textA)
      .Field("textB", &NativeSdkItem::textB)
      .Field("textC", &NativeSdkItem::textC)
      .Field("number", &NativeSdkItem::number)
      .Field("textD", &NativeSdkItem::textD)
      .Field("textE", &NativeSdkItem::textE)
      .Field("textF", &NativeSdkItem::textF)
      .Field("valueA", &NativeSdkItem::valueA)
      .Field("valueB", &NativeSdkItem::valueB)
      .Field("valueC", &NativeSdkItem::valueC);
}

void NativeSdkEntry::Describe(TypeBuilder<NativeSdkEntry>& type) {
  type.Field("textA", &NativeSdkEntry::textA)
      .Field("textB", &NativeSdkEntry::textB)
      .Field("textC", &NativeSdkEntry::textC)
      .Field("textD", &NativeSdkEntry::textD)
      .Field("textE", &NativeSdkEntry::textE)
      .Field("textF", &NativeSdkEntry::textF);
}

void SdkResultA::Describe(TypeBuilder<SdkResultA>& type) {
  type.Field("status", &SdkResultA::Status)
      .Field("item", &SdkResultA::item)
      .Field("text", &SdkResultA::text)
      .Field("a1", &SdkResultA::A1)
      .Field("a2", &SdkResultA::A2);
}

void SdkResultB::Describe(TypeBuilder<SdkResultB>& type) {
  type.Field("status", &SdkResultB::Status)
      .Field("entry", &SdkResultB::entry)
      .Field("b1", &SdkResultB::B1)
      .Field("b2", &SdkResultB::B2);
}

void SdkResultC::Describe(TypeBuilder<SdkResultC>& type) {
  type.Field("status", &SdkResultC::Status)
      .Field("item", &SdkResultC::item)
      .Field("extra", &SdkResultC::extra)
      .Field("text", &SdkResultC::text);
}

void SdkResultD::Describe(TypeBuilder<SdkResultD>& type) { type.Field("status", &SdkResultD::Status); }

void NativeSdkReceiver::Describe(TypeBuilder<NativeSdkReceiver>& type) {
  type.Base<GameBehaviour>()
      .Method("OnItemResultA", &NativeSdkReceiver::OnItemResultA)
      .Method("OnItemResultB", &NativeSdkReceiver::OnItemResultB)
      .Method("OnStatusResultA", &NativeSdkReceiver::OnStatusResultA)
      .Method("OnEntryResult", &NativeSdkReceiver::OnEntryResult)
      .Method("OnInitResult", &NativeSdkReceiver::OnInitResult)
      .Method("OnItemListResultA", &NativeSdkReceiver::OnItemListResultA)
      .Method("OnItemListResultB", &NativeSdkReceiver::OnItemListResultB)
      .Method("OnItemTextResult", &NativeSdkReceiver::OnItemTextResult)
      .Method("OnTextResult", &NativeSdkReceiver::OnTextResult)
      .Method("OnStatusResultB", &NativeSdkReceiver::OnStatusResultB);
}

// An empty text is no result either, although the JSON utility would leave the record as it was.
template <class Result>
Result NativeSdkReceiver::Read(const std::string& json) {
  if (IsBlank(json)) throw FormatError("The native SDK sent an empty result");
  return JsonUtility::FromJson<Result>(json);
}

template <class Result>
std::optional<Result> NativeSdkReceiver::ReadOrFail(const std::string& json,
                                                    const Event<SdkStatus>& failure) {
  std::optional<Result> result;
  std::string reason;
  try {
    result = Read<Result>(json);
  } catch (const std::exception& error) {
    reason = error.what();
  }
  if (!result) failure(SdkStatus{kUnreadableResult, reason});
  return result;
}

void NativeSdkReceiver::OnItemResultA(std::string json) {
  if (const auto result = ReadOrFail<SdkResultA>(json, E11())) {
    if (result->Status.Code == 0) {
      E10()(result->item);
    } else {
      E11()(result->Status);
    }
  }
}

void NativeSdkReceiver::OnItemResultB(std::string json) {
  if (const auto result = ReadOrFail<SdkResultA>(json, E9())) {
    if (result->Status.Code == 0) {
      E8()(result->item);
    } else {
      E9()(result->Status);
    }
  }
}

void NativeSdkReceiver::OnStatusResultA(std::string json) {
  if (const auto result = ReadOrFail<SdkResultD>(json, E15())) E15()(result->Status);
}

void NativeSdkReceiver::OnEntryResult(std::string json) {
  if (const auto result = ReadOrFail<SdkResultB>(json, E7())) {
    if (result->Status.Code == 0) {
      E6()(result->entry, result->B1, result->B2);
    } else {
      E7()(result->Status);
    }
  }
}

void NativeSdkReceiver::OnInitResult(std::string json) {
  const SdkResultD result = Read<SdkResultD>(json);
  E0()(result.Status.Code == 0);
  E1()(result.Status);
}

void NativeSdkReceiver::ReceiveItemList(const std::string& json,
                                        const Event<NativeSdkItem, std::string, int, int>& success,
                                        const Event<SdkStatus>& failure) {
  const auto result = ReadOrFail<SdkResultA>(json, failure);
  if (!result) return;
  if (result->Status.Code != 0) {
    failure(result->Status);
  } else if (result->A2 > 0) {
    success(result->item, result->text, result->A1, result->A2);
  } else {
    success(NativeSdkItem(), std::string(), 0, 0);
  }
}

void NativeSdkReceiver::OnItemListResultA(std::string json) { ReceiveItemList(json, E2(), E3()); }
void NativeSdkReceiver::OnItemListResultB(std::string json) { ReceiveItemList(json, E4(), E5()); }

void NativeSdkReceiver::OnItemTextResult(std::string json) {
  if (const auto result = ReadOrFail<SdkResultC>(json, E13())) {
    if (result->Status.Code == 0) {
      E12()(result->item, result->text);
    } else {
      E13()(result->Status);
    }
  }
}

void NativeSdkReceiver::OnTextResult(std::string text) { E14()(text); }

void NativeSdkReceiver::OnStatusResultB(std::string json) {
  if (const auto result = ReadOrFail<SdkResultD>(json, E16())) E16()(result->Status);
}

Event<bool>& NativeSdkReceiver::E0() { return Events().e0; }
Event<SdkStatus>& NativeSdkReceiver::E1() { return Events().e1; }
Event<NativeSdkItem, std::string, int, int>& NativeSdkReceiver::E2() { return Events().e2; }
Event<SdkStatus>& NativeSdkReceiver::E3() { return Events().e3; }
Event<NativeSdkItem, std::string, int, int>& NativeSdkReceiver::E4() { return Events().e4; }
Event<SdkStatus>& NativeSdkReceiver::E5() { return Events().e5; }
Event<NativeSdkEntry, int, int>& NativeSdkReceiver::E6() { return Events().e6; }
Event<SdkStatus>& NativeSdkReceiver::E7() { return Events().e7; }
Event<NativeSdkItem>& NativeSdkReceiver::E8() { return Events().e8; }
Event<SdkStatus>& NativeSdkReceiver::E9() { return Events().e9; }
Event<NativeSdkItem>& NativeSdkReceiver::E10() { return Events().e10; }
Event<SdkStatus>& NativeSdkReceiver::E11() { return Events().e11; }
Event<NativeSdkItem, std::string>& NativeSdkReceiver::E12() { return Events().e12; }
Event<SdkStatus>& NativeSdkReceiver::E13() { return Events().e13; }
Event<std::string>& NativeSdkReceiver::E14() { return Events().e14; }
Event<SdkStatus>& NativeSdkReceiver::E15() { return Events().e15; }
Event<SdkStatus>& NativeSdkReceiver::E16() { return Events().e16; }

}  // namespace game
