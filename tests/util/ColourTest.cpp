/*
 * Tests conversion between RGB and HSV and the blending of HSV colours. One case compares against
 * values printed by a Python script, and the other covers hues at the seam, colours without a hue,
 * and blend factors beyond 1.
 */
#include "base/Parse.h"
#include "base/Text.h"
#include "util/ModelCheck.h"
#include "util/UtilTest.h"
#include "util/math/HsvColor.h"

namespace util {
namespace {

TEST(HsvColour, MatchesPythonsColorsysOnTenThousandColours) {
  int compared = 0;
  ReadScriptOutput("hsv_colours.py 10000", [&](const std::string& line) {
    std::vector<float> n;
    for (const std::string& word : base::Split(line, ' ')) n.push_back(base::Parse<float>(word));
    // A line holds red, green, blue, then hue, saturation, value, then the colour converted back.
    // A failed ASSERT leaves just this lambda, but it also skips the count, so the total below
    // fails too.
    ASSERT_EQ(n.size(), 9u);
    const HsvColor hsv(Color(n[0], n[1], n[2], 0.25f));
    EXPECT_NEAR(hsv.h, n[3], 1e-5f) << line;
    EXPECT_NEAR(hsv.s, n[4], 1e-5f) << line;
    EXPECT_NEAR(hsv.v, n[5], 1e-5f) << line;
    EXPECT_EQ(hsv.a, 0.25f);
    const Color back = HsvColor(n[3], n[4], n[5]).ToColor();
    EXPECT_NEAR(back.r, n[6], 1e-5f) << line;
    EXPECT_NEAR(back.g, n[7], 1e-5f) << line;
    EXPECT_NEAR(back.b, n[8], 1e-5f) << line;
    ++compared;
  });
  EXPECT_EQ(compared, 10000);
}

TEST(HsvColour, EdgesOfTheWheel) {
  const HsvColor yellow(Color(1, 1, 0, 1));
  EXPECT_NEAR(yellow.h, 1.f / 6, 1e-6f);
  const HsvColor grey(Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_EQ(grey.s, 0);
  EXPECT_EQ(grey.v, 0.5f);
  // A hue beyond 1 gives black, while exactly 1 is still red.
  EXPECT_EQ(HsvColor(1.0001f, 1, 1).ToColor(), Color(0, 0, 0, 1));
  EXPECT_EQ(HsvColor(1, 1, 1).ToColor(), Color(1, 0, 0, 1));

  // The short way from 0.9 to 0.1 is 0.2 across the seam, not 0.8 back through 0.5. Halfway lies
  // at 1, which fmod folds to 0.
  const HsvColor middle = HsvColor::Lerp({0.9f, 1, 1}, {0.1f, 1, 1}, 0.5f);
  EXPECT_NEAR(std::fmod(middle.h, 1.f), 0, 1e-5f);
  // Black has no hue or saturation of its own, so both come whole from the other colour. Value and
  // alpha still blend: 0.25 * 1 = 0.25 and 1 - 0.25 * 0.5 = 0.875.
  const HsvColor fromBlack = HsvColor::Lerp({0, 0, 0}, {0.6f, 0.8f, 1, 0.5f}, 0.25f);
  EXPECT_EQ(fromBlack.h, 0.6f);
  EXPECT_EQ(fromBlack.s, 0.8f);
  EXPECT_EQ(fromBlack.v, 0.25f);
  EXPECT_EQ(fromBlack.a, 0.875f);
  EXPECT_EQ(HsvColor::Lerp({0.2f, 1, 1}, {0.3f, 1, 1}, 7).h, 0.3f);
  EXPECT_EQ(HsvColor(0.5f, 0.25f, 1).ToString(), "H: 0.5 S: 0.25 V: 1");
}

}  // namespace
}  // namespace util
