/*
 * Checks random draws and numeric helpers against known values. Draws are judged in two ways:
 * Python computes the mean and deviation of a file of samples, and copies of a generator show
 * whether a draw has advanced it. The remaining test uses closed-form results and edge inputs such
 * as empty, single and all-zero vectors.
 */
#include <cmath>
#include <fstream>
#include <limits>

#include "base/Errors.h"
#include "net/OutsideTool.h"
#include "support/TempFolder.h"
#include "util/UtilTest.h"
#include "util/math/StatUtil.h"

namespace util {
namespace {

using StatTest = UtilTest;

TEST_F(StatTest, GaussianDrawsHaveTheirMeanAndDeviationByPythonsStatistics) {
  const TempFolder folder;
  const auto file = folder.Path() / "draws.txt";
  {
    std::ofstream out(file);
    // Nine digits round a draw near 3 by less than 1e-8, far below the tolerances; the stream's
    // default is six.
    out.precision(9);
    for (int draw = 0; draw < 200'000; ++draw) out << StatUtil::Gaussian(3, 2) << '\n';
  }
  const std::string measured = RunOutsideTool(
      "python3 -c 'import statistics,sys; d=[float(x) for x in open(sys.argv[1])]; "
      "print(statistics.fmean(d), statistics.pstdev(d))' " +
      file.string());
  const std::vector<std::string> figures = base::Split(base::Trim(measured), ' ');
  // Stops here if Python printed something other than two figures, since the next lines index
  // them.
  ASSERT_EQ(figures.size(), 2u);
  // The mean of 200,000 draws has a standard error of 2 / sqrt(200000), about 0.0045, so 0.03
  // leaves more than six of them.
  EXPECT_NEAR(std::stod(figures[0]), 3, 0.03);
  EXPECT_NEAR(std::stod(figures[1]), 2, 0.02);
}

TEST_F(StatTest, DrawsTakeFromTheirGenerators) {
  const base::SeededRandom before = StatUtil::SharedRandom();
  EXPECT_EQ(StatUtil::Gaussian(0, 0), 0);
  // Equal next bits mean that the draw with zero deviation took nothing from the shared generator.
  // Both sides are copies, so the comparison does not advance it either.
  EXPECT_EQ(base::SeededRandom(before).NextBits(), base::SeededRandom(StatUtil::SharedRandom()).NextBits());
  EXPECT_EQ(StatUtil::Gaussian(5, 0), 5);

  base::SeededRandom source(42);
  GaussianRandom gaussian(&source);
  gaussian.Next(0, 1);
  const base::SeededRandom afterFirst = source;
  gaussian.Next(0, 1);
  // The copy made after the first draw and the source after the second give the same bits, so the
  // second draw needed none from the source.
  EXPECT_EQ(base::SeededRandom(afterFirst).NextBits(), source.NextBits());
  // Unlike StatUtil::Gaussian, which returns the mean for a deviation of 0, the generator class
  // refuses 0 as well as negative values.
  for (const double deviation : {0.0, -1.0}) EXPECT_THROW(gaussian.Next(0, deviation), base::ArgumentError);
}

TEST_F(StatTest, WeightsAndMeansStayFinite) {
  // e^100 is beyond the range of a float, so exponentials taken directly would give infinity over
  // infinity. The result depends on the difference of 1 alone.
  std::vector<float> big = {100, 101};
  StatUtil::Softmax(big);
  // e / (1 + e) for the larger.
  EXPECT_NEAR(big[1], 0.7310586f, 1e-6f);
  EXPECT_NEAR(big[0] + big[1], 1, 1e-6f);
  EXPECT_FLOAT_EQ(StatUtil::Tanh(100), 1);
  EXPECT_NEAR(StatUtil::Tanh(0.5f), 0.46211716f, 1e-6f);

  // The absolute values add up to 4, so -1 becomes 0.25 and loses its sign.
  std::vector<float> shares = {-1, 1, 2};
  StatUtil::NormalizeAbs(shares);
  EXPECT_EQ(shares, (std::vector<float>{0.25f, 0.25f, 0.5f}));
  // A sum of zero must leave the values alone, since 0 / 0 would give NaN.
  std::vector<float> zeros = {0, 0};
  StatUtil::NormalizeAbs(zeros);
  EXPECT_EQ(zeros, (std::vector<float>{0, 0}));

  EXPECT_EQ(StatUtil::GaussianWeightedMean(std::vector<float>{7}), 7);
  EXPECT_EQ(StatUtil::GaussianWeightedMean(std::vector<float>{}), 0);
  EXPECT_NEAR(StatUtil::GaussianWeightedMean(std::vector<float>{4, 4, 4}), 4, 1e-6f);
  // Centre weight 1 against two edge weights e^-4.
  EXPECT_NEAR(StatUtil::GaussianWeightedMean(std::vector<float>{0, 1, 0}), 1 / (1 + 2 * std::exp(-4.f)),
              1e-5f);
  EXPECT_NEAR(StatUtil::CircularMeanTurn(std::vector<float>{0.3f}), 0.3f, 1e-5f);
  // The plain average would be 0.5, the opposite side of the circle. Rounding may put the result
  // just above 0 or just below 1, so both ends pass.
  const float acrossZero = StatUtil::CircularMeanTurn(std::vector<float>{0.95f, 0.05f});
  EXPECT_TRUE(acrossZero < 0.01f || acrossZero > 0.99f) << acrossZero;
  EXPECT_NEAR(StatUtil::Sigmoid(0), 0.5f, 1e-7f);
  EXPECT_NEAR(StatUtil::GaussianDensity(1, 0), 0.3989423f, 1e-6f);
}

}  // namespace
}  // namespace util
