#include "util/files/HashUtil.h"

#include "base/Crypto.h"
#include "base/Files.h"
#include "util/files/ByteOrder.h"

namespace util {

using namespace base;

namespace {

constexpr Crc32::Table MakeTable(std::uint32_t polynomial) {
  Crc32::Table table{};
  for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
    table[byte] = byte;
    for (int bit = 0; bit < 8; ++bit) table[byte] = (table[byte] >> 1) ^ (table[byte] & 1 ? polynomial : 0);
  }
  return table;
}

constexpr Crc32::Table kStandardTable = MakeTable(0xEDB88320);
constexpr std::uint32_t kStandardSeed = 0xFFFFFFFF;

}  // namespace

Crc32::Crc32() : seed(kStandardSeed), table(kStandardTable), hash(seed) {}
Crc32::Crc32(std::uint32_t polynomial, std::uint32_t seed)
    : seed(seed), table(MakeTable(polynomial)), hash(seed) {}

std::uint32_t Crc32::Compute(const Table& table, std::uint32_t seed, BytesView bytes) {
  std::uint32_t hash = seed;
  for (const unsigned char byte : bytes) hash = (hash >> 8) ^ table[(byte ^ hash) & 0xFF];
  return hash;
}

Bytes Crc32::ToBigEndianBytes(std::uint32_t value) { return BytesOf(value, std::endian::big); }

namespace HashUtil {

Bytes Crc32OfBytes(BytesView bytes) {
  Crc32 checksum;
  checksum.HashCore(bytes);
  return checksum.HashFinal();
}

Bytes Crc32OfFile(const std::filesystem::path& file) {
  return FileExists(file) ? Crc32OfBytes(ReadFile(file)) : Bytes(EmptyHash);
}

std::string Md5Hex(BytesView bytes) { return ToHex(Md5(bytes)); }

}  // namespace HashUtil

namespace TextCipher {

Bytes DeriveKey(std::string_view key) { return Md5(key); }

std::string Encrypt(std::string_view key, std::string_view plain) {
  return ToBase64(EncryptTripleDesEcb(DeriveKey(key), plain));
}

std::string Decrypt(std::string_view key, std::string_view cipher) {
  return DecryptTripleDesEcb(DeriveKey(key), FromBase64(cipher));
}

std::string Sha1Hex(std::string_view text) { return ToHex(Sha1(text)); }

}  // namespace TextCipher
}  // namespace util
