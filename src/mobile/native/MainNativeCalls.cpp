#include "mobile/native/MainNativeCalls.h"

#include "mobile/native/NativeBridge.h"

namespace mobile {

namespace {
constexpr std::string_view kMainClass = "tactics.mobile.Main";
}  // namespace

namespace MainNativeCallsA {
namespace {
constexpr NativeClass Invoke{kMainClass};
}  // namespace

void Call0() { Invoke("mainACall0"); }
void Call0B() { Invoke("mainACall0B"); }
void Call0C() { Invoke("mainACall0C"); }
void CallWithString(NativeText text1) { Invoke("mainACallWithString", TextArgumentsOf(std::move(text1))); }
void CallWithBoolText(bool flag1) {
  Invoke("mainACallWithBoolText", NativeArgumentsOf(Pack::TrueFalse(flag1)));
}
void Call0D() { Invoke("mainACall0D"); }
void CallWithStringB(NativeText text1) { Invoke("mainACall0D", TextArgumentsOf(std::move(text1))); }
void CallWithStringC(NativeText text1) { Invoke("mainACallWithStringC", TextArgumentsOf(std::move(text1))); }
void CallWith2Strings(NativeText text1, NativeText text2) {
  Invoke("mainACallWith2Strings", TextArgumentsOf(std::move(text1), std::move(text2)));
}
void CallWithStringD(NativeText text1) { Invoke("mainACallWithStringD", TextArgumentsOf(std::move(text1))); }
void Call0E() { Invoke("mainACall0E"); }
void Call0F() { Invoke("mainACall0F"); }
void Call0G() { Invoke("mainACall0G"); }
void Call0H() { Invoke("mainACall0H"); }
void CallWithStringE(NativeText text1) { Invoke("mainACallWithStringE", TextArgumentsOf(std::move(text1))); }
void CallWithStringF(NativeText text1) { Invoke("mainACallWithStringF", TextArgumentsOf(std::move(text1))); }
void CallWith3(NativeText text1, int64_t number2, NativeText text3) {
  Invoke("mainACallWith3", NativeArgumentsOf(Pack::Text(std::move(text1)), Pack::LongText(number2),
                                             Pack::Text(std::move(text3))));
}
void CallWith3B(NativeText text1, int64_t number2, NativeText text3) {
  Invoke("mainACallWith3B", NativeArgumentsOf(Pack::Text(std::move(text1)), Pack::LongText(number2),
                                              Pack::Text(std::move(text3))));
}
void Call0I() { Invoke("mainACall0I"); }
void CallWith2(NativeText text1, int32_t number2) {
  Invoke("mainACallWith2", NativeArgumentsOf(Pack::Text(std::move(text1)), Pack::Int(number2)));
}
void CallWith4(NativeText text1, int32_t number2, int32_t number3, int32_t number4) {
  Invoke("mainACallWith4", NativeArgumentsOf(Pack::Text(std::move(text1)), Pack::IntText(number2),
                                             Pack::IntText(number3), Pack::IntText(number4)));
}
void CallWith4B(NativeText text1, int32_t number2, int32_t number3, int32_t number4) {
  Invoke("mainACallWith4B", NativeArgumentsOf(Pack::Text(std::move(text1)), Pack::IntText(number2),
                                              Pack::IntText(number3), Pack::IntText(number4)));
}
void CallWithStringG(NativeText text1) { Invoke("mainACallWithStringG", TextArgumentsOf(std::move(text1))); }
void CallWithStringH(NativeText text1) { Invoke("mainACallWithStringH", TextArgumentsOf(std::move(text1))); }
void CallWithStringI(NativeText text1) { Invoke("mainACallWithStringI", TextArgumentsOf(std::move(text1))); }
void CallWithStringJ(NativeText text1) { Invoke("mainACallWithStringJ", TextArgumentsOf(std::move(text1))); }
void CallWith2StringsB(NativeText text1, NativeText text2) {
  Invoke("mainACallWith2StringsB", TextArgumentsOf(std::move(text1), std::move(text2)));
}
void CallWith2StringsC(NativeText text1, NativeText text2) {
  Invoke("mainACallWith2StringsC", TextArgumentsOf(std::move(text1), std::move(text2)));
}
void CallWith2StringsD(NativeText text1, NativeText text2) {
  Invoke("mainACallWith2StringsD", TextArgumentsOf(std::move(text1), std::move(text2)));
}
void Call0J() { Invoke("mainACall0J"); }
void CallWithStringK(NativeText text1) { Invoke("mainACallWithStringK", TextArgumentsOf(std::move(text1))); }
void Call0K() { Invoke("mainACall0K"); }
void CallWithStringL(NativeText text1) { Invoke("mainACallWithStringL", TextArgumentsOf(std::move(text1))); }
void CallWithBoolValue(bool flag1) { Invoke("mainACallWithBoolValue", NativeArgumentsOf(Pack::Bool(flag1))); }
void CallWith4C(NativeText text1, int32_t number2, bool flag3, bool flag4) {
  Invoke("mainACallWith4C", NativeArgumentsOf(Pack::Text(std::move(text1)), Pack::Int(number2),
                                              Pack::Bool(flag3), Pack::Bool(flag4)));
}
void CallWith5(NativeText text1, NativeText text2, NativeText text3, NativeText text4, int64_t number5) {
  Invoke("mainACallWith5",
         NativeArgumentsOf(Pack::Text(std::move(text1)), Pack::Text(std::move(text2)),
                           Pack::Text(std::move(text3)), Pack::Text(std::move(text4)), Pack::Long(number5)));
}
void CallWithIntValue(int32_t number1) {
  Invoke("mainACallWithIntValue", NativeArgumentsOf(Pack::Int(number1)));
}
void Call0L() { Invoke("mainACall0L"); }
void CallWithStringM(NativeText text1) { Invoke("mainACallWithStringM", TextArgumentsOf(std::move(text1))); }
void CallWithStringN(NativeText text1) { Invoke("mainACallWithStringN", TextArgumentsOf(std::move(text1))); }

}  // namespace MainNativeCallsA

namespace MainNativeCallsB {
namespace {
constexpr NativeClass Invoke{kMainClass};
}  // namespace

void CallWith5(int32_t number1, NativeText text2, int32_t number3, NativeText text4, NativeText text5) {
  Invoke("mainBCallWith5",
         NativeArgumentsOf(Pack::IntText(number1), Pack::Text(std::move(text2)), Pack::IntText(number3),
                           Pack::Text(std::move(text4)), Pack::Text(std::move(text5))));
}
void Call0() { Invoke("mainBCall0"); }
void CallWithString(NativeText text1) { Invoke("mainBCallWithString", TextArgumentsOf(std::move(text1))); }
void CallWithStringB(NativeText text1) { Invoke("mainBCallWithStringB", TextArgumentsOf(std::move(text1))); }
void Call0B() { Invoke("mainBCall0B"); }
void Call0C() { Invoke("mainBCall0C"); }

}  // namespace MainNativeCallsB

namespace MainNativeCallsC {
namespace {
constexpr NativeClass Invoke{kMainClass};
}  // namespace

void CallWithStringInt(NativeText text1, int32_t number2) {
  Invoke("mainCCallWithStringInt", NativeArgumentsOf(Pack::Text(std::move(text1)), Pack::IntText(number2)));
}
void Call0() { Invoke("mainCCall0"); }
void CallWithString(NativeText text1) { Invoke("mainCCallWithString", TextArgumentsOf(std::move(text1))); }
void CallWithStringB(NativeText text1) { Invoke("mainCCallWithStringB", TextArgumentsOf(std::move(text1))); }
void CallWithStringIntB(NativeText text1, int32_t number2) {
  Invoke("mainCCallWithStringIntB", NativeArgumentsOf(Pack::Text(std::move(text1)), Pack::IntText(number2)));
}

}  // namespace MainNativeCallsC

namespace MainNativeCallsD {
namespace {
constexpr NativeClass Invoke{kMainClass};
}  // namespace

void CallWithList(const std::vector<std::string>& texts) {
  Invoke("mainDCallWith3", NativeArguments(texts.begin(), texts.end()));
}

void CallWith3(int32_t number1, int32_t number2, const std::vector<std::string>& texts3) {
  Invoke("mainDCallWith3", NativeArgumentsOf(Pack::Int(number1), Pack::Int(number2), Pack::TextList(texts3)));
}
void CallWith3B(NativeText text1, int32_t number2, int32_t number3) {
  Invoke("mainDCallWith3B",
         NativeArgumentsOf(Pack::Text(std::move(text1)), Pack::IntText(number2), Pack::Int(number3)));
}
void CallWith4(NativeText text1, NativeText text2, int32_t number3, int32_t number4) {
  Invoke("mainDCallWith4", NativeArgumentsOf(Pack::Text(std::move(text1)), Pack::Text(std::move(text2)),
                                             Pack::IntText(number3), Pack::Int(number4)));
}
void Call0() { Invoke("mainDCall0"); }
void CallWith2(int32_t number1, int32_t number2) {
  Invoke("mainDCallWith2", NativeArgumentsOf(Pack::IntText(number1), Pack::IntText(number2)));
}
void CallWithIntValue(int32_t number1) {
  Invoke("mainDCallWithIntValue", NativeArgumentsOf(Pack::Int(number1)));
}
void CallWithIntValueB(int32_t number1) {
  Invoke("mainDCallWithIntValueB", NativeArgumentsOf(Pack::Int(number1)));
}
void CallWithString(NativeText text1) { Invoke("mainDCallWithString", TextArgumentsOf(std::move(text1))); }
void CallWithStringB(NativeText text1) { Invoke("mainDCallWithStringB", TextArgumentsOf(std::move(text1))); }
void CallWithStringC(NativeText text1) { Invoke("mainDCallWithStringC", TextArgumentsOf(std::move(text1))); }
void CallWithStringD(NativeText text1) { Invoke("mainDCallWithStringD", TextArgumentsOf(std::move(text1))); }
void CallWithStringE(NativeText text1) { Invoke("mainDCallWithStringE", TextArgumentsOf(std::move(text1))); }
void CallWithStringF(NativeText text1) { Invoke("mainDCallWithStringF", TextArgumentsOf(std::move(text1))); }
void CallWith3C(int32_t number1, int32_t number2, const base::Value& value3) {
  Invoke("mainDCallWith3C", NativeArgumentsOf(Pack::Int(number1), Pack::Int(number2), Pack::Any(value3)));
}
void CallWithStringG(NativeText text1) { Invoke("mainDCallWithStringG", TextArgumentsOf(std::move(text1))); }
void CallWithStringH(NativeText text1) { Invoke("mainDCallWithStringH", TextArgumentsOf(std::move(text1))); }
void CallWith6(NativeText text1, NativeText text2, const std::vector<std::string>& texts3,
               const std::vector<int32_t>& numbers4, const std::vector<int32_t>& numbers5,
               const std::vector<int32_t>& numbers6) {
  Invoke("mainDCallWith6",
         NativeArgumentsOf(Pack::Text(std::move(text1)), Pack::Text(std::move(text2)), Pack::TextList(texts3),
                           Pack::IntList(numbers4), Pack::IntList(numbers5), Pack::IntList(numbers6)));
}
void CallWithStringI(NativeText text1) { Invoke("mainDCallWithStringI", TextArgumentsOf(std::move(text1))); }
void CallWithStringJ(NativeText text1) { Invoke("mainDCallWithStringJ", TextArgumentsOf(std::move(text1))); }
void CallWith2Strings(NativeText text1, NativeText text2) {
  Invoke("mainDCallWith2Strings", TextArgumentsOf(std::move(text1), std::move(text2)));
}
void CallWithStringK(NativeText text1) { Invoke("mainDCallWithStringK", TextArgumentsOf(std::move(text1))); }
void CallWith2B(int32_t number1, const std::vector<int32_t>& numbers2) {
  Invoke("mainDCallWith2B", NativeArgumentsOf(Pack::Int(number1), Pack::IntList(numbers2)));
}
void CallWithIntValueC(int32_t number1) {
  Invoke("mainDCallWithIntValueC", NativeArgumentsOf(Pack::Int(number1)));
}
void CallWithStringL(NativeText text1) { Invoke("mainDCallWithStringL", TextArgumentsOf(std::move(text1))); }
void Call0B() { Invoke("mainDCall0B"); }
void Call0C() { Invoke("mainDCall0C"); }
void CallWith7(NativeText text1, NativeText text2, NativeText text3, const std::vector<std::string>& texts4,
               const std::vector<int32_t>& numbers5, const std::vector<int32_t>& numbers6,
               const std::vector<int32_t>& numbers7) {
  Invoke("mainDCallWith7",
         NativeArgumentsOf(Pack::Text(std::move(text1)), Pack::Text(std::move(text2)),
                           Pack::Text(std::move(text3)), Pack::TextList(texts4), Pack::IntList(numbers5),
                           Pack::IntList(numbers6), Pack::IntList(numbers7)));
}
void CallWith3D(int32_t number1, int32_t number2, bool flag3) {
  Invoke("mainDCallWith3D", NativeArgumentsOf(Pack::Int(number1), Pack::Int(number2), Pack::Bool(flag3)));
}
void Call0D() { Invoke("mainDCall0D"); }
void CallWithIntValueD(int32_t number1) {
  Invoke("mainDCallWithIntValueD", NativeArgumentsOf(Pack::Int(number1)));
}
void CallWithIntValueE(int32_t number1) {
  Invoke("mainDCallWithIntValueE", NativeArgumentsOf(Pack::Int(number1)));
}

}  // namespace MainNativeCallsD

namespace HubDNativeCalls {
namespace {
constexpr NativeClass Invoke{"tactics.mobile.HubD"};
}  // namespace

void Call0() { Invoke("hubDCall0"); }
void Call0B() { Invoke("hubDCall0B"); }
void Call0C() { Invoke("hubDCall0C"); }

}  // namespace HubDNativeCalls

}  // namespace mobile
