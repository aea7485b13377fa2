#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tween/Ease.h"

using namespace tween;

namespace {

// The distance of two floats in units in the last place of the given scale: a curve that ends in "+ s"
// cancels digits near 0, so its rounding error is that of its operands, not of its result. NaN is at distance
// 0 from NaN only.
double UlpDistance(float a, float b, float scale) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b) ? 0 : INFINITY;
  const float magnitude = std::max({std::fabs(a), std::fabs(b), scale});
  const float ulp = std::nextafter(magnitude, INFINITY) - magnitude;
  return std::fabs(static_cast<double>(a) - b) / ulp;
}

std::string Output(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {};
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
  pclose(pipe);
  return output;
}

EaseFunction CurveNamed(const std::string& name) {
  for (int value = 0; value < kEaseKindCount; ++value) {
    if (name == Ease::EaseKindName(static_cast<EaseKind>(value)))
      return Ease::SelectEase(static_cast<EaseKind>(value));
  }
  return nullptr;
}

}  // namespace

TEST(EaseTest, EveryCurveMatchesAnIndependentSinglePrecisionEvaluationWithinTwoUlp) {
  const std::string table = Output(std::string("python3 ") + EASE_TABLE_SCRIPT);
  std::istringstream lines(table);
  std::string line;
  std::map<std::string, int> rows;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string name, start, end, t, value;
    std::getline(fields, name, ',');
    std::getline(fields, start, ',');
    std::getline(fields, end, ',');
    std::getline(fields, t, ',');
    std::getline(fields, value);
    const EaseFunction curve = CurveNamed(name);
    ASSERT_NE(curve, nullptr) << name;
    const float expected = std::strtof(value.c_str(), nullptr);
    const float s = std::stof(start), e = std::stof(end);
    const float actual = curve(s, e, std::strtof(t.c_str(), nullptr));
    EXPECT_LE(UlpDistance(actual, expected, std::max(std::fabs(s), std::fabs(e))), 2)
        << name << " from " << start << " to " << end << " at " << t << ": " << actual << " against "
        << expected;
    ++rows[name];
  }
  EXPECT_EQ(rows.size(), 32u);
  for (const auto& [name, count] : rows) EXPECT_EQ(count, 2 * 1003) << name;
}

TEST(EaseTest, EveryCurveButTheExponentialsIsExactAtBothEnds) {
  for (int value = 0; value < 32; ++value) {
    const auto kind = static_cast<EaseKind>(value);
    if (kind == EaseKind::ExpoIn || kind == EaseKind::ExpoOut || kind == EaseKind::ExpoInOut) continue;
    const EaseFunction curve = Ease::SelectEase(kind);
    ASSERT_NE(curve, nullptr) << value;
    EXPECT_EQ(curve(2.0f, 7.0f, 0.0f), 2.0f) << Ease::EaseKindName(kind);
    EXPECT_EQ(curve(2.0f, 7.0f, 1.0f), 7.0f) << Ease::EaseKindName(kind);
  }
}

TEST(EaseTest, TheExponentialsStopAThousandTwentyFourthShortOfTheirEnds) {
  // 2^(10 (t - 1)) is 1/1024 at t = 0, and 1 - 2^(-10 t) is 1 - 1/1024 at t = 1.
  EXPECT_FLOAT_EQ(Ease::EaseExpoIn(0.0f, 1024.0f, 0.0f), 1.0f);
  EXPECT_FLOAT_EQ(Ease::EaseExpoIn(0.0f, 1024.0f, 1.0f), 1024.0f);
  EXPECT_FLOAT_EQ(Ease::EaseExpoOut(0.0f, 1024.0f, 0.0f), 0.0f);
  EXPECT_FLOAT_EQ(Ease::EaseExpoOut(0.0f, 1024.0f, 1.0f), 1023.0f);
  EXPECT_FLOAT_EQ(Ease::EaseExpoInOut(0.0f, 1024.0f, 0.0f), 0.5f);
  EXPECT_FLOAT_EQ(Ease::EaseExpoInOut(0.0f, 1024.0f, 1.0f), 1023.5f);
}

TEST(EaseTest, LinearAndSpringClampProgressOutsideZeroToOne) {
  for (const EaseFunction curve : {Ease::EaseLinear, Ease::EaseSpring}) {
    EXPECT_EQ(curve(2.0f, 7.0f, 1.5f), 7.0f);
    EXPECT_EQ(curve(2.0f, 7.0f, -0.5f), 2.0f);
  }
}

