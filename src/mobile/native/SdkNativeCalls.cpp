/*
 * Forwards typed calls to the utility native class: each function packs its parameters in
 * declaration order and invokes one native method by name, with no result and no state kept. The
 * choice of packer is part of the agreement with the native method: Pack::IntText sends a number
 * as text, Pack::Int as an integer.
 */
#include "mobile/native/SdkNativeCalls.h"

#include "mobile/native/NativeBridge.h"

namespace mobile::SdkNativeCalls {
namespace {

// A short local name for the same class constant, so PairMatchReport, which uses the constant
// directly, reaches the same class.
constexpr NativeClass Invoke = kUtilityClass;

}  // namespace

void PairMatchReport(int32_t matched) {
  kUtilityClass("PairMatchReport", NativeArgumentsOf(Pack::Int(matched)));
}

void ReceiverCall() { Invoke("ReceiverCall"); }
void HubCNotify() { Invoke("HubCNotify"); }
// Both numbers go as integers, unlike those of the view calls below, and the ids form a single
// third argument however many there are.
void HubFRequest(int32_t number1, int32_t number2, const std::vector<std::string>& ids) {
  Invoke("HubFRequest", NativeArgumentsOf(Pack::Int(number1), Pack::Int(number2), Pack::TextList(ids)));
}

void ViewCreateAnchored(int32_t gravity, int32_t kind, int32_t id) {
  Invoke("ViewCreateAnchored",
         NativeArgumentsOf(Pack::IntText(gravity), Pack::IntText(kind), Pack::IntText(id)));
}
void ViewCreateAt(int32_t x, int32_t y, int32_t kind, int32_t id) {
  Invoke("ViewCreateAt",
         NativeArgumentsOf(Pack::IntText(x), Pack::IntText(y), Pack::IntText(kind), Pack::IntText(id)));
}
void CallWithInt(int32_t id) { Invoke("CallWithInt", NativeArgumentsOf(Pack::IntText(id))); }
void ViewHide(int32_t id) { Invoke("ViewHide", NativeArgumentsOf(Pack::IntText(id))); }
void CallWithIntB(int32_t id) { Invoke("CallWithIntB", NativeArgumentsOf(Pack::IntText(id))); }
void CallWithIntC(int32_t id) { Invoke("CallWithIntC", NativeArgumentsOf(Pack::IntText(id))); }
void CallWithIntD(int32_t id) { Invoke("CallWithIntD", NativeArgumentsOf(Pack::IntText(id))); }
void ViewRefresh(int32_t id) { Invoke("ViewRefresh", NativeArgumentsOf(Pack::IntText(id))); }
void ViewSetPosition(int32_t gravity, int32_t id) {
  Invoke("ViewSetPosition", NativeArgumentsOf(Pack::IntText(gravity), Pack::IntText(id)));
}
// The native name is not the function's own: ViewSetPosition gets three texts here and two in the
// function above, so the argument count tells the forms apart. For x 10, y 20 and id 3 the
// arguments are "10", "20" and "3".
void ViewMoveTo(int32_t x, int32_t y, int32_t id) {
  Invoke("ViewSetPosition", NativeArgumentsOf(Pack::IntText(x), Pack::IntText(y), Pack::IntText(id)));
}
void CallWithStringB(NativeText key) { Invoke("CallWithStringB", TextArgumentsOf(std::move(key))); }
void CallWithStringC(NativeText text) { Invoke("CallWithStringC", TextArgumentsOf(std::move(text))); }
void ServiceSetText1(NativeText text) { Invoke("ServiceSetText1", TextArgumentsOf(std::move(text))); }
void ServiceSetText3(NativeText text) { Invoke("ServiceSetText3", TextArgumentsOf(std::move(text))); }
void ServiceSendTextA(NativeText text) { Invoke("ServiceSendTextA", TextArgumentsOf(std::move(text))); }
void ServiceSendTextB(NativeText text) { Invoke("ServiceSendTextB", TextArgumentsOf(std::move(text))); }
// The list arrives already joined and goes as one text, so its items have to be checked for
// separators before joining.
void ServiceSendTextList(NativeText joined) {
  Invoke("ServiceSendTextList", TextArgumentsOf(std::move(joined)));
}
void ServiceSendNumbers(int32_t number1, int32_t number2, int32_t number3) {
  Invoke("ServiceSendNumbers",
         NativeArgumentsOf(Pack::IntText(number1), Pack::IntText(number2), Pack::IntText(number3)));
}
void ServiceSendNumber(int32_t number) {
  Invoke("ServiceSendNumber", NativeArgumentsOf(Pack::IntText(number)));
}
// The flag is turned into a word first and packed as text, so the native method gets no boolean.
void ServiceSendFlag(bool flag) {
  Invoke("ServiceSendFlag", NativeArgumentsOf(Pack::Text(Pack::LowerFlagText(flag))));
}
void ServiceCallA() { Invoke("ServiceCallA"); }
void ServiceCallB() { Invoke("ServiceCallB"); }
void ServiceCallC() { Invoke("ServiceCallC"); }
void GetValue() { Invoke("GetValue"); }
void ServiceCallE() { Invoke("ServiceCallE"); }
void ServiceSendNumberUnchecked(int32_t number) {
  Invoke("ServiceSendNumberUnchecked", NativeArgumentsOf(Pack::IntText(number)));
}

void RecordListRequest() { Invoke("RecordListRequest"); }
void CallWithStringInt(NativeText text, int32_t number) {
  Invoke("CallWithStringInt", NativeArgumentsOf(Pack::Text(std::move(text)), Pack::IntText(number)));
}

// This call and the next two share one argument shape; the native name alone separates them.
void BoardTextIntA(NativeText text, int32_t number) {
  Invoke("BoardTextIntA", NativeArgumentsOf(Pack::Text(std::move(text)), Pack::IntText(number)));
}
void BoardTextIntB(NativeText text, int32_t number) {
  Invoke("BoardTextIntB", NativeArgumentsOf(Pack::Text(std::move(text)), Pack::IntText(number)));
}
void BoardTextIntC(NativeText text, int32_t number) {
  Invoke("BoardTextIntC", NativeArgumentsOf(Pack::Text(std::move(text)), Pack::IntText(number)));
}
void BoardCallH() { Invoke("BoardCallH"); }
void BoardTextsB(NativeText joined) { Invoke("BoardTextsB", TextArgumentsOf(std::move(joined))); }
void BoardRemove(NativeText key) { Invoke("BoardRemove", TextArgumentsOf(std::move(key))); }
// All five parameters have one type, so swapped arguments still compile. The order is a, d, b,
// picture, c, both here and in the native call.
void BoardPicture(NativeText a, NativeText d, NativeText b, NativeText picture, NativeText c) {
  Invoke("BoardPicture",
         TextArgumentsOf(std::move(a), std::move(d), std::move(b), std::move(picture), std::move(c)));
}

// The number goes as an integer here, while the other calls in this namespace that pair a text
// with a number send it as text.
void CallNative4(NativeText title, NativeText text, int32_t number) {
  Invoke("CallNative4",
         NativeArgumentsOf(Pack::Text(std::move(title)), Pack::Text(std::move(text)), Pack::Int(number)));
}
void UploadImage(NativeText name, NativeText pictureBase64) {
  Invoke("UploadImage", TextArgumentsOf(std::move(name), std::move(pictureBase64)));
}

}  // namespace mobile::SdkNativeCalls
