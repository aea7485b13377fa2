/*
 * Checks encryption, unpacking and the payload layout against published vectors, openssl and
 * Python's gzip, so that an error made alike in both directions still shows. An encrypted body is
 * a 16-byte vector followed by padded AES-128-CBC cipher text. A payload begins with a flags byte
 * in which 0x80 marks encryption and 0x40 marks compression, with the caller's flags in the bits
 * below. Damaged input has to come back as false or a failure code, with a logged error that
 * ExpectedError counts.
 */
#include <gtest/gtest.h>

#include "base/Compression.h"
#include "base/Crypto.h"
#include "net/OutsideTool.h"
#include "protocol/GameMessage.h"
#include "protocol/ProtoCodec.h"
#include "rules/net/PayloadCodec.h"
#include "support/ExpectedError.h"
#include "support/TempFolder.h"

namespace Codec = rules::PayloadCodec;
using base::Bytes;
using base::FromHex;
using base::ToHex;

namespace {

// NIST SP 800-38A, F.2.1 and F.2.2 (CBC-AES128).
const Bytes kNistKey = FromHex("2b7e151628aed2a6abf7158809cf4f3c");
const Bytes kNistVector = FromHex("000102030405060708090a0b0c0d0e0f");
const Bytes kNistPlain = FromHex(
    "6bc1bee22e409f96e93d7e117393172a"
    "ae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52ef"
    "f69f2445df4f9b17ad2b417be66c3710");
const std::string kNistCipherHex =
    "7649abac8119b246cee98e9b12e9197d"
    "5086cb9b507219ee95db113a917678b2"
    "73bed6b8e3c1743b7116e69e22229516"
    "3ff1caa1681fac09120eca307586e1a7";

// Quotes a path as one shell word; the text must not hold a single quote itself, as that would end
// the quoting.
std::string Shell(const std::string& text) { return "'" + text + "'"; }

}  // namespace

TEST(PayloadCodec, TheBaseCipherMeetsTheStandardsVectors) {
  const Bytes cipher = base::EncryptAesCbc(kNistKey, kNistVector, kNistPlain);
  ASSERT_EQ(cipher.size(), 80u);  // and a block of padding
  EXPECT_EQ(ToHex(cipher.substr(0, 64)), kNistCipherHex);
  Bytes plain;
  // Decrypt takes the vector from the front of the body, so it is joined on here.
  ASSERT_TRUE(Codec::Decrypt(kNistKey, kNistVector + cipher, plain));
  EXPECT_EQ(plain, kNistPlain);
}

TEST(PayloadCodec, OpensslReadsOursAndWeReadItsBodies) {
  const TempFolder folder;
  const Bytes key = FromHex("000102030405060708090a0b0c0d0e0f"),
              vector = FromHex("f0e1d2c3b4a5968778695a4b3c2d1e0f");
  // The sizes sit around the block edge: 15 bytes are padded to one block, while 16 need a second
  // block that is all padding.
  for (const int size : {0, 1, 15, 16, 17, 1000}) {
    Bytes text(static_cast<std::size_t>(size), '\0');
    for (int i = 0; i < size; ++i) text[i] = static_cast<char>(i * 7 + 3);
    const auto plainFile = folder.Write("plain.bin", text);
    const auto cipherFile = folder.Path() / "cipher.bin";
    RunOutsideTool("openssl enc -aes-128-cbc -K " + ToHex(key) + " -iv " + ToHex(vector) + " -in " +
                   Shell(plainFile.string()) + " -out " + Shell(cipherFile.string()));
    // Given a raw key and vector, openssl writes bare cipher text, so the vector has to be put in
    // front before our side can read it.
    Bytes theirs = vector + RunOutsideTool("cat " + Shell(cipherFile.string())), plain;
    ASSERT_TRUE(Codec::Decrypt(key, theirs, plain)) << size;
    EXPECT_EQ(plain, text);

    Bytes ours;
    ASSERT_TRUE(Codec::Encrypt(key, text, ours));
    EXPECT_EQ(ours.size(), 16 + (size / 16 + 1) * 16u);  // 0 bytes: 32, 16 bytes: 48
    // The first 16 bytes are our vector; openssl wants that as an argument and only the rest as
    // input.
    const auto oursFile = folder.Write("ours.bin", ours.substr(16));
    EXPECT_EQ(RunOutsideTool("openssl enc -d -aes-128-cbc -K " + ToHex(key) + " -iv " +
                             ToHex(ours.substr(0, 16)) + " -in " + Shell(oursFile.string())),
              text);
  }
  Bytes first, second;
  ASSERT_TRUE(Codec::Encrypt(key, "same", first));
  ASSERT_TRUE(Codec::Encrypt(key, "same", second));
  EXPECT_NE(first, second);  // a fresh vector each time
}

