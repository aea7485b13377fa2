#include "util/files/StringCipher.h"

#include <array>
#include <cstdint>

#include "base/Errors.h"
#include "util/files/ProtectionSettings.h"

namespace util::StringCipher {
namespace {

enum DerTag : std::uint8_t { kInteger = 0x02, kBitString = 0x03, kSequence = 0x30 };
enum DerLengthForm : std::uint8_t { kOneByteLength = 0x81, kTwoByteLength = 0x82 };

/// rsaEncryption (1.2.840.113549.1.1.1) with NULL parameters.
constexpr std::array<std::uint8_t, 15> kRsaAlgorithm = {0x30, 0x0D, 0x06, 0x09, 0x2A, 0x86, 0x48, 0x86,
                                                        0xF7, 0x0D, 0x01, 0x01, 0x01, 0x05, 0x00};

/// Reads DER forward; every read that runs past the end gives nothing.
class DerReader {
 public:
  explicit DerReader(base::BytesView data) : data(data) {}

  std::optional<std::uint8_t> Byte() {
    if (at >= data.size()) return std::nullopt;
    return static_cast<std::uint8_t>(data[at++]);
  }

  std::optional<base::BytesView> Take(std::size_t count) {
    if (data.size() - at < count) return std::nullopt;
    const base::BytesView taken = data.substr(at, count);
    at += count;
    return taken;
  }

  /// A tag followed by a long-form length of one or two bytes.
  std::optional<std::size_t> LongHeader(DerTag tag) {
    const auto found = Byte();
    const auto form = Byte();
    if (!found || !form || *found != tag) return std::nullopt;
    if (*form == kOneByteLength) return Number(1);
    if (*form == kTwoByteLength) return Number(2);
    return std::nullopt;
  }

  bool Expect(base::BytesView bytes) { return Take(bytes.size()) == bytes; }

 private:
  std::optional<std::size_t> Number(int bytes) {
    std::size_t value = 0;
    for (int index = 0; index < bytes; ++index) {
      const auto next = Byte();
      if (!next) return std::nullopt;
      value = value << 8 | *next;
    }
    return value;
  }

  base::BytesView data;
  std::size_t at = 0;
};

}  // namespace

std::string EncryptBytes(std::string_view key, std::string_view iv, base::BytesView bytes) {
  return base::ToBase64(base::EncryptAesCbc(key, iv, bytes));
}

std::string EncryptText(std::string_view key, std::string_view iv, std::string_view text) {
  return EncryptBytes(key, iv, text);
}

base::Bytes DecryptBytes(std::string_view key, std::string_view iv, std::string_view base64) {
  return base::DecryptAesCbc(key, iv, base::FromBase64(base64));
}

std::string DecryptText(std::string_view key, std::string_view iv, std::string_view base64) {
  return DecryptBytes(key, iv, base64);
}

base::Bytes Sha256(std::string_view text) { return base::Sha256(text); }

std::optional<base::RsaPublicKey> DecodePublicKey(base::BytesView der) {
  DerReader reader(der);
  const base::BytesView algorithm(reinterpret_cast<const char*>(kRsaAlgorithm.data()), kRsaAlgorithm.size());
  if (!reader.LongHeader(kSequence) || !reader.Expect(algorithm) || !reader.LongHeader(kBitString) ||
      reader.Byte() != 0 || !reader.LongHeader(kSequence)) {
    return std::nullopt;
  }
  std::optional<std::size_t> modulusLength = reader.LongHeader(kInteger);
  if (!modulusLength) return std::nullopt;
  base::RsaPublicKey key;
  auto modulus = reader.Take(*modulusLength);
  if (!modulus) return std::nullopt;
  if (!modulus->empty() && modulus->front() == '\0') modulus->remove_prefix(1);
  key.modulus = base::Bytes(*modulus);
  if (reader.Byte() != kInteger) return std::nullopt;
  const auto exponentLength = reader.Byte();
  if (!exponentLength) return std::nullopt;
  const auto exponent = reader.Take(*exponentLength);
  if (!exponent) return std::nullopt;
  key.exponent = base::Bytes(*exponent);
  return key;
}

bool VerifySignature(std::string_view text, std::string_view signatureBase64) {
  const ProtectionSettings& settings = ProtectionSettings::Instance();
  try {
    const auto key = DecodePublicKey(base::FromBase64(settings.signingPublicKey));
    return key && base::VerifyRsaPkcs1(*key, settings.signatureHashName, Sha256(text),
                                       base::FromBase64(signatureBase64));
  } catch (const base::FormatError&) {
    return false;
  }
}

bool BytesEqual(base::BytesView a, base::BytesView b) {
  if (a.size() != b.size()) return false;
  unsigned char difference = 0;
  for (std::size_t index = 0; index < a.size(); ++index) {
    difference |= static_cast<unsigned char>(a[index] ^ b[index]);
  }
  return difference == 0;
}

}  // namespace util::StringCipher
