/*
 * Pins the easing functions by number, by their values at both ends and by worked points in
 * between, calling them directly without a running world.
 */
#include "base/Errors.h"
#include "util/UtilTest.h"
#include "util/math/Easing.h"

namespace util {
namespace {

TEST(UtilEasing, KindsKeepTheirNumbersAndEnds) {
  EXPECT_EQ(Easing::GetFunction(static_cast<EaseType>(4)), &Easing::QuartIn);
  EXPECT_THROW(Easing::GetFunction(static_cast<EaseType>(31)), base::RangeError);
  for (int kind = 0; kind < Easing::kKindCount; ++kind) {
    const Easing::EaseFunction ease = Easing::GetFunction(static_cast<EaseType>(kind));
    // Times outside 0 to 1 are held at the ends: -1 still gives 3 and 2 still gives -5.
    for (const float before : {-1.f, 0.f}) EXPECT_NEAR(ease(3, -5, before), 3, 1e-5f) << kind;
    for (const float after : {1.f, 2.f}) EXPECT_NEAR(ease(3, -5, after), -5, 1e-5f) << kind;
  }
  // The usual formula 2^(10(t - 1)) is 1/1024 at t = 0 and would give 2 + 4/1024 = 2.0039, so the
  // start needs a case of its own.
  EXPECT_EQ(Easing::ExpoIn(2, 6, 0), 2);
}

TEST(UtilEasing, FormulasGiveTheirWorkedValues) {
  // ExpoOut is 1 - 2^(-10t), so 0.1 gives 1 - 1/2 = 0.5.
  struct Case {
    EaseType type;
    float t, expected;
  };
  // From 0 to 1: QuadIn t², QuadOut t(2 - t), CubicIn t³, QuartIn t⁴, SineInOut (1 - cos πt)/2, BounceOut's
  // second arc 7.5625 (t - 0.54545456)² + 0.75, BackIn t² (2.70158 t - 1.70158).
  for (const Case& c :
       {Case{EaseType::QuadIn, 0.5f, 0.25f}, Case{EaseType::QuadOut, 0.5f, 0.75f},
        Case{EaseType::CubicIn, 0.5f, 0.125f}, Case{EaseType::QuartIn, 0.5f, 0.0625f},
        Case{EaseType::SineInOut, 0.25f, 0.1464466f}, Case{EaseType::BounceOut, 0.5f, 0.765625f},
        Case{EaseType::BackIn, 0.5f, -0.0876975f}, Case{EaseType::ExpoOut, 0.1f, 0.5f}}) {
    EXPECT_NEAR(Easing::GetFunction(c.type)(0, 1, c.t), c.expected, 1e-5f) << Easing::KindName(c.type);
  }
  const AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 2);
  // The curve rises from 0 to 2, so at 0.25 it gives 0.5, and 1 + (3 - 1) * 0.5 = 2.
  EXPECT_FLOAT_EQ(Easing::Curve(1, 3, 0.25f, curve), 2);
  EXPECT_FLOAT_EQ(Easing::FromCurve(curve)(1, 3, 0.25f), 2);
  EXPECT_EQ(Easing::Change(5, 2), -3);
}

}  // namespace
}  // namespace util
