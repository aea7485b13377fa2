#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Value.h"
#include "engine/application/JavaRuntime.h"

namespace mobile {

/// A text argument of a native call; an empty optional is handed over as a null text.
using NativeText = std::optional<std::string>;

/// One argument of a native call, boxed as the phone side reads it: a null `Value` or a `std::string` for a
/// text, an `int32_t`, `int64_t`, `bool` or `float` for a number or truth value, a `std::vector<std::string>`
/// or `std::vector<int32_t>` for a list.
using NativeArgument = base::Value;
/// The arguments of one native call, in order.
using NativeArguments = engine::JavaArguments;

/// A list of exactly these arguments, moved in.
template <class... Arguments>
NativeArguments NativeArgumentsOf(Arguments&&... arguments) {
  NativeArguments list;
  list.reserve(sizeof...(Arguments));
  (list.push_back(std::forward<Arguments>(arguments)), ...);
  return list;
}

/// The one empty list that every call without arguments hands over.
const NativeArguments& NoNativeArguments();

/// The conversions of native calls. The texts of numbers are invariant: no grouping, '-' for minus, '.' for
/// the decimal point.
namespace Pack {

NativeArgument Text(NativeText text);
inline NativeArgument Int(int32_t number) { return NativeArgument(number); }
inline NativeArgument Long(int64_t number) { return NativeArgument(number); }
inline NativeArgument Bool(bool flag) { return NativeArgument(flag); }
inline NativeArgument Float(float number) { return NativeArgument(number); }
inline NativeArgument TextList(const std::vector<std::string>& texts) { return NativeArgument(texts); }
inline NativeArgument IntList(const std::vector<int32_t>& numbers) { return NativeArgument(numbers); }
/// A value that the caller chose, handed on unchanged.
inline NativeArgument Any(const base::Value& value) { return value; }

/// The decimal text, as "-5".
std::string NumberText(int64_t number);
/// The general text with at most 7 significant digits, as "1.5", "1e+07" or "3.333333".
std::string FloatText(float number);
/// "True" or "False".
std::string TrueFalseText(bool flag);
/// "true" or "false".
std::string LowerFlagText(bool flag);

inline NativeArgument IntText(int32_t number) { return NativeArgument(NumberText(number)); }
inline NativeArgument LongText(int64_t number) { return NativeArgument(NumberText(number)); }
inline NativeArgument FloatAsText(float number) { return NativeArgument(FloatText(number)); }
inline NativeArgument TrueFalse(bool flag) { return NativeArgument(TrueFalseText(flag)); }
/// "1" or "0".
inline NativeArgument Digit(bool flag) { return NativeArgument(std::string(flag ? "1" : "0")); }

}  // namespace Pack

/// A list of texts only, in order; an omitted text stays null.
template <class... Texts>
NativeArguments TextArgumentsOf(Texts&&... texts) {
  return NativeArgumentsOf(Pack::Text(NativeText(std::forward<Texts>(texts)))...);
}

}  // namespace mobile
