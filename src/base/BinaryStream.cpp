/*
 * Encodes texts behind a length of variable size and keeps the reader's position within its data:
 * numbers and texts alike are read through `ReadBytes`, which checks the bounds before it moves.
 */
#include "base/BinaryStream.h"

#include <fmt/format.h>

#include <cstdint>

#include "base/Errors.h"

namespace base {
namespace {

constexpr std::uint8_t kMoreFollows = 0x80;
constexpr int kBitsPerByte = 7;
constexpr int kMaxLengthBits = 35;

}  // namespace

void BinaryWriter::WriteString(std::string_view text) {
  std::size_t length = text.size();
  // A length of 300 becomes the bytes 0xAC 0x02: its low seven bits with the top bit set, then 300
  // >> 7.
  for (; length >= kMoreFollows; length >>= kBitsPerByte) Write<std::uint8_t>(length | kMoreFollows);
  Write<std::uint8_t>(length);
  WriteBytes(text);
}

BytesView BinaryReader::ReadBytes(std::size_t count) {
  // Compared with what remains, since `position + count` could overflow for a huge count.
  if (count > Remaining()) {
    throw FormatError(
        fmt::format("The data ends too soon: {} bytes wanted at {} of {}", count, position, data.size()));
  }
  position += count;
  return data.substr(position - count, count);
}

std::string BinaryReader::ReadString() {
  std::size_t length = 0;
  for (int shift = 0; shift < kMaxLengthBits; shift += kBitsPerByte) {
    const auto byte = Read<std::uint8_t>();
    length |= static_cast<std::size_t>(byte & ~kMoreFollows) << shift;
    if (byte < kMoreFollows) return std::string(ReadBytes(length));
  }
  throw FormatError(fmt::format("Bad text length before byte {}", position));
}

void BinaryReader::Seek(std::size_t newPosition) {
  if (newPosition > data.size()) {
    throw FormatError(fmt::format("Position {} is outside data of {} bytes", newPosition, data.size()));
  }
  position = newPosition;
}

}  // namespace base
