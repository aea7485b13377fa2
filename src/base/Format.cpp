/*
 * Fills the brace places of a pattern with formatted arguments. `FormatList` copies the literal
 * text and hands each place to `FillPlace`, which picks the argument, has it rendered and pads the
 * result. Numbers become a `Decimal`, so that rounding works on decimal digits rather than on
 * binary fractions. `FormatDecimal` then follows either a standard letter with a precision or a
 * `Picture` of digit places. Integers take a shortcut for D and X, which need no `Decimal`.
 */
#include "base/Format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

#include "base/Collections.h"
#include "base/Errors.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "base/Value.h"

namespace base {
namespace {

// Bounds the padding that one place can ask for, on either side: "{0,1001}" is refused.
constexpr int kMaxWidth = 1000;

/// A number as 0.digits x 10^point, without zeros at either end of the digits. Zero has none.
class Decimal {
 public:
  /// From "ddd" or "d.ddde+xx".
  Decimal(std::string_view text, bool negative) : negative(negative) {
    const std::size_t exponent = text.find('e');
    digits = Replace(text.substr(0, exponent), ".", "");
    // "1.25e+01" gives the digits "125" and the point 1 + 1 = 2, so 0.125 x 10^2 = 12.5. Without
    // an exponent the point follows the last digit.
    point = exponent == text.npos ? Count(digits) : ParseInt(text.substr(exponent + 1)) + 1;
    Normalize();
  }

  bool IsZero() const { return digits.empty(); }
  // A value that rounded to zero loses its sign: -0.001 with two decimals shows as "0.00".
  bool IsNegative() const { return negative && !IsZero(); }
  std::string Sign() const { return IsNegative() ? "-" : ""; }
  int DigitCount() const { return Count(digits); }
  int Exponent() const { return IsZero() ? 0 : point - 1; }

  void Scale(int powerOfTen) { point += IsZero() ? 0 : powerOfTen; }
  void RoundToDecimals(int decimals) { RoundToDigits(point + decimals); }

  // The first dropped digit alone decides, so halves go away from zero. With `kept` at 0, 0.5
  // still rounds up to 1; a negative `kept` leaves zero.
  void RoundToDigits(int kept) {
    if (kept >= DigitCount()) return;
    const bool up = kept >= 0 && digits[kept] >= '5';
    digits.resize(std::max(kept, 0));
    if (up) AddLastPlace();
    Normalize();
  }

  std::string Whole(int minDigits) const { return PadLeft(Stretch(0, point), minDigits, '0'); }
  std::string Fraction(int minDigits) const {
    return Stretch(point, std::max(DigitCount(), point + minDigits));
  }

 private:
  // Positions outside the digits read as '0'. For 0.05 the digits are "5" and the point is -1, so
  // the fraction runs from -1 to 1 and gives "05".
  std::string Stretch(int from, int to) const {
    std::string text;
    for (int i = from; i < to; ++i) text += HasIndex(digits, i) ? digits[i] : '0';
    return text;
  }

  void AddLastPlace() {
    while (digits.ends_with('9')) digits.pop_back();
    // All digits were nines: 9.9 rounded to one digit becomes 0.1 x 10^2, which is 10.
    if (digits.empty()) {
      digits = "1";
      ++point;
    } else {
      ++digits.back();
    }
  }

  void Normalize() {
    while (digits.ends_with('0')) digits.pop_back();
    if (IsZero()) point = 0;
  }

