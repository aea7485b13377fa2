#include "mobile/native/PersistentNativeFacade.h"

#include "engine/scene/Object.h"
#include "mobile/native/NativeBridge.h"

namespace mobile {

namespace PersistentNativeCalls {
namespace {
constexpr NativeClass Invoke{"tactics.mobile.Persistent"};
}  // namespace

void Call0() { Invoke("persistentCall0"); }
void CallWithString(NativeText text1) {
  Invoke("persistentCallWithString", TextArgumentsOf(std::move(text1)));
}
void Call0B() { Invoke("persistentCallWithStringB"); }
void CallWithStringB(NativeText text1) {
  Invoke("persistentCallWithStringB", TextArgumentsOf(std::move(text1)));
}
void CallWith4(NativeText text1, NativeText text2, NativeText text3, NativeText text4) {
  Invoke("persistentCallWith4",
         TextArgumentsOf(std::move(text1), std::move(text2), std::move(text3), std::move(text4)));
}
void CallWith6(NativeText text1, NativeText text2, NativeText text3, NativeText text4, NativeText text5,
               NativeText text6) {
  Invoke("persistentCallWith4", TextArgumentsOf(std::move(text1), std::move(text2), std::move(text3),
                                                std::move(text4), std::move(text5), std::move(text6)));
}
void CallWith4B(NativeText text1, NativeText text2, NativeText text3, NativeText text4) {
  Invoke("persistentCallWith4B",
         TextArgumentsOf(std::move(text1), std::move(text2), std::move(text3), std::move(text4)));
}
void CallWith6B(NativeText text1, NativeText text2, NativeText text3, NativeText text4, NativeText text5,
                NativeText text6) {
  Invoke("persistentCallWith6B", TextArgumentsOf(std::move(text1), std::move(text2), std::move(text3),
                                                 std::move(text4), std::move(text5), std::move(text6)));
}
void CallWith7(NativeText text1, NativeText text2, NativeText text3, NativeText text4, NativeText text5,
               NativeText text6, NativeText text7) {
  Invoke("persistentCallWith7",
         TextArgumentsOf(std::move(text1), std::move(text2), std::move(text3), std::move(text4),
                         std::move(text5), std::move(text6), std::move(text7)));
}
void CallWith2Strings(NativeText text1, NativeText text2) {
  Invoke("persistentCallWith2Strings", TextArgumentsOf(std::move(text1), std::move(text2)));
}
void CallWithStringC(NativeText text1) {
  Invoke("persistentCallWithStringC", TextArgumentsOf(std::move(text1)));
}
void CallWithInt(int32_t number1) {
  Invoke("persistentCallWithInt", NativeArgumentsOf(Pack::IntText(number1)));
}
void CallWithStringD(NativeText text1) {
  Invoke("persistentCallWithStringD", TextArgumentsOf(std::move(text1)));
}
void CallWithStringE(NativeText text1) {
  Invoke("persistentCallWithStringE", TextArgumentsOf(std::move(text1)));
}

}  // namespace PersistentNativeCalls

namespace {

std::string NullWord() { return std::string(kNullWord); }

}  // namespace

void PersistentNativeFacade::Describe(base::TypeBuilder<PersistentNativeFacade>& type) {
  type.Base<util::SingletonBehaviour>();
}

void PersistentNativeFacade::Awake() { engine::DontDestroyOnLoad(GetGameObject()); }

void PersistentNativeFacade::Initialize() {
  if (initialized) return;
  initialized = true;
  PersistentNativeCalls::Call0();
}

void PersistentNativeFacade::SendText(NativeText text) {
  PersistentNativeCalls::CallWithString(std::move(text));
}

void PersistentNativeFacade::SendTextB(NativeText text) {
  PersistentNativeCalls::CallWithStringB(std::move(text));
}

void PersistentNativeFacade::SendNothingB() { PersistentNativeCalls::Call0B(); }

void PersistentNativeFacade::Send3(NativeText text1, NativeText text2, NativeText text3) {
  PersistentNativeCalls::CallWith4(std::move(text1), std::move(text2), std::move(text3), NullWord());
}

void PersistentNativeFacade::Send3Long(NativeText text1, NativeText text2, NativeText text3, int64_t number) {
  PersistentNativeCalls::CallWith4(std::move(text1), std::move(text2), std::move(text3),
                                   Pack::NumberText(number));
}

void PersistentNativeFacade::Send5(NativeText text1, NativeText text2, NativeText text3, NativeText text4,
                                   NativeText text5) {
  PersistentNativeCalls::CallWith6(std::move(text1), std::move(text2), std::move(text3), NullWord(),
                                   std::move(text4), std::move(text5));
}

void PersistentNativeFacade::Send5Long(NativeText text1, NativeText text2, NativeText text3, int64_t number,
                                       NativeText text4, NativeText text5) {
  PersistentNativeCalls::CallWith6(std::move(text1), std::move(text2), std::move(text3),
                                   Pack::NumberText(number), std::move(text4), std::move(text5));
}

void PersistentNativeFacade::SendLong(NativeText text, int64_t number) {
  PersistentNativeCalls::CallWith4B(std::move(text), Pack::NumberText(number), NullWord(), NullWord());
}

void PersistentNativeFacade::SendLongText(NativeText text1, int64_t number, NativeText text2) {
  PersistentNativeCalls::CallWith4B(std::move(text1), Pack::NumberText(number), std::move(text2), NullWord());
}

void PersistentNativeFacade::SendLongTexts(NativeText text1, int64_t number, NativeText text2,
                                           NativeText text3) {
  PersistentNativeCalls::CallWith4B(std::move(text1), Pack::NumberText(number), std::move(text2),
                                    std::move(text3));
}

void PersistentNativeFacade::SendFloats(NativeText text1, NativeText text2, float number1, float number2,
                                        float number3, NativeText text3) {
  PersistentNativeCalls::CallWith6B(std::move(text1), std::move(text2), Pack::FloatText(number1),
                                    Pack::FloatText(number2), Pack::FloatText(number3), std::move(text3));
}

void PersistentNativeFacade::SendFloatInt(NativeText text1, NativeText text2, NativeText text3,
                                          NativeText text4, float number1, int32_t number2,
                                          NativeText text5) {
  PersistentNativeCalls::CallWith7(std::move(text1), std::move(text2), std::move(text3), std::move(text4),
                                   Pack::FloatText(number1), Pack::NumberText(number2), std::move(text5));
}

void PersistentNativeFacade::Send2(NativeText text1, NativeText text2) {
  PersistentNativeCalls::CallWith2Strings(std::move(text1), std::move(text2));
}

void PersistentNativeFacade::SendTextC(NativeText text) {
  PersistentNativeCalls::CallWithStringC(std::move(text));
}

void PersistentNativeFacade::SendInt(int32_t number) { PersistentNativeCalls::CallWithInt(number); }

void PersistentNativeFacade::SendFlagD(bool flag) {
  PersistentNativeCalls::CallWithStringD(Pack::LowerFlagText(flag));
}

void PersistentNativeFacade::SendFlagE(bool flag) {
  PersistentNativeCalls::CallWithStringE(Pack::LowerFlagText(flag));
}

}  // namespace mobile
