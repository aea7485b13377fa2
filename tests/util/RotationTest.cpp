/*
 * Checks the quaternion and vector helpers with quarter turns, whose results can be worked out by
 * hand, and pins down how they treat axes that are not unit length.
 */
#include "util/UtilTest.h"
#include "util/math/QuaternionUtil.h"
#include "util/math/VectorUtil.h"

namespace util {
namespace {

TEST(RotationTest, QuaternionHelpersTurnAndMirror) {
  EXPECT_THAT(QuaternionUtil::Forward(Quaternion::Identity()), IsNear(0, 0, 1));
  const Quaternion quarter = Quaternion::Euler(0, 90, 0);
  // A quarter turn about y carries forward from +z to +x; mirroring along x below turns that into
  // -x.
  EXPECT_THAT(QuaternionUtil::Forward(quarter), IsNear(1, 0, 0));
  EXPECT_THAT(QuaternionUtil::Forward(QuaternionUtil::Mirror(quarter, Vector3::Right())), IsNear(-1, 0, 0));
  // An axis that is not one of the unit axes leaves the rotation unchanged.
  EXPECT_TRUE(QuaternionUtil::Mirror(quarter, Vector3(1, 1, 0)) == quarter);
  EXPECT_THAT(QuaternionUtil::Up(QuaternionUtil::MultiplyByMatrixRotation(Quaternion::Identity(),
                                                                          Matrix4x4::Rotate(quarter))),
              IsNear(0, 1, 0));
  EXPECT_TRUE(QuaternionUtil::MultiplyByInverseMatrixRotation(quarter, Matrix4x4::Rotate(quarter)) ==
              Quaternion::Identity());
  // The square root of 1 + 4 + 4 + 16 is 5.
  EXPECT_NEAR(QuaternionUtil::Length({1, 2, 2, 4}), 5, 1e-6f);
  EXPECT_NEAR(QuaternionUtil::Normalize({0, 0, 0, 3}).w, 1, 1e-6f);

  // The angle is the vector's length, not halved: a quarter turn of radians gives (1, 0, 0, 0).
  const Quaternion fromVector = QuaternionUtil::FromRotationVector({1.5707964f, 0, 0});
  EXPECT_NEAR(fromVector.x, 1, 1e-6f);
  EXPECT_NEAR(fromVector.w, 0, 1e-6f);
  EXPECT_TRUE(QuaternionUtil::FromRotationVector({}) == Quaternion::Identity());
  EXPECT_EQ(QuaternionUtil::FromRotationVector({1e-7f, 0, 0}).w, 1);
  // atan2(1, 0.8) = 0.8960554.
  EXPECT_THAT(QuaternionUtil::ToAxisAngles({0.6f, 0, 0, 0.8f}), IsNear(0.5376332f, 0, 0));
}

TEST(RotationTest, VectorsThroughMatrices) {
  const Matrix4x4 m = Matrix4x4::Trs({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
  // Scale comes first, then rotation, then translation: (0, 0, 1) becomes (0, 0, 2), then (2, 0,
  // 0), then (3, 2, 3).
  EXPECT_THAT(VectorUtil::TransformPoint({0, 0, 1}, m), IsNear(3, 2, 3));
  EXPECT_THAT(VectorUtil::InverseTransformPoint({3, 2, 3}, m), IsNear(0, 0, 1));
  // A direction skips the translation but keeps the scale, so its length doubles.
  EXPECT_THAT(VectorUtil::TransformDirection({0, 0, 1}, m), IsNear(2, 0, 0));
  EXPECT_THAT(VectorUtil::InverseTransformDirection({2, 0, 0}, m), IsNear(0, 0, 1));
  EXPECT_THAT(VectorUtil::Mirror({1, 2, 3}, Vector3::Up()), IsNear(1, -2, 3));
  // The axis has length 2, so nothing is mirrored.
  EXPECT_THAT(VectorUtil::Mirror({1, 2, 3}, {0, 2, 0}), IsNear(1, 2, 3));
}

}  // namespace
}  // namespace util