  std::string digits;
  int point = 0;
  bool negative;
};

std::string Grouped(std::string whole) {
  // Works from the right, so that an inserted comma does not shift the places still to come:
  // "1234567", "1234,567", "1,234,567".
  for (int i = Count(whole) - 3; i > 0; i -= 3) whole.insert(i, ",");
  return whole;
}

std::string Plain(const Decimal& number, int minDecimals, bool grouped = false) {
  const std::string fraction = number.Fraction(minDecimals);
  return number.Sign() + (grouped ? Grouped(number.Whole(1)) : number.Whole(1)) +
         (fraction.empty() ? "" : "." + fraction);
}

std::string Fixed(Decimal number, int decimals, bool grouped) {
  number.RoundToDecimals(decimals);
  return Plain(number, decimals, grouped);
}

std::string Scientific(Decimal number, int minDecimals, char mark, int exponentDigits) {
  const int exponent = number.Exponent();
  // Leaves one digit before the point. The exponent's width below has one more for its sign, so
  // two digits give "+05".
  number.Scale(-exponent);
  return fmt::format("{}{}{:+0{}}", Plain(number, minDecimals), mark, exponent, exponentDigits + 1);
}

std::string General(Decimal number, int precision, char mark) {
  number.RoundToDigits(precision);
  // Judged after rounding: at precision 3, 1234 becomes 1230 with exponent 3 and shows as
  // "1.23E+03". On the small side 0.0001 stays plain and 0.00001 turns to "1E-05".
  const bool plain = number.Exponent() > -5 && number.Exponent() < precision;
  return plain ? Plain(number, 0) : Scientific(number, 0, mark, 2);
}

/// One section of a format such as "#,0.0#%": digit places with literal text between them.
class Picture {
 public:
  explicit Picture(std::string_view format) {
    for (std::size_t i = 0; i < format.size(); ++i) {
      const char c = format[i];
      if (c == '\\' && i + 1 < format.size()) {
        Literal() += format[++i];
      } else if (c == '\'' || c == '"') {
        while (++i < format.size() && format[i] != c) Literal() += format[i];
      } else {
        ReadSymbol(c);
      }
    }
    // Commas after the last whole place divide by a thousand each: "0,," shows 12000000 as "12".
    // With a point, `ReadSymbol` has already counted them.
    if (!hasPoint) scale -= 3 * pendingCommas;
  }

  Decimal Rounded(Decimal number) const {
    number.Scale(scale);
    // Scaling comes first, so that "0%" rounds 12.5 and not 0.125. The decimals equal the fraction
    // places, as `afterFraction` has one extra entry for the text right after the point.
    number.RoundToDecimals(Count(afterFraction) - 1);
    return number;
  }

  /// Without a sign.
  std::string Show(const Decimal& rounded) const {
    const std::string whole = rounded.Whole(minWhole);
    const std::string fraction = rounded.Fraction(minFraction);
    const int places = Count(afterWhole) - 1;
    std::string text = afterWhole[0];
    if (places > 0 || hasPoint) {
      // `left` counts places from the right. Surplus digits come out before the first place's
      // text: 12345 in "00-00" gives "123-45". Where digits are lacking, the literal text still
      // appears.
      for (int left = std::max(places, Count(whole)); left > 0; --left) {
        if (left <= Count(whole)) text += whole[whole.size() - left];
        if (left <= Count(whole) && grouped && left > 1 && left % 3 == 1) text += ',';
        if (left <= places) text += afterWhole[places - left + 1];
      }
    }
    if (!fraction.empty()) text += '.';
    for (int i = 0; i < Count(afterFraction); ++i) {
      if (HasIndex(fraction, i - 1)) text += fraction[i - 1];
      text += afterFraction[i];
    }
    return text;
  }

 private:
  std::string& Literal() { return hasPoint ? afterFraction.back() : afterWhole.back(); }

  void ReadSymbol(char symbol) {
    if (symbol == '0' || symbol == '#') {
      AddPlace(symbol == '0');
    } else if (symbol == '.') {
      if (!hasPoint) scale -= 3 * pendingCommas;
      hasPoint = true;
    } else if (symbol == ',') {
      // The meaning is open until the next symbol: a further whole place makes it grouping, a
      // point or the end makes it scaling. Before the first place it is ignored.
      if (afterWhole.size() > 1) ++pendingCommas;
    } else {
      if (symbol == '%') scale += 2;
      Literal() += symbol;
    }
  }

  void AddPlace(bool required) {
    if (hasPoint) {
      // The place's own position, so earlier '#' places become required too: "0.#0" shows at least
      // two decimals.
      if (required) minFraction = Count(afterFraction);
      afterFraction.emplace_back();
      return;
    }
    // After the first '0', a '#' counts as required as well: "0#" shows 5 as "05".
    if (required || minWhole > 0) ++minWhole;
    if (std::exchange(pendingCommas, 0) > 0) grouped = true;
    afterWhole.emplace_back();
  }

