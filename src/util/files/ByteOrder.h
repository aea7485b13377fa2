/*
 * Converts integers to bytes in a stated byte order, and reads big-endian numbers back out of a
 * byte range. The writers share `BytesOf`, so the result has the size of the type and does not
 * depend on the machine's own order.
 */
#pragma once

#include <bit>
#include <cstdint>

#include "base/BinaryStream.h"
#include "base/Collections.h"

namespace util {

template <class T>
base::Bytes BytesOf(T number, std::endian order) {
  base::BinaryWriter writer(order);
  writer.Write<T>(number);
  return writer.Buffer();
}

namespace BigEndian {
inline base::Bytes FromInt32(std::int32_t number) { return BytesOf(number, std::endian::big); }
inline base::Bytes FromInt64(std::int64_t number) { return BytesOf(number, std::endian::big); }
}  // namespace BigEndian

namespace LittleEndian {
inline base::Bytes FromInt32Sum(std::int32_t a, std::int32_t b) {
  return BytesOf(a + b, std::endian::little);
}
/// The two lowest bytes.
inline base::Bytes FromInt16(std::int32_t number) {
  // The conversion keeps the low 16 bits: 0x12345 becomes 0x2345, stored as 45 23.
  return BytesOf<std::int16_t>(number, std::endian::little);
}
}  // namespace LittleEndian

/// Throws `ArgumentError` when the number does not lie inside the bytes.
template <base::BinaryNumber T>
T BigEndianToValue(base::BytesView bytes, int start) {
  // The negative case is tested first, since adding `sizeof` makes the sum unsigned. For a 4-byte
  // number in 10 bytes, start 6 ends at index 9 and passes; start 7 throws.
  if (start < 0 || !base::HasIndex(bytes, start + sizeof(T) - 1)) {
    throw base::ArgumentError("The number does not lie inside the bytes");
  }
  return base::BinaryReader(bytes.substr(start), std::endian::big).Read<T>();
}

}  // namespace util
