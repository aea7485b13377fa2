/*
 * Turns typed arguments into static calls on three native classes. Each namespace has its own
 * `Call`, which fixes the class name; the wrappers around it fix the method name, pack their
 * arguments and pass through it. No state is kept and no answer is returned here. `OptionText` is
 * where data is reshaped: it flattens an ordered map into one text, which `CallWithOptions` then
 * hands to `CallB6`.
 */
#include "mobile/promo/PromoNativeCalls.h"

#include <fmt/format.h>

#include "mobile/native/NativeBridge.h"
#include "mobile/native/Separators.h"

namespace mobile {

namespace PromoNativeCallsA {

// Class and method names travel as plain strings, so the compiler cannot notice when one no longer
// matches the native side.
void Call(std::string_view method, const NativeArguments& arguments) {
  NativeBridge::CallStatic("tactics.promo.Requests", method, arguments);
}

void CallD(NativeText request) { Call("requestD", TextArgumentsOf(std::move(request))); }
void CallC(NativeText request) { Call("requestC", TextArgumentsOf(std::move(request))); }
void CallE(NativeText request) { Call("requestE", TextArgumentsOf(std::move(request))); }
void CallF(NativeText request) { Call("requestF", TextArgumentsOf(std::move(request))); }
void CallG(NativeText request) { Call("requestG", TextArgumentsOf(std::move(request))); }
void CallH(NativeText request) { Call("requestH", TextArgumentsOf(std::move(request))); }
void CallJ(NativeText request) { Call("requestJ", TextArgumentsOf(std::move(request))); }
void CallK(NativeText request) { Call("requestK", TextArgumentsOf(std::move(request))); }
// The caller packs the value for A1 to A8, for example with `Pack::Text`, so these wrappers put no
// limit on its type.
void CallA1(const NativeArgument& value) { Call("a1", NativeArgumentsOf(value)); }
void CallA2(const NativeArgument& value) { Call("a2", NativeArgumentsOf(value)); }
void CallA3(const NativeArgument& value) { Call("a3", NativeArgumentsOf(value)); }
void CallA4(const NativeArgument& value) { Call("a4", NativeArgumentsOf(value)); }
void CallA5(const NativeArgument& value) { Call("a5", NativeArgumentsOf(value)); }
void CallA6(const NativeArgument& value) { Call("a6", NativeArgumentsOf(value)); }
void CallA7(const NativeArgument& value) { Call("a7", NativeArgumentsOf(value)); }
void CallA8(const NativeArgument& value) { Call("a8", NativeArgumentsOf(value)); }
void CallA0() { Call("a0", NoNativeArguments()); }

}  // namespace PromoNativeCallsA

namespace PromoNativeCallsB {

void Call(std::string_view method, const NativeArguments& arguments) {
  NativeBridge::CallStatic("tactics.promo.Options", method, arguments);
}

void CallB0() { Call("b0", NoNativeArguments()); }
void CallB1(bool flag) { Call("b1", NativeArgumentsOf(Pack::Bool(flag))); }
void CallB2(int64_t number) { Call("b2", NativeArgumentsOf(Pack::Long(number))); }
void CallB3(int64_t number) { Call("b3", NativeArgumentsOf(Pack::Long(number))); }
void CallB4(NativeText text) { Call("b4", TextArgumentsOf(std::move(text))); }
void CallB5(NativeText text1, NativeText text2) {
  Call("b5", TextArgumentsOf(std::move(text1), std::move(text2)));
}
void CallB6(NativeText text, NativeText options) {
  Call("b6", TextArgumentsOf(std::move(text), std::move(options)));
}

// A null map and an empty one both give `nullopt`, not an empty text. For the entries a=1 and b=2,
// `joined` grows from "a~1" to "a~1&b~2".
NativeText OptionText(const base::OrderedMap<std::string, base::Value>* options) {
  if (!options || options->empty()) return std::nullopt;
  std::string joined;
  for (const auto& [key, value] : *options) {
    if (value.IsNull())
      throw base::NullError(fmt::format("PromoNativeCallsB.CallWithOptions: option {} is null", key));
    // `joined` is empty just before the first entry: even an empty key with an empty value leaves
    // a field separator behind, so later entries are still set apart.
    if (!joined.empty()) joined += kPromoPairSeparator;
    joined += key;
    joined += kPromoFieldSeparator;
    joined += value.ToString();
  }
  return joined;
}

// `OptionText` runs while the arguments are being made, so its error leaves before `CallB6` is
// entered.
void CallWithOptions(NativeText text, const base::OrderedMap<std::string, base::Value>* options) {
  CallB6(std::move(text), OptionText(options));
}

}  // namespace PromoNativeCallsB

namespace PromoNativeCallsC {

void Call(std::string_view method, const NativeArguments& arguments) {
  NativeBridge::CallStatic("tactics.promo.Payload", method, arguments);
}

void CallPayload(NativeText payload) { Call("payload", TextArgumentsOf(std::move(payload))); }

}  // namespace PromoNativeCallsC

}  // namespace mobile