  // The text before the first place, then the text after each place.
  std::vector<std::string> afterWhole{1};
  std::vector<std::string> afterFraction{1};
  int minWhole = 0;
  int minFraction = 0;
  int scale = 0;
  int pendingCommas = 0;
  bool grouped = false;
  bool hasPoint = false;
};

/// Up to three sections, for positive numbers, negative ones and zero.
std::string FormatByPicture(const Decimal& number, std::string_view format) {
  std::vector<std::string> sections = Split(format, ';');
  sections.resize(3);
  // A negative section replaces the minus sign with its own text: "0;(0)" shows -5 as "(5)".
  const bool ownSign = number.IsNegative() && !sections[1].empty();
  const Picture picture(sections[ownSign ? 1 : 0]);
  const Decimal rounded = picture.Rounded(number);
  // Tested after rounding, so -0.01 under "0.0;(0.0);zero" gives "zero". Without a third section
  // the first one serves.
  if (rounded.IsZero()) return Picture(sections[sections[2].empty() ? 0 : 2]).Show(rounded);
  return (ownSign ? "" : rounded.Sign()) + picture.Show(rounded);
}

/// A letter and up to two digits of precision.
struct StandardFormat {
  // Gives nothing for a format of another shape, which the caller then takes as a picture: "N2" is
  // standard, "0.00" is not.
  static std::optional<StandardFormat> Read(std::string_view format) {
    if (format.empty()) format = "G";
    const auto first = static_cast<unsigned char>(format[0]);
    if (!std::isalpha(first) || format.size() > 3 ||
        format.find_first_not_of("0123456789", 1) != format.npos) {
      return std::nullopt;
    }
    return StandardFormat{static_cast<char>(std::toupper(first)), std::isupper(first) != 0,
                          TryParseInt(format.substr(1))};
  }

