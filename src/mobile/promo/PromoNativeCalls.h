#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/OrderedMap.h"
#include "mobile/native/NativeArgument.h"

// The promo plug-in's three native classes. Each operation hands its own method name and its arguments to the
// native bridge; answers come back through the promo bridges' reply methods.
namespace mobile {

/// The request bridges' and the connector's class.
namespace PromoNativeCallsA {
void Call(std::string_view method, const NativeArguments& arguments);
/// One request text each.
void CallD(NativeText request);
void CallC(NativeText request);
void CallE(NativeText request);
void CallF(NativeText request);
void CallG(NativeText request);
void CallH(NativeText request);
void CallJ(NativeText request);
void CallK(NativeText request);
/// One value each, handed over as it is.
void CallA1(const NativeArgument& value);
void CallA2(const NativeArgument& value);
void CallA3(const NativeArgument& value);
void CallA4(const NativeArgument& value);
void CallA5(const NativeArgument& value);
void CallA6(const NativeArgument& value);
void CallA7(const NativeArgument& value);
void CallA8(const NativeArgument& value);
void CallA0();
/// The empty text; no native call is made.
inline std::string TextQuery() { return {}; }
}  // namespace PromoNativeCallsA

namespace PromoNativeCallsB {
void Call(std::string_view method, const NativeArguments& arguments);
void CallB0();
void CallB1(bool flag);
void CallB2(int64_t number);
void CallB3(int64_t number);
void CallB4(NativeText text);
void CallB5(NativeText text1, NativeText text2);
void CallB6(NativeText text, NativeText options);
/// Sends the text with the options as one text, "key~value&key~value" in the options' order (the promo field
/// and pair separators), or null for none. Throws `NullError` for a null value, and then sends nothing.
void CallWithOptions(NativeText text, const base::OrderedMap<std::string, base::Value>* options);
/// The option text of `CallWithOptions`.
NativeText OptionText(const base::OrderedMap<std::string, base::Value>* options);
}  // namespace PromoNativeCallsB

/// The payload bridge's class.
namespace PromoNativeCallsC {
void Call(std::string_view method, const NativeArguments& arguments);
/// The JSON payload.
void CallPayload(NativeText payload);
}  // namespace PromoNativeCallsC

}  // namespace mobile