TEST(PayloadCodec, PythonsGzipInflatesInPlace) {
  const TempFolder folder;
  const Bytes text = "Night watch, " + Bytes(3000, 'z') + "\x01\x02";
  const auto file = folder.Write("text.bin", text);
  const Bytes packed = RunOutsideTool(
      "python3 -c 'import gzip,sys; "
      "sys.stdout.buffer.write(gzip.compress(open(sys.argv[1],\"rb\").read()))' " +
      Shell(file.string()));
  Bytes stream = "head" + packed;
  // The 4 is the offset at which the packed bytes begin; what stands before it must survive the
  // unpacking.
  ASSERT_TRUE(Codec::Inflate(stream, 4));
  EXPECT_EQ(stream, "head" + text);
}

TEST(PayloadCodec, DamagedBodiesAreRefusedWithOneLine) {
  const Bytes key(16, 'k');
  Bytes body;
  ASSERT_TRUE(Codec::Encrypt(key, Bytes(40, 'p'), body));
  Bytes badPadding = body;
  // In CBC a changed cipher byte flips the same bits in the next block's plain text. The 40 bytes
  // take 8 of padding, so the body is 16 + 48 = 64 bytes and index 47 ends the second cipher
  // block. The last padding byte turns from 0x08 into 0x5D, which is 93 and more than a block can
  // hold.
  badPadding[badPadding.size() - 17] ^= 0x55;  // the padding block's plain text changes
  const std::pair<const char*, Bytes> bodies[] = {
      {"wrong key", body},
      {"bad padding", badPadding},
      {"partial block", body.substr(0, body.size() - 3)},
      {"no vector", body.substr(0, 9)},
  };
  for (const auto& [what, cipher] : bodies) {
    // Made anew for each body, so the count of 1 below belongs to that body alone.
    const ExpectedError error("Cannot decrypt");
    Bytes plain;
    EXPECT_FALSE(
        Codec::Decrypt(std::string(what) == std::string("wrong key") ? Bytes(16, 'w') : key, cipher, plain))
        << what;
    EXPECT_EQ(error.Count(), 1);
  }
  const ExpectedError error("Cannot unpack");
  Bytes cut = base::Gzip(Bytes(5000, 'c'));
  // The gzip trailer is 8 bytes long, so this cut leaves the compressed data whole and only the
  // checksum and length incomplete.
  cut.resize(cut.size() - 6);
  EXPECT_FALSE(Codec::Inflate(cut));
  // One byte over the limit once unpacked, though the zeros pack into very little.
  Bytes oversized = base::Gzip(Bytes(Codec::kMaxInflatedSize + 1, '\0'));
  EXPECT_FALSE(Codec::Inflate(oversized));
  EXPECT_EQ(error.Count(), 2);
}

TEST(PayloadCodec, PayloadsCarryAFlagsByteAndAMessage) {
  const Bytes key(16, 'k');
  rules::GameMessage request(rules::RequestKind{2}, 7);
  request.sequence = 41;
  request.text = "Wren";
  Bytes messageStream, payload;
  ASSERT_TRUE(Codec::WritePayload(key, request, 3, messageStream, payload));
  // Bit 0x40 is clear, so this short message was encrypted without being compressed.
  EXPECT_EQ(static_cast<uint8_t>(payload[0]), 128 + 3);
  int flags = -1;
  rules::GameMessage answer;
  ASSERT_EQ(Codec::ReadPayload(key, payload, messageStream, flags, answer), Codec::ReadFailure::None);
  EXPECT_EQ(flags, 3);
  EXPECT_EQ(answer.sequence, 41);
  EXPECT_EQ(answer.text, "Wren");
  EXPECT_EQ(answer.arg1, 7);

  // Compressed without encryption; a flags byte alone is an event with an empty message.
  Bytes packed = "\x40" + base::Gzip(rules::ProtoCodec::Encode(request));
  ASSERT_EQ(Codec::ReadPayload(key, packed, messageStream, flags, answer), Codec::ReadFailure::None);
  // The two marking bits are stripped from the flags that are handed back.
  EXPECT_EQ(flags, 0);
  EXPECT_EQ(answer.text, "Wren");
  ASSERT_EQ(Codec::ReadPayload(key, "\x05", messageStream, flags, answer), Codec::ReadFailure::None);
  EXPECT_EQ(flags, 5);
  // The answer object still held sequence 41 from the read before, so a 0 shows that it is reset
  // even when no message follows.
  EXPECT_EQ(answer.sequence, 0);

  const ExpectedError error("Cannot decrypt");
  EXPECT_EQ(Codec::ReadPayload(Bytes(16, 'w'), payload, messageStream, flags, answer),
            Codec::ReadFailure::Decrypt);
}
