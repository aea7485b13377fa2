#include "util/files/MurmurHash3.h"

#include <bit>
#include <cstring>
#include <string>

#include "base/Errors.h"

namespace util::MurmurHash3 {
namespace {

constexpr std::uint32_t kC1 = 0xCC9E2D51;
constexpr std::uint32_t kC2 = 0x1B873593;
/// The published result of the self-test.
constexpr std::uint32_t kVerificationValue = 0xB0F57EE3;
constexpr int kVerificationKeys = 256;

std::uint32_t Scramble(std::uint32_t word) { return std::rotl(word * kC1, 15) * kC2; }

std::uint32_t Mix(std::uint32_t hash) {
  hash ^= hash >> 16;
  hash *= 0x85EBCA6B;
  hash ^= hash >> 13;
  hash *= 0xC2B2AE35;
  return hash ^ hash >> 16;
}

std::uint32_t Byte(base::BytesView bytes, std::size_t at) { return static_cast<unsigned char>(bytes[at]); }

/// The little-endian word at `at`, in one load where the machine is little-endian.
std::uint32_t Word(base::BytesView bytes, std::size_t at) {
  if constexpr (std::endian::native == std::endian::little) {
    std::uint32_t word = 0;
    std::memcpy(&word, bytes.data() + at, sizeof word);
    return word;
  } else {
    return Byte(bytes, at) | Byte(bytes, at + 1) << 8 | Byte(bytes, at + 2) << 16 | Byte(bytes, at + 3) << 24;
  }
}

}  // namespace

std::uint32_t Hash(base::BytesView bytes, int length, std::uint32_t seed) {
  if (length < 0 || static_cast<std::size_t>(length) > bytes.size()) {
    throw base::ArgumentError("The length to hash is outside the bytes");
  }
  const std::size_t size = static_cast<std::size_t>(length);
  const std::size_t blocks = size / 4;
  std::uint32_t hash = seed;
  for (std::size_t block = 0; block < blocks; ++block) {
    hash ^= Scramble(Word(bytes, block * 4));
    hash = std::rotl(hash, 13) * 5 + 0xE6546B64;
  }
  std::uint32_t tail = 0;
  const std::size_t rest = blocks * 4;
  switch (size & 3) {
    case 3: tail ^= Byte(bytes, rest + 2) << 16; [[fallthrough]];
    case 2: tail ^= Byte(bytes, rest + 1) << 8; [[fallthrough]];
    case 1: hash ^= Scramble(tail ^ Byte(bytes, rest));
  }
  return Mix(hash ^ static_cast<std::uint32_t>(size));
}

bool Verify() {
  std::string key;
  std::string hashes;
  for (int length = 0; length < kVerificationKeys; ++length) {
    const std::uint32_t hash = Hash(key, length, kVerificationKeys - length);
    for (int shift = 0; shift < 32; shift += 8) hashes.push_back(static_cast<char>(hash >> shift));
    key.push_back(static_cast<char>(length));
  }
  return Hash(hashes, static_cast<int>(hashes.size()), 0) == kVerificationValue;
}

}  // namespace util::MurmurHash3
