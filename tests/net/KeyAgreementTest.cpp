/*
 * Checks the modular arithmetic behind the key agreement, then the agreement itself. Python's own
 * big integers act as the oracle for powers and products modulo 2^64 - 59, reached through a case
 * file and a script run by RunOutsideTool. Key pairs are then drawn both from a repeatable seeded
 * source and from the default one, and two ends must arrive at the same shared value. The last
 * test pins down zeros and operands at or above the modulus.
 */
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "base/Errors.h"
#include "net/OutsideTool.h"
#include "rules/net/KeyAgreement.h"
#include "support/TempFolder.h"

using rules::KeyAgreement;

namespace {

constexpr uint64_t kP = KeyAgreement::kModulus;

// The engine sits behind a shared_ptr so that copies of the lambda advance one state instead of
// each replaying the same draws.
KeyAgreement Seeded(uint32_t seed) {
  auto engine = std::make_shared<std::mt19937>(seed);
  return KeyAgreement(
      [engine] { return std::uniform_int_distribution<uint32_t>(0, KeyAgreement::kLargestDraw)(*engine); });
}

}  // namespace

TEST(KeyAgreement, PowersAndProductsEqualPythonsOnTenThousandCases) {
  std::mt19937_64 random(19104);
  // Starts at 1 because SharedValue, called with these bases below, refuses a base of 0.
  std::uniform_int_distribution<uint64_t> below(1, kP - 1);
  struct Case {
    uint64_t base, exponent, a, b;
  };
  std::vector<Case> cases;
  const uint64_t edges[] = {1, 2, kP - 1, kP - 2, 0xFFFFFFFFull, 1ull << 63};
  // Here b is p - 1, that is -1 modulo p, so the expected product is p - edge.
  for (uint64_t edge : edges) cases.push_back({edge, edge, edge, kP - 1});
  while (cases.size() < 10000) {
    // Neither branch can give an exponent of 0, which SharedValue refuses: the short one covers 1
    // to 1000, the other sets the lowest bit.
    const uint64_t exponent = cases.size() % 3 == 0 ? random() % 1000 + 1 : random() | 1;
    cases.push_back({below(random), exponent, below(random), cases.size() % 7 == 0 ? 0 : below(random)});
  }
  std::ostringstream lines;
  for (const Case& c : cases) lines << c.base << ' ' << c.exponent << ' ' << c.a << ' ' << c.b << '\n';
  const TempFolder folder;
  const auto input = folder.Write("cases.txt", lines.str());
  const std::string script =
      "import sys\np=2**64-59\nfor line in open(sys.argv[1]):\n b,e,x,y=map(int,line.split())\n"
      " print(pow(b,e,p), x*y%p)\n";
  folder.Write("oracle.py", script);
  std::istringstream answers(
      RunOutsideTool("python3 " + (folder.Path() / "oracle.py").string() + " " + input.string()));
  for (const Case& c : cases) {
    uint64_t power = 0, product = 0;
    // Python prints one line per case in file order, so the stream is read in step with the cases.
    ASSERT_TRUE(answers >> power >> product);
    ASSERT_EQ(KeyAgreement::PowMod(c.base, c.exponent), power) << c.base << "^" << c.exponent;
    ASSERT_EQ(KeyAgreement::PowModChecked(c.base, c.exponent), power);
    // SharedValue takes the exponent first and the base second, the reverse of PowMod.
    ASSERT_EQ(KeyAgreement::SharedValue(c.exponent, c.base), power);
    ASSERT_EQ(KeyAgreement::MulMod(c.a, c.b), product) << c.a << "*" << c.b;
  }
}

TEST(KeyAgreement, TwoEndsAgreeAndPrivateValuesKeepTheirForm) {
  KeyAgreement ours = Seeded(1), theirs;
  for (int round = 0; round < 50; ++round) {
    const auto mine = ours.CreateKeyPair(), peer = theirs.CreateKeyPair();
    for (const auto& pair : {mine, peer}) {
      // The low half of a private value is never 0 and the high half stays below 2^31, so the
      // whole is below 2^63.
      EXPECT_NE(pair.privateValue & 0xFFFFFFFF, 0u);
      EXPECT_LT(pair.privateValue >> 32, 1u << 31);
      EXPECT_EQ(pair.publicValue, KeyAgreement::PublicFromPrivate(pair.privateValue));
      EXPECT_LT(pair.publicValue, kP);
    }
    EXPECT_EQ(KeyAgreement::SharedValue(mine.privateValue, peer.publicValue),
              KeyAgreement::SharedValue(peer.privateValue, mine.publicValue));
  }
  // The same seed draws the same pairs; the secure source does not repeat.
  EXPECT_EQ(Seeded(7).CreateKeyPair().privateValue, Seeded(7).CreateKeyPair().privateValue);
  KeyAgreement secure;
  EXPECT_NE(secure.CreateKeyPair().privateValue, secure.CreateKeyPair().privateValue);
}

TEST(KeyAgreement, EdgesOfTheArithmetic) {
  EXPECT_EQ(KeyAgreement::PowMod(kP + 5, 1), kP + 5);  // unchanged, even above p
  // The checked form reduces the base first, so p + 5 becomes 5.
  EXPECT_EQ(KeyAgreement::PowModChecked(kP + 5, 1), 5u);
  EXPECT_EQ(KeyAgreement::PowModChecked(kP, 3), 0u);
  EXPECT_EQ(KeyAgreement::MulMod(12345, 0), 0u);
  EXPECT_EQ(KeyAgreement::MulMod(0, 12345), 0u);
  EXPECT_EQ(KeyAgreement::MulMod(kP - 1, kP - 1), 1u);  // (-1)(-1)
  EXPECT_THROW(KeyAgreement::SharedValue(5, 0), base::ArgumentError);
  EXPECT_THROW(KeyAgreement::SharedValue(0, 5), base::ArgumentError);
  EXPECT_THROW(KeyAgreement::PublicFromPrivate(0), base::ArgumentError);
  // EXPECT_THROW looks only at the type, so the call is repeated here to compare the text.
  try {
    KeyAgreement::SharedValue(5, 0);
  } catch (const base::ArgumentError& failure) {
    EXPECT_STREQ(failure.what(), "KeyAgreement: the base is 0");
  }
}
