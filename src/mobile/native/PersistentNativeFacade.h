#pragma once

#include <cstdint>
#include <string>

#include "base/Describe.h"
#include "mobile/native/NativeArgument.h"
#include "util/Singletons.h"

namespace mobile {

/// Native class 9: all texts but the one int of `CallWithInt`.
namespace PersistentNativeCalls {
void Call0();
void CallWithString(NativeText text1);
void Call0B();
void CallWithStringB(NativeText text1);
void CallWith4(NativeText text1, NativeText text2, NativeText text3, NativeText text4);
void CallWith6(NativeText text1, NativeText text2, NativeText text3, NativeText text4, NativeText text5,
               NativeText text6);
void CallWith4B(NativeText text1, NativeText text2, NativeText text3, NativeText text4);
void CallWith6B(NativeText text1, NativeText text2, NativeText text3, NativeText text4, NativeText text5,
                NativeText text6);
void CallWith7(NativeText text1, NativeText text2, NativeText text3, NativeText text4, NativeText text5,
               NativeText text6, NativeText text7);
void CallWith2Strings(NativeText text1, NativeText text2);
void CallWithStringC(NativeText text1);
void CallWithInt(int32_t number1);
void CallWithStringD(NativeText text1);
void CallWithStringE(NativeText text1);
}  // namespace PersistentNativeCalls

/// The word handed over in place of an omitted text: the native half of the persistent class reads it, not a
/// null reference.
inline constexpr std::string_view kNullWord = "null";

/// Instance calls over native class 9, which fill in omitted texts and turn numbers and flags into texts
/// first: a long or int as its decimal text, a float with at most 7 significant digits, a flag as lower-case
/// "true" or "false". The object outlives scene loads.
class PersistentNativeFacade : public util::PluginMonoSingleton<PersistentNativeFacade> {
 public:
  static void Describe(base::TypeBuilder<PersistentNativeFacade>& type);

  void Awake() override;

  /// Makes the argumentless first call once; later calls do nothing.
  void Initialize();
  bool IsInitialized() const { return initialized; }

  void SendText(NativeText text);
  void SendTextB(NativeText text);
  void SendNothingB();
  void Send3(NativeText text1, NativeText text2, NativeText text3);
  void Send3Long(NativeText text1, NativeText text2, NativeText text3, int64_t number);
  void Send5(NativeText text1, NativeText text2, NativeText text3, NativeText text4, NativeText text5);
  void Send5Long(NativeText text1, NativeText text2, NativeText text3, int64_t number, NativeText text4,
                 NativeText text5);
  void SendLong(NativeText text, int64_t number);
  void SendLongText(NativeText text1, int64_t number, NativeText text2);
  void SendLongTexts(NativeText text1, int64_t number, NativeText text2, NativeText text3);
  void SendFloats(NativeText text1, NativeText text2, float number1, float number2, float number3,
                  NativeText text3);
  void SendFloatInt(NativeText text1, NativeText text2, NativeText text3, NativeText text4, float number1,
                    int32_t number2, NativeText text5);
  void Send2(NativeText text1, NativeText text2);
  void SendTextC(NativeText text);
  void SendInt(int32_t number);
  void SendFlagD(bool flag);
  void SendFlagE(bool flag);

 private:
  bool initialized = false;
};

}  // namespace mobile
