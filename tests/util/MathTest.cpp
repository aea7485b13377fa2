/*
 * Checks the maths helpers for colours, vectors, curves, rectangles, matrices and ranges with
 * values worked out by hand. The cases share no state, and most call a pure function and compare
 * its result. Many inputs sit on a boundary, such as a tie in rounding, a zero vector, a reversed
 * range or a channel outside 0 to 1, and so fix behaviour that callers may depend on.
 */
#include <set>

#include "util/UtilTest.h"
#include "util/math/ColorUtil.h"
#include "util/math/CurveMath.h"
#include "util/math/MatrixUtil.h"
#include "util/math/RectUtil.h"
#include "util/math/ScalarUtil.h"
#include "util/math/ValueRange.h"
#include "util/math/VectorUtil.h"

namespace util {
namespace {

using MathTest = UtilTest;

TEST_F(MathTest, ColoursAreReadFromHexAndPacked) {
  // Two hex digits make one channel: 33 is 51, and 51 / 255 = 0.2. In the next case 66 is 102,
  // which gives an alpha of 0.4.
  EXPECT_EQ(ColorUtil::FromHex("#FF0033"), Color(1, 0, 0.2f));
  EXPECT_EQ(ColorUtil::FromHex("ff003366"), Color(1, 0, 0.2f, 0.4f));
  // A seventh digit is half an alpha channel. It is ignored, and the colour stays opaque.
  EXPECT_EQ(ColorUtil::FromHex("ff00336"), Color(1, 0, 0.2f));
  EXPECT_EQ(ColorUtil::FromHex("ff003"), Color::Magenta());
  EXPECT_THROW(ColorUtil::FromHex("#ff003"), RangeError);
  EXPECT_THROW(ColorUtil::FromHex("ff00zz"), FormatError);

  // Channels are clamped to 0 to 1 and cut down to a byte, so 0.5 gives 127, or 7F. The text runs
  // alpha, blue, green, red: FF, 00, 7F, FF.
  EXPECT_EQ(ColorUtil::FormatPacked({2, 0.5f, -1, 1}), "FF007FFF");
  EXPECT_EQ(ColorUtil::ToHexBytes({1, 0.5f, 0}, false), "FF7F00");
  // The lowest byte comes first and the highest is dropped: 04, 33, 22, without the 11.
  EXPECT_EQ(ColorUtil::FormatRgbBytes(0x11223304), "043322");
  // The multiplication repeats one byte in all four channels, so the loop tries each byte value in
  // each channel.
  for (std::uint32_t byte = 0; byte < 256; ++byte) {
    EXPECT_EQ(ColorUtil::ToRgba32U(ColorUtil::FromRgba32U(byte * 0x01010101)), byte * 0x01010101);
  }
}

TEST_F(MathTest, EveryColourSurvivesHueSaturationAndLightness) {
  // Hue is a fraction of a full turn: this orange lies at 30 of 360 degrees, or 1/12. Pure red
  // gives 1 instead of 0, and a grey has hue and saturation 0.
  EXPECT_EQ(ColorUtil::ToHsl({1, 0.5f, 0}), Vector4(1.f / 12, 1, 0.5f, 1));
  EXPECT_EQ(ColorUtil::ToHsl(Color::Red()), Vector4(1, 1, 0.5f, 1));
  EXPECT_EQ(ColorUtil::ToHsl({0.3f, 0.3f, 0.3f, 0.7f}), Vector4(0, 0, 0.3f, 0.7f));
  for (int index = 0; index < 64; ++index) {
    // The index is read as three base-4 digits, each scaled to 0, 85, 170 or 255. Index 27 is 3 +
    // 2 * 4 + 1 * 16 and gives 255, 170, 85.
    const Color color = ColorUtil::FromBytes(85 * (index & 3), 85 * (index >> 2 & 3), 85 * (index >> 4), 128);
    const Vector4 hsl = ColorUtil::ToHsl(color);
    EXPECT_EQ(ColorUtil::FromHsl(hsl.x, hsl.y, hsl.z, hsl.w), color) << color.ToHex();
  }
}

TEST_F(MathTest, ColourScales) {
  // Levels outside 0 to 1 take the end colours. 0.375 falls between cyan and green, and a level
  // that is not a number shows as white.
  const std::pair<float, Color> heats[] = {{-1, Color::Blue()},
                                           {0.375f, {0, 1, 0.5f}},
                                           {0.75f, Color::Yellow()},
                                           {2, Color::Red()},
                                           {NAN, Color::White()}};
  for (const auto& [level, color] : heats) EXPECT_EQ(ColorUtil::Heat(level), color) << level;
  // The average of the three colour channels is 0.2, so each is doubled to reach 0.4, and alpha is
  // kept. Black has no proportions to scale and becomes an even grey.
  EXPECT_EQ(ColorUtil::WithAverage({0.1f, 0.2f, 0.3f, 0.5f}, 0.4f), Color(0.2f, 0.4f, 0.6f, 0.5f));
  EXPECT_EQ(ColorUtil::WithAverage(Color::Black(), 0.5f), Color::Gray());
  EXPECT_EQ(ColorUtil::AlphaBar({0, 0, 0, 0.5f}, 4), "██▓▓");
}

TEST_F(MathTest, VectorsAndCurves) {
  EXPECT_FLOAT_EQ(VectorUtil::SignedAngle({1, 0}, {0, -2}), -Mathf::kPi / 2);
  EXPECT_FLOAT_EQ(VectorUtil::SignedAngle({1, 0}, {-1, 0}), Mathf::kPi);
  EXPECT_EQ(VectorUtil::Reject(Vector3(1, 2, 3), Vector3(0, 0, 5)), Vector3(1, 2, 0));
  EXPECT_EQ(VectorUtil::Project(Vector2(1, 2), Vector2()), Vector2());
  // The weight is 3t² - 2t³. At 0.25 it is 0.1875 - 0.03125 = 0.15625, and 32 times that is 5.
  EXPECT_EQ(VectorUtil::SmoothLerp({}, {32, 0, 0}, 0.25f), Vector3(5, 0, 0));

  // The arguments are start value, start tangent, end value and end tangent. Halfway this gives
  // 0.125 * 1 + 0.5 * 2 = 1.125.
  EXPECT_FLOAT_EQ(CurveMath::Hermite(0.f, 1.f, 2.f, 0.f, 0.5f), 1.125f);
  EXPECT_FLOAT_EQ(CurveMath::RoundTo(1.25f, 1), 1.2f);
  // The shorter way from 0.9 to 0.1 leads over the end of the unit interval: 0.1 up to 1 and 0.1
  // beyond it.
  EXPECT_NEAR(CurveMath::WrapDelta(0.9f, 0.1f), 0.2f, 1e-6);
  EXPECT_NEAR(CurveMath::Wave({2, 0.25f, 1, 3, 10}, 2), 25, 1e-5);
  EXPECT_NEAR(CurveMath::WaveAccel({2, 0.25f, 1, 3, 10}, 2), -0.125f, 1e-5);
  EXPECT_THAT(CurveMath::EulerZXY(90, 0, 90) * Vector3::Forward(), IsNear(0, 1, 0));
  EXPECT_EQ(CurveMath::AverageRotation(std::vector{Quaternion::Euler(0, 20, 0), Quaternion::Euler(0, 60, 0)}),
            Quaternion::Euler(0, 40, 0));
  // One span of 10 is taken off and no more, so the result may still lie outside the range.
  EXPECT_EQ(ScalarUtil::WrapOnce(25, 0, 10), 15);
  EXPECT_EQ(ScalarUtil::RemapToInt(1, 0, 4, 0, 10), 2);
  EXPECT_EQ(EdgeFlags::HorizontalCode(5), 2);
  EXPECT_EQ(EdgeFlags::VerticalCode(9), 3);
}

TEST_F(MathTest, RectanglesAreBoundedExpandedAndMapped) {
  const Rect parts[] = {{0, 0, 2, 2}, {5, -1, 1, 1}};
  // The bounds run from 0 to 6 across and from -1 to 2 upwards, which makes the size 6 by 3.
  EXPECT_EQ(RectUtil::BoundsOfRects(parts), Rect(0, -1, 6, 3));
  const Vector2 points[] = {{3, 4}, {-2, 7}};
  EXPECT_EQ(RectUtil::BoundsOfPoints(points), Rect(-2, 4, 5, 3));

  const Rect room(0, 0, 10, 10);
  EXPECT_TRUE(RectUtil::Encloses(room, {1, 1, 8, 8}));
  EXPECT_FALSE(RectUtil::Encloses(room, {0, 1, 5, 5}));  // A shared edge is not inside.
  EXPECT_EQ(RectUtil::ExpandSides(room, 1, 2, 3, 4), Rect(-1, -2, 14, 16));
  EXPECT_EQ(RectUtil::Expand(room, -1), Rect(1, 1, 8, 8));

  // The far corner lies beyond `room`, so it lands on the edge of the target.
  EXPECT_EQ(RectUtil::TransformRect({5, 5, 10, 10}, room, {100, 100, 50, 50}), Rect(125, 125, 25, 25));
}

TEST_F(MathTest, MatricesProjectAndMirror) {
  // The point is the right bottom corner of the near plane. The view looks along negative z, so
  // near 2 means z = -2, and dividing by w brings it to the corner of the clip cube.
  const Vector4 corner = MatrixUtil::Frustum(-1, 3, -2, 1, 2, 10) * Vector4(3, -2, -2, 1);
  EXPECT_THAT(corner.Xyz() / corner.w, IsNear(1, -1, -1));
  EXPECT_THAT(MatrixUtil::Ortho(-1, 3, -2, 1, 2, 10).MultiplyPoint({-1, 1, -10}), IsNear(-1, 1, 1));

  Matrix4x4 pose = Matrix4x4::Trs({1, 2, 3}, Quaternion::Euler(0, 30, 0), {2, 3, 4});
  EXPECT_THAT(MatrixUtil::GetScale(pose), IsNear(2, 3, 4));
  // The mirrored pose is compared with one of unit scale, so the scale has to be removed first.
  // Mirroring across x negates the x position and turns the 30 degrees into -30.
  MatrixUtil::SetScale(pose, Vector3::One());
  EXPECT_EQ(MatrixUtil::Mirror(pose, Vector3::Right()),
            Matrix4x4::Trs({-1, 2, 3}, Quaternion::Euler(0, -30, 0), Vector3::One()));
}

TEST_F(MathTest, RangesIncludeBothEnds) {
  std::set<int> drawn;
  for (int i = 0; i < 100; ++i) drawn.insert(IntRange{1, 3}.Random());
  // The set drops repeats and sorts, so a hundred draws come down to the three possible values,
  // both ends included.
  EXPECT_THAT(drawn, ElementsAre(1, 2, 3));
  // In a reversed range 3 lies below the first bound, and that bound is the answer.
  EXPECT_EQ((FloatRange{5, 2}.Clamp(3)), 5);
  EXPECT_EQ((IntRange{2, 6}.InverseLerp(3)), 0.25f);
  // A range without length has nothing to divide by; a value above it gives 1.
  EXPECT_EQ((IntRange{4, 4}.InverseLerp(5)), 1);
  EXPECT_EQ((Vector3Range{{1, 2, 3}, {1, 2, 3}}.Random()), Vector3(1, 2, 3));
}

}  // namespace
}  // namespace util
