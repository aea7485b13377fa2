#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "mobile/native/NativeArgument.h"

// The four call classes of the main native class share its name; each operation has a method of its own.
namespace mobile {

/// Native class 6: hub C's requests and hub G's picture and upload requests.
namespace MainNativeCallsA {
/// True; no native call is made.
inline bool AlwaysTrue() { return true; }
void Call0();
void Call0B();
void Call0C();
void CallWithString(NativeText text1);
void CallWithBoolText(bool flag1);
void Call0D();
void CallWithStringB(NativeText text1);
void CallWithStringC(NativeText text1);
void CallWith2Strings(NativeText text1, NativeText text2);
void CallWithStringD(NativeText text1);
void Call0E();
void Call0F();
void Call0G();
void Call0H();
void CallWithStringE(NativeText text1);
void CallWithStringF(NativeText text1);
void CallWith3(NativeText text1, int64_t number2, NativeText text3);
void CallWith3B(NativeText text1, int64_t number2, NativeText text3);
void Call0I();
void CallWith2(NativeText text1, int32_t number2);
void CallWith4(NativeText text1, int32_t number2, int32_t number3, int32_t number4);
void CallWith4B(NativeText text1, int32_t number2, int32_t number3, int32_t number4);
void CallWithStringG(NativeText text1);
void CallWithStringH(NativeText text1);
void CallWithStringI(NativeText text1);
void CallWithStringJ(NativeText text1);
void CallWith2StringsB(NativeText text1, NativeText text2);
void CallWith2StringsC(NativeText text1, NativeText text2);
void CallWith2StringsD(NativeText text1, NativeText text2);
void Call0J();
void CallWithStringK(NativeText text1);
void Call0K();
void CallWithStringL(NativeText text1);
void CallWithBoolValue(bool flag1);
void CallWith4C(NativeText text1, int32_t number2, bool flag3, bool flag4);
void CallWith5(NativeText text1, NativeText text2, NativeText text3, NativeText text4, int64_t number5);
void CallWithIntValue(int32_t number1);
void Call0L();
void CallWithStringM(NativeText text1);
void CallWithStringN(NativeText text1);
}  // namespace MainNativeCallsA

/// Native class 6: more of hub C's requests and the request callback hub's.
namespace MainNativeCallsB {
void CallWith5(int32_t number1, NativeText text2, int32_t number3, NativeText text4, NativeText text5);
void Call0();
void CallWithString(NativeText text1);
void CallWithStringB(NativeText text1);
void Call0B();
void Call0C();
}  // namespace MainNativeCallsB

/// Native class 6: hub C's and the item receiver's item requests.
namespace MainNativeCallsC {
void CallWithStringInt(NativeText text1, int32_t number2);
void Call0();
void CallWithString(NativeText text1);
void CallWithStringB(NativeText text1);
void CallWithStringIntB(NativeText text1, int32_t number2);
}  // namespace MainNativeCallsC

/// Native class 6: the request callback hub's and hub H's record requests.
namespace MainNativeCallsD {
/// Hands each text over as one argument of its own: n texts give n arguments. Shares its native method with
/// `CallWith3`, which hands such a list over as one argument.
void CallWithList(const std::vector<std::string>& texts);
void CallWith3(int32_t number1, int32_t number2, const std::vector<std::string>& texts3);
void CallWith3B(NativeText text1, int32_t number2, int32_t number3);
void CallWith4(NativeText text1, NativeText text2, int32_t number3, int32_t number4);
void Call0();
void CallWith2(int32_t number1, int32_t number2);
void CallWithIntValue(int32_t number1);
void CallWithIntValueB(int32_t number1);
void CallWithString(NativeText text1);
void CallWithStringB(NativeText text1);
void CallWithStringC(NativeText text1);
void CallWithStringD(NativeText text1);
void CallWithStringE(NativeText text1);
void CallWithStringF(NativeText text1);
void CallWith3C(int32_t number1, int32_t number2, const base::Value& value3);
void CallWithStringG(NativeText text1);
void CallWithStringH(NativeText text1);
void CallWith6(NativeText text1, NativeText text2, const std::vector<std::string>& texts3,
               const std::vector<int32_t>& numbers4, const std::vector<int32_t>& numbers5,
               const std::vector<int32_t>& numbers6);
void CallWithStringI(NativeText text1);
void CallWithStringJ(NativeText text1);
void CallWith2Strings(NativeText text1, NativeText text2);
void CallWithStringK(NativeText text1);
void CallWith2B(int32_t number1, const std::vector<int32_t>& numbers2);
void CallWithIntValueC(int32_t number1);
void CallWithStringL(NativeText text1);
void Call0B();
void Call0C();
void CallWith7(NativeText text1, NativeText text2, NativeText text3, const std::vector<std::string>& texts4,
               const std::vector<int32_t>& numbers5, const std::vector<int32_t>& numbers6,
               const std::vector<int32_t>& numbers7);
void CallWith3D(int32_t number1, int32_t number2, bool flag3);
void Call0D();
void CallWithIntValueD(int32_t number1);
void CallWithIntValueE(int32_t number1);
}  // namespace MainNativeCallsD

/// Native class 7: hub D's requests.
namespace HubDNativeCalls {
void Call0();
void Call0B();
void Call0C();
}  // namespace HubDNativeCalls

}  // namespace mobile
