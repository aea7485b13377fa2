#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "mobile/native/NativeArgument.h"
#include "mobile/native/Separators.h"

// Native classes 1 and 2: the social session's requests, a picture receiver's and the demo's.
namespace mobile {

/// Native class 1; the operations named Alt... go to native class 2.
namespace UtilityNativeCalls {
/// The empty text, not null; no native call is made.
inline std::string GetEmptyText() { return {}; }
inline std::string GetEmptyTextB() { return {}; }
using mobile::JoinList;
using mobile::SplitList;

void CallWith2Strings(NativeText text1, NativeText text2);
void Call0();
void Call0B();
void CallWithString(NativeText text1);
void CallWith2StringsB(NativeText text1, NativeText text2);
void Call0C();
void CallWith4(NativeText text1, int32_t number2, int32_t number3, int32_t number4);
void CallWith2StringsC(NativeText text1, NativeText text2);
void CallWith2StringsD(NativeText text1, NativeText text2);
void Call0D();
void Call0E();
void Call0F();
void CallWithBoolText(bool flag1);
void CallWithStringB(NativeText text1);
void CallWithStringC(NativeText text1);
void Call0G();
void AltCall0();
void AltCall0B();
void AltCall0C();
void AltCallWithString(NativeText text1);
void AltCallWith2Strings(NativeText text1, NativeText text2);
void Call0H();
void Call0I();
void AltCall0D();
void AltCall0E();
void AltCall0F();
void Call0J();
void Call0K();
void CallWithStringD(NativeText text1);
void CallWith2StringsE(NativeText text1, NativeText text2);
void AltCallWith2StringsB(NativeText text1, NativeText text2);
void CallWithStringE(NativeText text1);
void AltCallWithStringB(NativeText text1);
}  // namespace UtilityNativeCalls

}  // namespace mobile
