/*
 * Checks how text in an input field is cut to ten units, where the mode decides how many units a
 * character takes. Table rows set the text and the mode, apply the limit and read the field back.
 */
#include "engine/ui/InputField.h"
#include "util/UtilTest.h"
#include "util/ui/InputWidthLimiter.h"

namespace util {
namespace {

using WidthLimitTest = UtilTest;

TEST_F(WidthLimitTest, EachModeCutsAtTenUnits) {
  struct Case {
    int mode;
    std::string typed, kept;
  };
  const std::string cjk = "水夜火光灯";
  // In mode 1 an accented letter takes two units, and so does the question mark: 3 + 2 + 5 = 10. A
  // character that would cross the limit is dropped whole, as when nine letters leave one unit for
  // an emoji that needs two. An unknown mode such as 7 empties the field.
  const Case cases[] = {
      {1, "abcdefghij", "abcdefghij"},
      {1, "abcdefghijkl", "abcdefghij"},
      {1, "éééééé", "ééééé"},
      {1, "abc?defghij", "abc?defgh"},
      {2, "", ""},
      {2, "ab" + cjk, "ab水夜火光"},
      {3, "ab" + cjk, "ab水夜火光"},
      // Latin-1 letters have a zero high byte in UTF-16.
      {3, "ééééééééé", "ééééééééé"},
      {3, "😀😀😀😀😀😀", "😀😀😀😀😀"},
      {3, "abcdefghi😀", "abcdefghi"},
      {4, "ab" + cjk, "ab水夜火光"},
      {2, "abcdefghijklmnopqrst", "abcdefghij"},
      {7, "abc", ""},
  };
  InputField& field = Spawn<InputField>();
  InputWidthLimiter& limiter = field.GetGameObject().AddComponent<InputWidthLimiter>();
  limiter.inputField = &field;
  for (const Case& c : cases) {
    field.SetText(c.typed);
    limiter.widthMode = c.mode;
    limiter.ApplyLimit();
    EXPECT_EQ(field.GetText(), c.kept) << c.mode << " " << c.typed;
  }
  // The emoji is a pair of UTF-16 units: 2 + 2 + 6 = 10.
  EXPECT_EQ(InputWidthLimiter::LimitUtf16("ab😀cdefghijk"), "ab😀cdefgh");
}

}  // namespace
}  // namespace util
