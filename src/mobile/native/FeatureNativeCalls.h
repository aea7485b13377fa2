#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "mobile/native/NativeArgument.h"

// The small call classes of single features, one native class each.
namespace mobile {

/// The button texts that the dialog forwarders fill in.
inline constexpr std::string_view kDialogDefaultFirstButton = "OK";
inline constexpr std::string_view kDialogDefaultSecondButton = "Cancel";

/// Native class 3: the request objects' and hub B's calls; the int is the request's id.
namespace RequestNativeCalls {
void CallWithIdString(int32_t number1, NativeText text2);
void CallWithIdStringB(int32_t number1, NativeText text2);
void CallWithIdStringC(int32_t number1, NativeText text2);
void CallWithIdStringD(int32_t number1, NativeText text2);
void CallWithIdStringE(int32_t number1, NativeText text2);
void CallWithIntPair(int32_t number1, int32_t number2);
void CallWith3(int32_t number1, NativeText text2, NativeText text3);
void CallWithIntValue(int32_t number1);
void CallWithBoolValue(bool flag1);
}  // namespace RequestNativeCalls

/// Native class 4: hub A's calls.
namespace HubANativeCalls {
void CallWith7(NativeText text1, NativeText text2, NativeText text3, bool flag4, bool flag5, bool flag6,
               NativeText text7);
void CallWithString(NativeText text1);
void Call0();
void Call0B();
void Call0C();
}  // namespace HubANativeCalls

/// Native class 5: the facade's text sharing.
namespace ShareTextNativeCalls {
void CallWith4(NativeText text1, NativeText text2, NativeText text3, NativeText text4);
}  // namespace ShareTextNativeCalls

/// Native class 8: the facade's native-message records.
namespace CoreNativeCalls {
void CallWithString(NativeText text1);
void CallWithStringB(NativeText text1);
void CallWithStringC(NativeText text1);
void CallWithStringD(NativeText text1);
void CallWith3(int32_t number1, int32_t number2, int32_t number3);
void CallWith4(int32_t number1, int32_t number2, int32_t number3, int32_t number4);
void CallWith2(int32_t number1, int32_t number2);
void CallWith3B(int32_t number1, int32_t number2, int32_t number3);
void CallWithInt(int32_t number1);
void CallWithIntB(int32_t number1);
void CallWithIntC(int32_t number1);
void CallWithIntD(int32_t number1);
void CallWithIntE(int32_t number1);
void CallWithIntF(int32_t number1);
void Call0();
void Call0B();
void Call0C();
void Call0D();
void Call0E();
void CallWithIntG(int32_t number1);
void CallWithStringE(NativeText text1);
void CallWith3C(int32_t number1, int32_t number2, int32_t number3);
void CallWithBoolDigit(bool flag1);
void CallWithStringF(NativeText text1);
void CallWithStringG(NativeText text1);
void CallWith2Strings(NativeText text1, NativeText text2);
void CallWithIntH(int32_t number1);
}  // namespace CoreNativeCalls

/// Native class 10: the value request helper's call.
namespace HelperCNativeCalls {
void Call0();
}  // namespace HelperCNativeCalls

/// Native class 11: a demo call.
namespace AuxNativeCallsA {
void Call0();
}  // namespace AuxNativeCallsA

/// Native class 12.
namespace AuxNativeCallsB {
void CallWithString(NativeText text1);
}  // namespace AuxNativeCallsB

/// Native class 14: the banner views; `SetPosition` puts the gravity code before the id, `SetSize` the id
/// last, `Create` first.
namespace BannerViewNativeCalls {
void Create(int32_t number1, NativeText text2, int32_t number3, int32_t number4);
void SetPosition(int32_t number1, int32_t number2);
void SetSize(int32_t number1, int32_t number2, int32_t number3);
void CallWithId(int32_t number1);
void Destroy(int32_t number1);
void CallWithIdB(int32_t number1);
}  // namespace BannerViewNativeCalls

/// Native class 15: the native dialogs, each with a title, a message, button texts and a style.
namespace DialogNativeCalls {
/// `CallWith5` with the two texts, then `kDialogDefaultFirstButton` and `kDialogDefaultSecondButton`, then
/// the style.
void CallWith5Default(NativeText text1, NativeText text2, int32_t number3);
/// `CallWith4` with the two texts, then `kDialogDefaultFirstButton`, then the style.
void CallWith4Default(NativeText text1, NativeText text2, int32_t number3);
void CallWith5(NativeText text1, NativeText text2, NativeText text3, NativeText text4, int32_t number5);
void CallWith4(NativeText text1, NativeText text2, NativeText text3, int32_t number4);
void CallWithString(NativeText text1);
void CallWith6(NativeText text1, NativeText text2, NativeText text3, NativeText text4, NativeText text5,
               int32_t number6);
void CallWith3(NativeText text1, NativeText text2, int32_t number3);
void Call0();
void Call0B();
}  // namespace DialogNativeCalls

}  // namespace mobile