TEST(EaseTest, BounceOutTakesItsSecondSegmentAtTheFirstThreshold) {
  const float threshold = 1.0f / 2.75f;
  // Second segment: 7.5625 (t - 1.5/2.75)^2 + 0.75, which is 1 at the threshold.
  EXPECT_NEAR(Ease::EaseBounceOut(0.0f, 1.0f, threshold), 7.5625f * 0.0330579f + 0.75f, 1e-5f);
  // Just below it the first segment gives 7.5625 t^2, also about 1 but from below.
  EXPECT_LT(Ease::EaseBounceOut(0.0f, 1.0f, std::nextafter(threshold, 0.0f)), 1.0f);
}

TEST(EaseTest, InOutCurvesSwitchBranchAtTheMiddle) {
  // At t = 0.5, u = 1 takes the second branch: QuadInOut gives -(1/2)(0 - 1) = half the way.
  EXPECT_EQ(Ease::EaseQuadInOut(0.0f, 1.0f, 0.5f), 0.5f);
  EXPECT_EQ(Ease::EaseExpoInOut(0.0f, 1.0f, 0.5f), 0.5f);
  EXPECT_EQ(Ease::EaseElasticInOut(0.0f, 1.0f, 0.5f),
            0.5f * std::pow(2.0f, 0.0f) * std::sin(-0.075f * 6.2831855f / 0.3f) + 1.0f);
}

TEST(EaseTest, AnglesTurnTheShorterWayWithoutWrapping) {
  EXPECT_EQ(Ease::EaseAngle(350.0f, 10.0f, 0.5f), 360.0f);
  EXPECT_EQ(Ease::EaseAngle(10.0f, 350.0f, 0.5f), 0.0f);
  EXPECT_EQ(Ease::EaseAngle(0.0f, 90.0f, 0.5f), 45.0f);
}

TEST(EaseTest, PunchIsZeroAtBothEndsWhateverTheAmplitude) {
  for (const float amplitude : {1.0f, -4.0f, 250.0f}) {
    EXPECT_EQ(Ease::EasePunch(amplitude, 0.0f), 0.0f);
    EXPECT_EQ(Ease::EasePunch(amplitude, 1.0f), 0.0f);
  }
  // a 2^(-10t) sin(2 pi t / 0.3) at t = 0.075: a quarter period, the sine is 1.
  EXPECT_NEAR(Ease::EasePunch(2.0f, 0.075f), 2.0f * std::pow(2.0f, -0.75f), 1e-5f);
}

TEST(EaseTest, PunchAndValuesOutsideTheEnumerationSelectNoCurve) {
  EXPECT_EQ(Ease::SelectEase(EaseKind::Punch), nullptr);
  EXPECT_EQ(Ease::SelectEase(static_cast<EaseKind>(33)), nullptr);
  EXPECT_EQ(Ease::SelectEase(static_cast<EaseKind>(-1)), nullptr);
  EXPECT_EQ(Ease::SelectEase(EaseKind::ExpoOut), Ease::EaseExpoOut);
}

TEST(EaseTest, ASharedCurveGivesEveryAxisTheSameFiguresAsTheCurveItself) {
  // The curves that are one share of the way whatever the start and end; a vector tween evaluates their share
  // once for its three axes, and must land on the very figures of the per-axis curve.
  const std::vector<EaseKind> shared = {
      EaseKind::CubicOut, EaseKind::QuintOut, EaseKind::SineOut, EaseKind::ExpoIn,    EaseKind::ExpoOut,
      EaseKind::CircOut,  EaseKind::Linear,   EaseKind::Spring,  EaseKind::BounceOut, EaseKind::BackOut};
  for (int value = 0; value < kEaseKindCount; ++value) {
    const auto kind = static_cast<EaseKind>(value);
    const EaseShare share = Ease::SelectShare(kind);
    const bool listed = std::find(shared.begin(), shared.end(), kind) != shared.end();
    ASSERT_EQ(share != nullptr, listed) << Ease::EaseKindName(kind);
    if (!share) continue;
    const EaseFunction curve = Ease::SelectEase(kind);
    for (const float start : {-7.25f, 0.0f, 0.1f, 3.0f, 1e6f}) {
      for (const float end : {-1.5f, 0.0f, 0.3f, 5.0f, 123.456f}) {
        for (int step = -2; step <= 102; ++step) {
          const float t = static_cast<float>(step) / 100.0f;
          const float axis = curve(start, end, t);
          const float along = Ease::Along(start, end, share(t));
          ASSERT_EQ(std::bit_cast<std::uint32_t>(along), std::bit_cast<std::uint32_t>(axis))
              << Ease::EaseKindName(kind) << " from " << start << " to " << end << " at " << t;
        }
      }
    }
  }
  EXPECT_EQ(Ease::SelectShare(static_cast<EaseKind>(33)), nullptr);
}
