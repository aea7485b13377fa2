/*
 * Checks the cipher, preference, signature and hash helpers against openssl and Python run as
 * outside tools, and against fixed digests. Sample texts go into numbered files, one shell loop
 * turns them into one output line each, and the tests compare by index. The preference and
 * signature tests first write keys into the shared ProtectionSettings instance, which the tested
 * helpers then work from. Bad input is covered too, because the helpers answer it differently: an
 * exception, a fallback with a warning, or plain false.
 */
#include <sstream>

#include "base/Crypto.h"
#include "base/Errors.h"
#include "engine/prefs/PlayerPrefs.h"
#include "net/OutsideTool.h"
#include "support/TempFolder.h"
#include "util/UtilTest.h"
#include "util/files/EncryptedPrefs.h"
#include "util/files/MurmurHash3.h"
#include "util/files/ProtectionSettings.h"
#include "util/files/StringCipher.h"

namespace util {
namespace {

using base::Bytes;
using base::ToHex;

// Single quotes keep spaces and other shell characters literal, so the path itself must not
// contain one.
std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

// An empty line stays in the result as an empty string, so "a\n\nb\n" gives three entries and
// later outputs keep their index.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

/// Texts of every length up to `count`, mixing one- to four-byte characters.
std::vector<std::string> SampleTexts(int count) {
  static constexpr const char* kPieces[] = {"a", "Z", " ", "é", "ß", "水", "夜", "😀", "\n", "0"};
  std::vector<std::string> texts;
  // Length counts pieces, not bytes, and runs from 0 to count - 1. Since 7 and 10 share no factor,
  // ten steps in a row visit all ten pieces. Length 3 picks 3, 0 and 7, which is "éa😀" with 7
  // bytes.
  for (int length = 0; length < count; ++length) {
    std::string text;
    for (int index = 0; index < length; ++index) text += kPieces[(index * 7 + length) % 10];
    texts.push_back(text);
  }
  return texts;
}

class ProtectionTest : public UtilTest {
 protected:
  // Exactly 16 bytes, the key size of AES-128.
  static constexpr char kPrefsKey[] = "lamp-oil-ledger!";
  // Kept as hex because openssl takes it that way; the settings want the same 16 bytes in base64.
  static constexpr char kPrefsIvHex[] = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";

  void UseTestSettings() {
    ProtectionSettings& settings = ProtectionSettings::Instance();
    settings.prefsKey = kPrefsKey;
    settings.prefsIv = base::ToBase64(base::FromHex(kPrefsIvHex));
  }

  /// Runs one shell loop of openssl over numbered files and returns one output line per file.
  std::vector<std::string> OverFiles(const std::vector<std::string>& contents, const std::string& command) {
    // The file name is the index, which lets the shell loop count with seq. The list must not be
    // empty, or size() - 1 would wrap around.
    for (std::size_t index = 0; index < contents.size(); ++index) {
      folder.Write(std::to_string(index), contents[index]);
    }
    // The command must print no newline of its own. The echo after it ends the line, so even a
    // file with no output still fills its place in the result.
    return Lines(RunOutsideTool("set -e; cd " + Quoted(folder.Path()) + " && for i in $(seq 0 " +
                                std::to_string(contents.size() - 1) + "); do " + command + "; echo; done"));
  }

