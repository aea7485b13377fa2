/*
 * Checks the byte-level tools against fixed values and by round trips: digests, encryption,
 * compression, binary streams, random draws, identifiers and versions. Fixed values pin the exact
 * bytes, which a round trip alone would not, since a writer and a reader could change together.
 * Damaged or truncated input has to end in an exception and not in wrong data.
 */
#include <gmock/gmock.h>

#include <cstdint>
#include <set>
#include <string_view>

#include "base/BinaryStream.h"
#include "base/Compression.h"
#include "base/Crypto.h"
#include "base/Errors.h"
#include "base/Guid.h"
#include "base/Numbers.h"
#include "base/SeededRandom.h"
#include "base/Version.h"

namespace base {
namespace {

TEST(CryptoTest, DigestsFollowThePublishedVectors) {
  EXPECT_EQ(ToHex(Md5("")), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(ToHex(Sha1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(ToHex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(ToHex(HmacSha1("Jefe", "what do ya want for nothing?")),
            "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
  EXPECT_EQ(ToHex(HmacSha256("Jefe", "what do ya want for nothing?")),
            "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

TEST(CryptoTest, AesFollowsThePublishedVectorAndNoticesDamage) {
  const Bytes key = FromHex("2b7e151628aed2a6abf7158809cf4f3c");
  const Bytes iv = FromHex("000102030405060708090a0b0c0d0e0f");
  const Bytes plain = FromHex("6bc1bee22e409f96e93d7e117393172a");
  // With zero padding, a plain text of exactly one block gets no further block, so the result is
  // 16 bytes long.
  EXPECT_EQ(ToHex(EncryptAesCbc(key, iv, plain, Padding::Zeros)), "7649abac8119b246cee98e9b12e9197d");

  const Bytes padded = EncryptAesCbc(key, iv, plain);
  // The default padding adds a whole block of sixteen bytes with the value 16 when the text
  // already fills its last block. Decrypting with zero padding leaves that block visible.
  EXPECT_EQ(DecryptAesCbc(key, iv, padded, Padding::Zeros), plain + Bytes(16, '\x10'));
  EXPECT_EQ(DecryptAesCbc(key, iv, padded), plain);
  // The first block alone decrypts to the plain text, whose last byte is 0x2a, or 42. That is no
  // possible padding length in a block of 16.
  EXPECT_THROW(DecryptAesCbc(key, iv, padded.substr(0, 16)), FormatError);
  EXPECT_THROW(EncryptAesCbc("short", iv, plain), ArgumentError);
}

TEST(CompressionTest, UnpacksWhatItPackedAndRefusesDamage) {
  // The random half can hardly shrink and the run of one letter shrinks to almost nothing, so the
  // packed size lies a little above 50,000.
  const Bytes data = SeededRandom(1).NextBytes(50'000) + Bytes(50'000, 'a');
  Bytes packed = Gzip(data);
  EXPECT_LT(packed.size(), 51'000u);
  EXPECT_EQ(Gunzip(packed), data);
  EXPECT_EQ(Gunzip(FromHex("1f8b08000000000000034b040043beb7e801000000")), "a");
  // The second argument limits the unpacked size; one byte too few is refused, not cut off.
  EXPECT_THROW(Gunzip(packed, data.size() - 1), FormatError);
  EXPECT_THROW(Gunzip(packed.substr(0, packed.size() - 1)), FormatError);
  // The last eight bytes of a gzip stream are the checksum and the length, four each. This flips a
  // bit in the checksum and leaves the data itself intact.
  packed[packed.size() - 5] ^= 1;
  EXPECT_THROW(Gunzip(packed), FormatError);
}

TEST(BinaryStreamTest, WritesAFixedLayoutAndNeverReadsPastTheEnd) {
  BinaryWriter writer;
  writer.Write<std::int16_t>(-2);
  writer.Write<float>(1);
  writer.WriteString(std::string(130, 'a'));
  // Little-endian: feff is -2 and 0000803f is 1.0. The length 130 is written in groups of seven
  // bits, low group first: 2 with the continuation bit is 82, then 01. The last byte, 61, is the
  // first letter.
  EXPECT_EQ(ToHex(writer.Buffer().substr(0, 9)), "feff0000803f820161");

  BinaryReader reader(writer.Buffer());
  EXPECT_EQ(reader.Read<std::int16_t>(), -2);
  EXPECT_EQ(reader.Read<float>(), 1);
  EXPECT_EQ(reader.ReadString().size(), 130u);
  EXPECT_THROW(reader.Read<bool>(), FormatError);
  EXPECT_EQ(BinaryReader("\x01\x02", std::endian::big).Read<std::uint16_t>(), 0x0102);
  // The five length bytes spell 0x7FFFFFFF, but a single character follows. The reader must notice
  // that before it trusts the length.
  EXPECT_THROW(BinaryReader("\xFF\xFF\xFF\xFF\x07x").ReadString(), FormatError);
}

TEST(SeededRandomTest, DrawsAreFixedByTheSeedAndStayInRange) {
  // The first output of SplitMix64 for the seed zero.
  EXPECT_EQ(SeededRandom(0).NextBits(), 0xE220A8397B1DCDAF);
  SeededRandom random(5);
  std::set<int> drawn;
  // The upper bound is excluded, so -1 to 2 yields three values. The fixed seed makes the 200
  // draws the same in every run.
  for (int i = 0; i < 200; ++i) drawn.insert(random.Next(-1, 2));
  EXPECT_THAT(drawn, testing::ElementsAre(-1, 0, 1));
  EXPECT_EQ(random.Next(4, 4), 4);
  // The width of this range does not fit in an int.
  EXPECT_LT(random.Next(kIntMin, kIntMax), kIntMax);
  EXPECT_THROW(random.Next(-1), ArgumentError);
}

TEST(GuidTest, ReadsBackItsText) {
  const Guid guid = Guid::NewGuid();
  EXPECT_THAT(guid.ToString(),
              testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
  EXPECT_EQ(Guid::Parse("{" + ToUpper(guid.ToString()) + "}"), guid);
  EXPECT_EQ(Guid::Parse(guid.ToDigits()), guid);
  // With its leading hyphen this has all 32 digits but matches neither the plain nor the
  // hyphenated form.
  EXPECT_EQ(Guid::TryParse("-" + guid.ToDigits()), std::nullopt);
}

TEST(GuidTest, TakesItsBytesFromTheBitsTopDown) {
  // The seventh byte's top four bits become 4 and the ninth's top two 10, whatever the bits held.
  const struct {
    std::uint64_t first, second;
    std::string_view text;
  } cases[] = {
      {0x0011223344556677, 0x8899AABBCCDDEEFF, "00112233-4455-4677-8899-aabbccddeeff"},
      {~std::uint64_t{0}, ~std::uint64_t{0}, "ffffffff-ffff-4fff-bfff-ffffffffffff"},
      {0, 0, "00000000-0000-4000-8000-000000000000"},
  };
  for (const auto& [first, second, text] : cases)
    EXPECT_EQ(Guid::FromRandomBits(first, second).ToString(), text) << text;
}

TEST(VersionTest, ComparesByNumber) {
  // As text, 1.10 would come before 1.9. In the next line a part that is absent counts as lower
  // than a zero.
  EXPECT_LT(Version::Parse("1.9"), Version::Parse("1.10"));
  EXPECT_LT(Version::Parse("1.0"), Version::Parse("1.0.0"));
  EXPECT_EQ(Version::Parse("1.02.3").ToString(), "1.2.3");
  for (const char* bad : {"1", "1.", "1.-2", "1.2.3.4.5"})
    EXPECT_EQ(Version::TryParse(bad), std::nullopt) << bad;
}

}  // namespace
}  // namespace base
