#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/Text.h"

namespace util {

/// A running, reflected 32-bit checksum; by default the one of zip and PNG files.
class Crc32 {
 public:
  using Table = std::array<std::uint32_t, 256>;

  Crc32();
  Crc32(std::uint32_t polynomial, std::uint32_t seed);

  void Initialize() { hash = seed; }
  void HashCore(base::BytesView bytes) { hash = Compute(table, hash, bytes); }
  /// The checksum so far, most significant byte first.
  base::Bytes HashFinal() const { return ToBigEndianBytes(~hash); }

  /// The running value, without the final inversion.
  static std::uint32_t Compute(const Table& table, std::uint32_t seed, base::BytesView bytes);
  static base::Bytes ToBigEndianBytes(std::uint32_t value);

 private:
  std::uint32_t seed;
  Table table;
  std::uint32_t hash;
};

namespace HashUtil {

/// The checksum of what is not there.
inline constexpr base::BytesView EmptyHash{"\0\0\0\0", 4};

base::Bytes Crc32OfBytes(base::BytesView bytes);
base::Bytes Crc32OfFile(const std::filesystem::path& file);
/// Lower case.
std::string Md5Hex(base::BytesView bytes);

}  // namespace HashUtil

/// Keeps a text from casual readers: two-key Triple DES, block by block, as Base64.
namespace TextCipher {

base::Bytes DeriveKey(std::string_view key);
std::string Encrypt(std::string_view key, std::string_view plain);
/// Throws `FormatError` for a damaged text, and nearly always for a wrong key.
std::string Decrypt(std::string_view key, std::string_view cipher);

using HashUtil::Md5Hex;
std::string Sha1Hex(std::string_view text);

}  // namespace TextCipher
}  // namespace util