  char letter;
  bool upperCase;
  std::optional<int> precision;
};

/// `plainDigits` is how many whole digits the type shows before it turns to an exponent.
std::string FormatDecimal(Decimal number, std::string_view format, int plainDigits) {
  const auto standard = StandardFormat::Read(format);
  if (!standard) return FormatByPicture(number, format);

  const auto& [letter, upperCase, precision] = *standard;
  const char mark = upperCase ? 'E' : 'e';
  // At least as many digits as the number has, so none is rounded away. With `plainDigits` at 7,
  // 1000000 stays plain and 10000000 becomes "1E+07".
  const int shortest = std::max(plainDigits, number.DigitCount());
  switch (letter) {
    case 'F': return Fixed(number, precision.value_or(2), false);
    case 'N': return Fixed(number, precision.value_or(2), true);
    case 'G': return General(number, precision > 0 ? *precision : shortest, mark);
    case 'R': return General(number, shortest, 'E');
    case 'P': number.Scale(2); return Fixed(number, precision.value_or(2), true) + " %";
    case 'E':
      // Rounds before `Scientific` takes the exponent, because rounding can raise it: 9.99 as "E1"
      // becomes "1.0E+001".
      number.RoundToDigits(precision.value_or(6) + 1);
      return Scientific(number, precision.value_or(6), mark, 3);
    default: throw FormatError(fmt::format("\"{}\" is no format for this number", format));
  }
}

template <class Real>
std::string FormatReal(Real number, std::string_view format, int plainDigits) {
  if (std::isnan(number)) return "NaN";
  if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
  char buffer[32];
  const char* end =
      std::to_chars(buffer, std::end(buffer), std::abs(number), std::chars_format::scientific).ptr;
  return FormatDecimal(Decimal(std::string_view(buffer, end), number < 0), format, plainDigits);
}

std::string FormatInteger(std::uint64_t bits, int bytes, bool isSigned, std::string_view format) {
  const bool negative = isSigned && static_cast<std::int64_t>(bits) < 0;
  // Negating the unsigned bits also works for the lowest 64-bit number, whose positive counterpart
  // does not fit a signed one.
  const std::string digits = std::to_string(negative ? -bits : bits);
  const auto standard = StandardFormat::Read(format.empty() ? "D" : format);
  if (standard && standard->letter == 'D') {
    return (negative ? "-" : "") + PadLeft(digits, standard->precision.value_or(0), '0');
  }
  if (standard && standard->letter == 'X') {
    // Negative numbers arrive widened to 64 bits; the mask cuts them back to their type, so an
    // `int` of -1 is "ffffffff".
    const std::string hex = fmt::format("{:x}", bits & (~0ull >> (64 - 8 * bytes)));
    return PadLeft(standard->upperCase ? ToUpper(hex) : hex, standard->precision.value_or(0), '0');
  }
  return FormatDecimal(Decimal(digits, negative), format, Count(digits));
}

[[noreturn]] void ThrowBadPattern(std::string_view pattern, std::string_view reason) {
  throw FormatError(fmt::format("The pattern \"{}\" {}", pattern, reason));
}

/// `place` is what stands between the braces.
std::string FillPlace(std::string_view pattern, std::string_view place,
                      std::span<const FormatArg> arguments) {
  // The first colon ends the head, so a format may hold colons, and commas too: "{0:#,0}" has no
  // width.
  const std::size_t colon = place.find(':');
  const std::string_view head = place.substr(0, colon);
  const std::size_t comma = head.find(',');
  const auto index = TryParseInt(head.substr(0, comma));
  const auto width = comma == head.npos ? 0 : TryParseInt(head.substr(comma + 1));
  if (!index || !width || !IsDigit(head[0]) || *width > kMaxWidth || *width < -kMaxWidth) {
    ThrowBadPattern(pattern, fmt::format("has the bad place {{{}}}", place));
  }
  if (!HasIndex(arguments, *index)) ThrowBadPattern(pattern, fmt::format("lacks argument {}", *index));

  const std::string text = arguments[*index].Render(colon == place.npos ? "" : place.substr(colon + 1));
  if (*width == 0) return text;
  return *width < 0 ? PadRight(text, -*width) : PadLeft(text, *width);
}

// Tries the types in turn. A value of none of them becomes its text, which ignores formats.
template <class T, class... Others>
FormatArg UnboxAs(const Value& boxed) {
  if (boxed.Is<T>()) return boxed.As<T>();
  if constexpr (sizeof...(Others) > 0) {
    return UnboxAs<Others...>(boxed);
  } else {
    return boxed.ToString();
  }
}

}  // namespace

FormatArg FormatArg::Unbox(const Value& boxed) {
  return UnboxAs<int, float, double, std::int64_t, std::uint64_t, std::uint32_t, std::int16_t, std::uint16_t,
                 std::int8_t, std::uint8_t, DateTime, TimeSpan>(boxed);
}

std::string FormatArg::Render(std::string_view format) const {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* number = std::get_if<Integer>(&value)) {
    return FormatInteger(number->bits, number->bytes, number->isSigned, format);
  }
  if (const auto* number = std::get_if<float>(&value)) return FormatReal(*number, format, 7);
  if (const auto* number = std::get_if<double>(&value)) return FormatReal(*number, format, 15);
  if (const auto* date = std::get_if<DateTime>(&value)) return date->ToString(format);
  return std::get<TimeSpan>(value).ToString(format);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArg> arguments) {
  std::string text;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c != '{' && c != '}') {
      text += c;
    } else if (pattern.substr(i + 1).starts_with(c)) {
      text += pattern[i++];
    } else {
      // The first closing brace ends the place, so a format cannot contain one. "{{{0}}}" with 5
      // gives "{5}".
      const std::size_t end = pattern.find('}', i);
      if (c == '}' || end == pattern.npos) ThrowBadPattern(pattern, "has a brace without its partner");
      text += FillPlace(pattern, pattern.substr(i + 1, end - i - 1), arguments);
      i = end;
    }
  }
  return text;
}

std::string FormatList(std::string_view pattern, const std::vector<Value>& arguments) {
  const std::vector<FormatArg> list(arguments.begin(), arguments.end());
  return FormatList(pattern, std::span<const FormatArg>(list));
}

}  // namespace base
