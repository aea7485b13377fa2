/*
 * Checks the filling of templates, the display of numbers by format text, and the strict parsing
 * of numbers and flags. Each function is given tables of good and bad input. Malformed templates
 * throw, while the Try forms of parsing answer with nothing.
 */
#include "base/Format.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/Errors.h"
#include "base/Parse.h"
#include "base/Value.h"

namespace base {
namespace {

TEST(FormatTest, FillsPlaces) {
  // Doubled braces stand for a single one, so the last part is a brace, the third argument and a
  // brace.
  EXPECT_EQ(Format("{1}{0}{1} {{{2}}}", "a", std::string("b"), true), "bab {True}");
  // A positive width aligns right and a negative one left. The width counts characters and not
  // bytes: the one sign takes three bytes in UTF-8 and still gets two spaces.
  EXPECT_EQ(Format("[{0,4:00}][{1,-3}]", 7, "勇"), "[  07][勇  ]");
  EXPECT_EQ(FormatList("{0:00} {1:F1} {2}{3}", std::vector<Value>{7, 0.25f, "a", nullptr}), "07 0.3 a");
  for (const char* bad : {"{1}", "{0", "0}", "{}", "{a}", "{-0}", "{0,x}", "{0:Q}"}) {
    EXPECT_THROW(Format(bad, 1), FormatError) << bad;
  }
}

TEST(FormatTest, ShowsNumbers) {
  // Rounding goes by the decimal digits as shown: 0.995 becomes 1.00 although its binary value
  // lies slightly lower. A negative number that rounds to zero loses its sign, and 0.2 takes the
  // third section of its format because it rounds to zero there.
  const struct {
    FormatArg number;
    const char* format;
    const char* text;
  } cases[] = {
      {3.0f, "", "3"},
      {0.1f, "", "0.1"},
      {-0.0f, "", "0"},
      {0.0001, "", "0.0001"},
      {0.00001f, "", "1E-05"},
      {1e7f, "", "1E+07"},
      {16777216.0f, "R", "16777216"},
      {1e14, "", "100000000000000"},
      {-INFINITY, "F1", "-Infinity"},
      {-5, "D3", "-005"},
      {-1, "X", "FFFFFFFF"},
      {std::uint8_t{10}, "x2", "0a"},
      {1200, "G", "1200"},
      {2.5f, "F0", "3"},
      {0.995, "F2", "1.00"},
      {-0.004, "F2", "0.00"},
      {0.05, "F1", "0.1"},
      {-1234567, "N0", "-1,234,567"},
      {0.256f, "P1", "25.6 %"},
      {1234.5, "E2", "1.23E+003"},
      {1234.5, "G3", "1.23E+03"},
      {5, "00", "05"},
      {123, "00", "123"},
      {1.5f, "0.##", "1.5"},
      {2.001f, "0.##", "2"},
      {0.5f, "#.0", ".5"},
      {0.125f, "0%", "13%"},
      {1234567, "#,0", "1,234,567"},
      {1234567, "0,K", "1235K"},
      {1234, "00:00", "12:34"},
      {-3, "0'x'", "-3x"},
      {3, "+0;(0);none", "+3"},
      {-3, "+0;(0);none", "(3)"},
      {0.2, "+0;(0);none", "none"},
  };
  for (const auto& [number, format, text] : cases) EXPECT_EQ(ToText(number, format), text) << format;
}

TEST(ParseTest, WholeNumbers) {
  EXPECT_EQ(ParseInt(" +12\n"), 12);
  // Written as a difference because 2147483648 alone does not fit in an int.
  EXPECT_EQ(ParseInt("-2147483648"), -2147483647 - 1);
  EXPECT_EQ(TryParse<std::uint8_t>("-1"), std::nullopt);
  EXPECT_EQ(ParseHex("fF"), 255u);
  for (const char* bad : {"", "-", "+-1", "1.0", "1,000", "1 2", "2147483648"}) {
    EXPECT_EQ(TryParseInt(bad), std::nullopt) << bad;
  }
  EXPECT_THROW(ParseInt("x"), FormatError);
}

TEST(ParseTest, RealNumbersAndFlags) {
  EXPECT_EQ(ParseFloat(" -1,234.5e1 "), -12345.0f);
  EXPECT_EQ(ParseFloat(".5"), 0.5f);
  // A number too small for a float becomes zero, but 1e39, which is too large, is refused below.
  EXPECT_EQ(ParseFloat("1e-60"), 0.0f);
  EXPECT_TRUE(std::isnan(ParseDouble("NaN")));
  // Commas may group digits in the whole part, but may neither lead nor follow the decimal point.
  for (const char* bad : {"", ".", ",1", "1.2,3", "1e", "inf", "0x10", "1f", "1e39"}) {
    EXPECT_EQ(TryParseFloat(bad), std::nullopt) << bad;
  }
  EXPECT_TRUE(ParseBool(" TRUE "));
  EXPECT_EQ(TryParseBool("1"), std::nullopt);
}

}  // namespace
}  // namespace base