  TempFolder folder;
};

TEST_F(ProtectionTest, TextsEncryptAsOpensslDoesAndReadItsOutput) {
  // 32 characters of key and 16 of vector are taken as raw bytes; openssl needs the same bytes in
  // hex.
  const std::string key = "0123456789abcdefFEDCBA9876543210";
  const std::string iv = "candle-wick-0001";
  const std::vector<std::string> texts = SampleTexts(300);
  const std::vector<std::string> theirs = OverFiles(
      texts, "openssl enc -aes-256-cbc -K " + ToHex(key) + " -iv " + ToHex(iv) + " -base64 -A -in $i");
  // The sizes must match before the loop indexes both lists.
  ASSERT_EQ(theirs.size(), texts.size());
  for (std::size_t index = 0; index < texts.size(); ++index) {
    EXPECT_EQ(StringCipher::EncryptText(key, iv, texts[index]), theirs[index]) << index;
    EXPECT_EQ(StringCipher::DecryptText(key, iv, theirs[index]), texts[index]) << index;
  }
}

TEST_F(ProtectionTest, DamagedCipherTextIsAFormatError) {
  const std::string key(32, 'k');
  const std::string iv(16, 'v');
  const std::string whole = StringCipher::EncryptText(key, iv, "seventeen letters");
  // Three kinds of damage: text outside the base64 alphabet, 15 bytes that do not fill one block,
  // and a cut message. The 17 letters encrypt to 32 bytes, and the first 24 of them end in the
  // middle of a block.
  for (const std::string& damaged : {std::string("not base64 at all!"), base::ToBase64(Bytes(15, 'x')),
                                     base::ToBase64(base::FromBase64(whole).substr(0, 24))}) {
    EXPECT_THROW(StringCipher::DecryptText(key, iv, damaged), base::FormatError) << damaged;
  }
  // A key of the wrong length is the caller's mistake and so a different exception from damaged
  // data.
  EXPECT_THROW(StringCipher::EncryptText("short", iv, "x"), base::ArgumentError);
  EXPECT_EQ(ToHex(StringCipher::Sha256("abc")),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST_F(ProtectionTest, PreferencesStoreWhatOpensslWritesUnderMd5Names) {
  UseTestSettings();
  // The lengths 0, 1, 16, 33 and 15 lie on and around the block size. The explicit 15 keeps the
  // two zeros, which a plain literal would lose.
  const std::vector<std::string> values = {"", "7", "sixteen bytes!!!", "a longer value of night watch 水",
                                           std::string("ends in zeros\0\0", 15)};
  std::vector<std::string> padded;
  // Preferences are padded with zeros up to a full block, so openssl runs with -nopad. The
  // unsigned negation wraps harmlessly because 16 divides the range: size 1 gives 15, 33 gives 15
  // and 16 gives 0.
  for (const std::string& value : values) padded.push_back(value + std::string(-value.size() % 16, '\0'));
  const std::vector<std::string> theirs =
      OverFiles(padded, "openssl enc -aes-128-cbc -nopad -K " + ToHex(kPrefsKey) + " -iv " + kPrefsIvHex +
                            " -base64 -A -in $i");
  const std::vector<std::string> digests =
      Lines(RunOutsideTool("python3 -c 'import hashlib\nfor k in [\"volume\", \"\", \"名前\"]: "
                           "print(hashlib.md5(k.encode()).hexdigest())'"));
  ASSERT_EQ(digests.size(), 3u);
  EXPECT_EQ(EncryptedPrefs::HashKey("volume"), digests[0]);
  EXPECT_EQ(EncryptedPrefs::HashKey(""), digests[1]);
  EXPECT_EQ(EncryptedPrefs::HashKey("名前"), digests[2]);

  for (std::size_t index = 0; index < values.size(); ++index) {
    EXPECT_EQ(EncryptedPrefs::Encrypt(values[index]), theirs[index]) << index;
    // As a value that was stored before the key came from the settings.
    PlayerPrefs::SetString(digests[0], theirs[index]);
    // Padding zeros cannot be told from zeros of the value, so reading drops both: the 15-byte
    // value returns as 13 bytes. With no other byte present, npos + 1 is 0 and the expected text
    // is empty.
    const std::string expected = values[index].substr(0, values[index].find_last_not_of('\0') + 1);
    EXPECT_EQ(EncryptedPrefs::GetString("volume", "fallback"), expected) << index;
  }
}

TEST_F(ProtectionTest, NumbersAndMissingOrDamagedValues) {
  UseTestSettings();
  EncryptedPrefs::SetInt("gold", -42);
  EncryptedPrefs::SetFloat("speed", 1.25f);
  EncryptedPrefs::SetString("name", "Ayla");
  EXPECT_EQ(EncryptedPrefs::GetInt("gold", 5), -42);
  EXPECT_EQ(EncryptedPrefs::GetFloat("speed"), 1.25f);
  EXPECT_EQ(EncryptedPrefs::GetInt("never set", 5), 5);
  // A stored value that is not a number reads as 0; the default serves only a missing key.
  EXPECT_EQ(EncryptedPrefs::GetInt("name", 5), 0);
  EXPECT_TRUE(EncryptedPrefs::HasKey("name"));
  // The store knows the entry by its hashed name, not by the plain one.
  EXPECT_FALSE(PlayerPrefs::HasKey("name"));

  const std::string hashed = EncryptedPrefs::HashKey("name");
  // The second value is valid base64, but its five bytes are no whole block.
  for (const std::string& damaged : {std::string("%%% not base64"), base::ToBase64("five!")}) {
    PlayerPrefs::SetString(hashed, damaged);
    // Cleared in each pass so that the count below belongs to this read alone.
    warnings.clear();
    EXPECT_EQ(EncryptedPrefs::GetString("name", "Nobody"), "Nobody");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], HasSubstr(hashed));
    // A failed read leaves the damaged entry as it was.
    EXPECT_EQ(PlayerPrefs::GetString(hashed), damaged);
  }
  EncryptedPrefs::DeleteKey("name");
  EXPECT_FALSE(EncryptedPrefs::HasKey("name"));
}

TEST_F(ProtectionTest, WithoutUsableSettingsNothingIsStored) {
  // Nine characters are no AES-128 key. The four calls below fall back quietly and together log
  // the error once.
  ProtectionSettings::Instance().prefsKey = "too short";
  const ExpectedError error("no 16-byte preference key");
  EncryptedPrefs::SetString("name", "Ayla");
  EXPECT_EQ(EncryptedPrefs::GetString("name", "Nobody"), "Nobody");
  EXPECT_EQ(EncryptedPrefs::GetInt("gold", 3), 3);
  EXPECT_FALSE(EncryptedPrefs::HasKey("name"));
  EXPECT_EQ(error.Count(), 1);
}

TEST_F(ProtectionTest, SignaturesFromOpensslVerify) {
  // The private key stays in the folder, where the signing loop below finds it by its relative
  // name.
  RunOutsideTool(
      "cd " + Quoted(folder.Path()) +
      " && openssl genrsa -out private.pem 2048 2>/dev/null && openssl rsa -in private.pem -pubout "
      "-outform DER -out public.der 2>/dev/null");
  const std::string publicKey = RunOutsideTool("cat " + Quoted(folder.Path() / "public.der"));
  ProtectionSettings& settings = ProtectionSettings::Instance();
  settings.signingPublicKey = base::ToBase64(publicKey);
  // Must name the same hash as the -sha256 option used for signing.
  settings.signatureHashName = "SHA256";

  std::vector<std::string> texts = SampleTexts(100);
  // Without -w0 base64 would wrap the 344 characters of a signature over several lines and shift
  // the results.
  const std::vector<std::string> signatures =
      OverFiles(texts, "openssl dgst -sha256 -sign private.pem $i | base64 -w0");
  ASSERT_EQ(signatures.size(), texts.size());
  for (std::size_t index = 0; index < texts.size(); ++index) {
    EXPECT_TRUE(StringCipher::VerifySignature(texts[index], signatures[index])) << index;
  }
  // A 2048-bit key signs with 256 bytes, so index 100 is in range; a single changed bit must fail.
  Bytes flipped = base::FromBase64(signatures[50]);
  flipped[100] ^= 0x10;
  EXPECT_FALSE(StringCipher::VerifySignature(texts[50], base::ToBase64(flipped)));
  EXPECT_FALSE(StringCipher::VerifySignature(texts[51], signatures[50]));
  // Unlike DecryptText, verification answers malformed base64 with false instead of an exception.
  EXPECT_FALSE(StringCipher::VerifySignature(texts[50], "not base64 !!"));

  EXPECT_TRUE(StringCipher::DecodePublicKey(publicKey));
  for (const std::size_t length : {0ul, 1ul, 20ul, 200ul, publicKey.size() - 1}) {
    EXPECT_FALSE(StringCipher::DecodePublicKey(publicKey.substr(0, length))) << length;
    // The same text and signature passed above, so the failure shows that a changed key setting
    // takes effect on the next call.
    settings.signingPublicKey = base::ToBase64(publicKey.substr(0, length));
    EXPECT_FALSE(StringCipher::VerifySignature(texts[50], signatures[50])) << length;
  }
  // 0x30 is the DER tag of a sequence, so the buffer starts like a key but its content does not
  // hold together.
  EXPECT_FALSE(StringCipher::DecodePublicKey(Bytes(294, '\x30')));
}

TEST_F(ProtectionTest, MurmurHashPassesItsSelfTest) {
  EXPECT_TRUE(MurmurHash3::Verify());
  // Published values of the 32-bit x86 variant.
  EXPECT_EQ(MurmurHash3::Hash("", 0, 0), 0u);
  EXPECT_EQ(MurmurHash3::Hash("", 0, 1), 0x514E28B7u);
  EXPECT_EQ(MurmurHash3::Hash("Hello, world!", 13, 1234), 0xFAF6CDB3u);
  EXPECT_EQ(MurmurHash3::Hash("The quick brown fox jumps over the lazy dog", 43, 0x9747B28C), 0x2FA826CDu);
  // The length may not go past the end of the text.
  EXPECT_THROW(MurmurHash3::Hash("abc", 4, 0), base::ArgumentError);
}

TEST_F(ProtectionTest, BytesCompareWhole) {
  EXPECT_TRUE(StringCipher::BytesEqual("", ""));
  EXPECT_TRUE(StringCipher::BytesEqual("same", "same"));
  EXPECT_FALSE(StringCipher::BytesEqual("same", "sane"));
  EXPECT_FALSE(StringCipher::BytesEqual("same", "same!"));
  // The explicit sizes keep the byte after the zero; a comparison that stops at the zero would
  // call these equal.
  EXPECT_FALSE(StringCipher::BytesEqual(Bytes("a\0b", 3), Bytes("a\0c", 3)));
}

}  // namespace
}  // namespace util
