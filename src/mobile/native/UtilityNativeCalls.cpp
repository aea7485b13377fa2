/*
 * Sends the utility requests to two native classes, the Alt functions to the second. Each function
 * makes one native call and packs its parameters in order; nothing is returned or remembered. The
 * native name is a literal, "utility" followed by the function's name, so renaming a function must
 * leave the literal as the native half knows it.
 */
#include "mobile/native/UtilityNativeCalls.h"

#include "mobile/native/NativeBridge.h"

namespace mobile {

namespace UtilityNativeCalls {
namespace {
constexpr NativeClass Invoke = kUtilityClass;
// The constant decides which class receives a method name, so exchanging the two changes the
// target even when the name stays the same.
constexpr NativeClass InvokeAlt = kUtilityAltClass;
}  // namespace

// Both texts have one type, so swapped arguments still compile; text1 becomes the first native
// argument.
void CallWith2Strings(NativeText text1, NativeText text2) {
  Invoke("utilityCallWith2Strings", TextArgumentsOf(std::move(text1), std::move(text2)));
}
void Call0() { Invoke("utilityCall0"); }
void Call0B() { Invoke("utilityCall0B"); }
void CallWithString(NativeText text1) { Invoke("utilityCallWithString", TextArgumentsOf(std::move(text1))); }
void CallWith2StringsB(NativeText text1, NativeText text2) {
  Invoke("utilityCallWith2StringsB", TextArgumentsOf(std::move(text1), std::move(text2)));
}
void Call0C() { Invoke("utilityCall0C"); }
// The numbers do not travel alike: number2 and number3 go as text, number4 as an integer. For 5, 6
// and 7 the native method gets the text, "5", "6" and the integer 7.
void CallWith4(NativeText text1, int32_t number2, int32_t number3, int32_t number4) {
  Invoke("utilityCallWith4", NativeArgumentsOf(Pack::Text(std::move(text1)), Pack::IntText(number2),
                                               Pack::IntText(number3), Pack::Int(number4)));
}
void CallWith2StringsC(NativeText text1, NativeText text2) {
  Invoke("utilityCallWith2StringsC", TextArgumentsOf(std::move(text1), std::move(text2)));
}
void CallWith2StringsD(NativeText text1, NativeText text2) {
  Invoke("utilityCallWith2StringsD", TextArgumentsOf(std::move(text1), std::move(text2)));
}
void Call0D() { Invoke("utilityCall0D"); }
void Call0E() { Invoke("utilityCall0E"); }
void Call0F() { Invoke("utilityCall0F"); }
// Uses the packer Pack::TrueFalse, not the lower-case text that ServiceSendFlag sends, so the two
// are not interchangeable.
void CallWithBoolText(bool flag1) {
  Invoke("utilityCallWithBoolText", NativeArgumentsOf(Pack::TrueFalse(flag1)));
}
void CallWithStringB(NativeText text1) {
  Invoke("utilityCallWithStringB", TextArgumentsOf(std::move(text1)));
}
void CallWithStringC(NativeText text1) {
  Invoke("utilityCallWithStringC", TextArgumentsOf(std::move(text1)));
}
void Call0G() { Invoke("utilityCall0G"); }
// From here on calls to the two classes are mixed, so the constant has to be checked function by
// function.
void AltCall0() { InvokeAlt("utilityAltCall0"); }
void AltCall0B() { InvokeAlt("utilityAltCall0B"); }
void AltCall0C() { InvokeAlt("utilityAltCall0C"); }
void AltCallWithString(NativeText text1) {
  InvokeAlt("utilityAltCallWithString", TextArgumentsOf(std::move(text1)));
}
void AltCallWith2Strings(NativeText text1, NativeText text2) {
  InvokeAlt("utilityAltCallWith2Strings", TextArgumentsOf(std::move(text1), std::move(text2)));
}
void Call0H() { Invoke("utilityCall0H"); }
void Call0I() { Invoke("utilityCall0I"); }
void AltCall0D() { InvokeAlt("utilityAltCall0D"); }
void AltCall0E() { InvokeAlt("utilityAltCall0E"); }
void AltCall0F() { InvokeAlt("utilityAltCall0F"); }
void Call0J() { Invoke("utilityCall0J"); }
void Call0K() { Invoke("utilityCall0K"); }
void CallWithStringD(NativeText text1) {
  Invoke("utilityCallWithStringD", TextArgumentsOf(std::move(text1)));
}
void CallWith2StringsE(NativeText text1, NativeText text2) {
  Invoke("utilityCallWith2StringsE", TextArgumentsOf(std::move(text1), std::move(text2)));
}
// Has the same argument shape as CallWith2StringsB but goes to the other class, under a native
// name that differs by its Alt.
void AltCallWith2StringsB(NativeText text1, NativeText text2) {
  InvokeAlt("utilityAltCallWith2StringsB", TextArgumentsOf(std::move(text1), std::move(text2)));
}
void CallWithStringE(NativeText text1) {
  Invoke("utilityCallWithStringE", TextArgumentsOf(std::move(text1)));
}
void AltCallWithStringB(NativeText text1) {
  InvokeAlt("utilityAltCallWithStringB", TextArgumentsOf(std::move(text1)));
}

}  // namespace UtilityNativeCalls

}  // namespace mobile
