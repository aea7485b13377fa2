/*
 * Passes calls from C++ to methods of named native classes, one namespace per class. Each
 * namespace holds its own constant `Invoke`, bound to one class name, and its forwarders give that
 * constant a method name and, where there are parameters, a packed argument list in the order the
 * native method takes them. The code keeps no state and the forwarders return nothing, so they
 * need no call order among themselves. Class and method names are plain strings, so a misspelt one
 * still compiles; a rename has to be made on the native side too.
 */
#include "mobile/native/FeatureNativeCalls.h"

#include "mobile/native/NativeBridge.h"

namespace mobile {

namespace RequestNativeCalls {
namespace {
// The unnamed namespace sits inside `RequestNativeCalls`, so the other namespaces can reuse the
// name `Invoke` for their own class without a clash. Being `constexpr`, the constant is ready
// before any dynamic initialization runs.
constexpr NativeClass Invoke{"tactics.mobile.Request"};
}  // namespace

// The five forwarders of this shape differ only in the method name they pass, so the suffix alone
// decides which native method gets the id and the text. The text is taken by value and moved on,
// which spares a copy; it must not be read after the move.
void CallWithIdString(int32_t number1, NativeText text2) {
  Invoke("requestCallWithIdString", NativeArgumentsOf(Pack::Int(number1), Pack::Text(std::move(text2))));
}
void CallWithIdStringB(int32_t number1, NativeText text2) {
  Invoke("requestCallWithIdStringB", NativeArgumentsOf(Pack::Int(number1), Pack::Text(std::move(text2))));
}
void CallWithIdStringC(int32_t number1, NativeText text2) {
  Invoke("requestCallWithIdStringC", NativeArgumentsOf(Pack::Int(number1), Pack::Text(std::move(text2))));
}
void CallWithIdStringD(int32_t number1, NativeText text2) {
  Invoke("requestCallWithIdStringD", NativeArgumentsOf(Pack::Int(number1), Pack::Text(std::move(text2))));
}
void CallWithIdStringE(int32_t number1, NativeText text2) {
  Invoke("requestCallWithIdStringE", NativeArgumentsOf(Pack::Int(number1), Pack::Text(std::move(text2))));
}
void CallWithIntPair(int32_t number1, int32_t number2) {
  Invoke("requestCallWithIntPair", NativeArgumentsOf(Pack::Int(number1), Pack::Int(number2)));
}
// The two texts have the same type, so swapping them would compile and reach the native method in
// the wrong order.
void CallWith3(int32_t number1, NativeText text2, NativeText text3) {
  Invoke("requestCallWith3",
         NativeArgumentsOf(Pack::Int(number1), Pack::Text(std::move(text2)), Pack::Text(std::move(text3))));
}
void CallWithIntValue(int32_t number1) {
  Invoke("requestCallWithIntValue", NativeArgumentsOf(Pack::Int(number1)));
}
// Unlike the others in this namespace, this call carries no request id, so nothing in its
// arguments ties it to a single request.
void CallWithBoolValue(bool flag1) {
  Invoke("requestCallWithBoolValue", NativeArgumentsOf(Pack::Bool(flag1)));
}

}  // namespace RequestNativeCalls

namespace HubANativeCalls {
namespace {
constexpr NativeClass Invoke{"tactics.mobile.HubA"};
}  // namespace

// Three texts, three flags, then a last text: this mixed order is the native parameter order. The
// flags go through `Pack::TrueFalse`, not the `Pack::Bool` used for requests, so the two packers
// should not be exchanged for the sake of uniformity.
void CallWith7(NativeText text1, NativeText text2, NativeText text3, bool flag4, bool flag5, bool flag6,
               NativeText text7) {
  Invoke("hubACallWith7",
         NativeArgumentsOf(Pack::Text(std::move(text1)), Pack::Text(std::move(text2)),
                           Pack::Text(std::move(text3)), Pack::TrueFalse(flag4), Pack::TrueFalse(flag5),
                           Pack::TrueFalse(flag6), Pack::Text(std::move(text7))));
}
void CallWithString(NativeText text1) { Invoke("hubACallWithString", TextArgumentsOf(std::move(text1))); }
// Without parameters no argument list is built; `Invoke` gets just the method name.
void Call0() { Invoke("hubACall0"); }
void Call0B() { Invoke("hubACall0B"); }
void Call0C() { Invoke("hubACall0C"); }

}  // namespace HubANativeCalls

namespace ShareTextNativeCalls {
namespace {
constexpr NativeClass Invoke{"tactics.mobile.ShareText"};
}  // namespace

// All the arguments are texts, so `TextArgumentsOf` takes them directly, with no `Pack` call for
// each.
void CallWith4(NativeText text1, NativeText text2, NativeText text3, NativeText text4) {
  Invoke("shareTextCallWith4",
         TextArgumentsOf(std::move(text1), std::move(text2), std::move(text3), std::move(text4)));
}

}  // namespace ShareTextNativeCalls

namespace CoreNativeCalls {
namespace {
// Numbers sent to this class are packed with `Pack::IntText`, whereas requests, banners and
// dialogs use `Pack::Int`. A forwarder added here should follow its neighbours, because the packer
// decides the form in which the number is handed over.
constexpr NativeClass Invoke{"tactics.mobile.Core"};
}  // namespace

void CallWithString(NativeText text1) { Invoke("coreCallWithString", TextArgumentsOf(std::move(text1))); }
void CallWithStringB(NativeText text1) { Invoke("coreCallWithStringB", TextArgumentsOf(std::move(text1))); }
void CallWithStringC(NativeText text1) { Invoke("coreCallWithStringC", TextArgumentsOf(std::move(text1))); }
void CallWithStringD(NativeText text1) { Invoke("coreCallWithStringD", TextArgumentsOf(std::move(text1))); }
// `CallWith3(1, 2, 3)` packs 1, 2 and 3 in just that order; with equal types, the compiler cannot
// notice exchanged arguments.
void CallWith3(int32_t number1, int32_t number2, int32_t number3) {
  Invoke("coreCallWith3",
         NativeArgumentsOf(Pack::IntText(number1), Pack::IntText(number2), Pack::IntText(number3)));
}
void CallWith4(int32_t number1, int32_t number2, int32_t number3, int32_t number4) {
  Invoke("coreCallWith4", NativeArgumentsOf(Pack::IntText(number1), Pack::IntText(number2),
                                            Pack::IntText(number3), Pack::IntText(number4)));
}
void CallWith2(int32_t number1, int32_t number2) {
  Invoke("coreCallWith2", NativeArgumentsOf(Pack::IntText(number1), Pack::IntText(number2)));
}
void CallWith3B(int32_t number1, int32_t number2, int32_t number3) {
  Invoke("coreCallWith2",
         NativeArgumentsOf(Pack::IntText(number1), Pack::IntText(number2), Pack::IntText(number3)));
}
void CallWithInt(int32_t number1) { Invoke("coreCallWithInt", NativeArgumentsOf(Pack::IntText(number1))); }
void CallWithIntB(int32_t number1) { Invoke("coreCallWithIntB", NativeArgumentsOf(Pack::IntText(number1))); }
void CallWithIntC(int32_t number1) { Invoke("coreCallWithIntC", NativeArgumentsOf(Pack::IntText(number1))); }
void CallWithIntD(int32_t number1) { Invoke("coreCallWithIntD", NativeArgumentsOf(Pack::IntText(number1))); }
void CallWithIntE(int32_t number1) { Invoke("coreCallWithIntE", NativeArgumentsOf(Pack::IntText(number1))); }
void CallWithIntF(int32_t number1) { Invoke("coreCallWithIntF", NativeArgumentsOf(Pack::IntText(number1))); }
void Call0() { Invoke("coreCall0"); }
void Call0B() { Invoke("coreCall0B"); }
void Call0C() { Invoke("coreCall0C"); }
void Call0D() { Invoke("coreCall0D"); }
void Call0E() { Invoke("coreCall0E"); }
void CallWithIntG(int32_t number1) { Invoke("coreCallWithIntG", NativeArgumentsOf(Pack::IntText(number1))); }
void CallWithStringE(NativeText text1) { Invoke("coreCallWithStringE", TextArgumentsOf(std::move(text1))); }
void CallWith3C(int32_t number1, int32_t number2, int32_t number3) {
  Invoke("coreCallWith3C",
         NativeArgumentsOf(Pack::IntText(number1), Pack::IntText(number2), Pack::IntText(number3)));
}
// The flag is packed with `Pack::Digit`, a third form beside `Pack::Bool` for requests and
// `Pack::TrueFalse` for hub A.
void CallWithBoolDigit(bool flag1) { Invoke("coreCallWithBoolDigit", NativeArgumentsOf(Pack::Digit(flag1))); }
void CallWithStringF(NativeText text1) { Invoke("coreCallWithStringF", TextArgumentsOf(std::move(text1))); }
void CallWithStringG(NativeText text1) { Invoke("coreCallWithStringG", TextArgumentsOf(std::move(text1))); }
void CallWith2Strings(NativeText text1, NativeText text2) {
  Invoke("coreCallWith2Strings", TextArgumentsOf(std::move(text1), std::move(text2)));
}
void CallWithIntH(int32_t number1) { Invoke("coreCallWithIntH", NativeArgumentsOf(Pack::IntText(number1))); }

}  // namespace CoreNativeCalls

namespace HelperCNativeCalls {
namespace {
constexpr NativeClass Invoke{"tactics.mobile.HelperC"};
}  // namespace

void Call0() { Invoke("helperCCall0"); }

}  // namespace HelperCNativeCalls

namespace AuxNativeCallsA {
namespace {
constexpr NativeClass Invoke{"tactics.mobile.AuxA"};
}  // namespace

void Call0() { Invoke("auxACall0"); }

}  // namespace AuxNativeCallsA

namespace AuxNativeCallsB {
namespace {
// The class comes from the shared constant `kAuxBClass` instead of a literal, so a change of its
// name belongs where that constant is defined.
constexpr NativeClass Invoke = kAuxBClass;
}  // namespace

void CallWithString(NativeText text1) { Invoke("auxBCallWithString", TextArgumentsOf(std::move(text1))); }

}  // namespace AuxNativeCallsB

namespace BannerViewNativeCalls {
namespace {
constexpr NativeClass Invoke{"tactics.mobile.BannerView"};
}  // namespace

// The position of the id varies between the banner calls. For banner 7 it is `Create(7, text, a,
// b)`, but `SetPosition(a, 7)` and `SetSize(a, b, 7)`; since all the numbers are `int32_t`, a
// misplaced id compiles.
void Create(int32_t number1, NativeText text2, int32_t number3, int32_t number4) {
  Invoke("bannerCreate", NativeArgumentsOf(Pack::Int(number1), Pack::Text(std::move(text2)),
                                           Pack::Int(number3), Pack::Int(number4)));
}
void SetPosition(int32_t number1, int32_t number2) {
  Invoke("bannerSetPosition", NativeArgumentsOf(Pack::Int(number1), Pack::Int(number2)));
}
void SetSize(int32_t number1, int32_t number2, int32_t number3) {
  Invoke("bannerSetSize", NativeArgumentsOf(Pack::Int(number1), Pack::Int(number2), Pack::Int(number3)));
}
void CallWithId(int32_t number1) { Invoke("bannerCallWithId", NativeArgumentsOf(Pack::Int(number1))); }
// No list of banner ids is kept here, so the caller has to remember which id it created and pass
// the same one.
void Destroy(int32_t number1) { Invoke("bannerDestroy", NativeArgumentsOf(Pack::Int(number1))); }
void CallWithIdB(int32_t number1) { Invoke("bannerCallWithIdB", NativeArgumentsOf(Pack::Int(number1))); }

}  // namespace BannerViewNativeCalls

namespace DialogNativeCalls {
namespace {
constexpr NativeClass Invoke{"tactics.mobile.Dialog"};
}  // namespace

// Makes no native call of its own but goes through `CallWith5`, so a change there applies here
// too. The button constants are string views, hence the explicit `std::string` copies.
// `CallWith5Default("T", "M", 2)` ends as "T", "M", "OK", "Cancel", 2.
void CallWith5Default(NativeText text1, NativeText text2, int32_t number3) {
  CallWith5(std::move(text1), std::move(text2), std::string(kDialogDefaultFirstButton),
            std::string(kDialogDefaultSecondButton), number3);
}

void CallWith4Default(NativeText text1, NativeText text2, int32_t number3) {
  CallWith4(std::move(text1), std::move(text2), std::string(kDialogDefaultFirstButton), number3);
}

void CallWith5(NativeText text1, NativeText text2, NativeText text3, NativeText text4, int32_t number5) {
  Invoke("dialogCallWith5",
         NativeArgumentsOf(Pack::Text(std::move(text1)), Pack::Text(std::move(text2)),
                           Pack::Text(std::move(text3)), Pack::Text(std::move(text4)), Pack::Int(number5)));
}
void CallWith4(NativeText text1, NativeText text2, NativeText text3, int32_t number4) {
  Invoke("dialogCallWith4", NativeArgumentsOf(Pack::Text(std::move(text1)), Pack::Text(std::move(text2)),
                                              Pack::Text(std::move(text3)), Pack::Int(number4)));
}
void CallWithString(NativeText text1) { Invoke("dialogCallWithString", TextArgumentsOf(std::move(text1))); }
// Takes one text more than `CallWith5`, placed after the other four, and the number stays last, as
// in the other dialog calls that have one.
void CallWith6(NativeText text1, NativeText text2, NativeText text3, NativeText text4, NativeText text5,
               int32_t number6) {
  Invoke("dialogCallWith6", NativeArgumentsOf(Pack::Text(std::move(text1)), Pack::Text(std::move(text2)),
                                              Pack::Text(std::move(text3)), Pack::Text(std::move(text4)),
                                              Pack::Text(std::move(text5)), Pack::Int(number6)));
}
// Passes no button texts and fills in no defaults, unlike the two default forwarders above.
void CallWith3(NativeText text1, NativeText text2, int32_t number3) {
  Invoke("dialogCallWith3",
         NativeArgumentsOf(Pack::Text(std::move(text1)), Pack::Text(std::move(text2)), Pack::Int(number3)));
}
void Call0() { Invoke("dialogCall0"); }
void Call0B() { Invoke("dialogCall0B"); }

}  // namespace DialogNativeCalls

}  // namespace mobile
