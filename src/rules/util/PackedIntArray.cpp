/*
 * Reads and writes packed integer lists directly in their stored bytes. Set picks the width a
 * value needs, has EnsureWidth rewrite the array if its elements are narrower, then lengthens it
 * if necessary and overwrites the element. WidthOf and ElementCount check nothing, so the array
 * must be known to be valid before they are used.
 */
#include "rules/util/PackedIntArray.h"

#include <utility>

#include "base/Collections.h"

namespace rules::PackedIntArray {
namespace {

int WidthOf(BytesView array) { return array[0]; }

int ElementCount(BytesView array) { return (Count(array) - 1) / WidthOf(array); }

size_t OffsetOf(int index, int width) { return 1 + static_cast<size_t>(index) * width; }

// Signed and unsigned ranges both count: 200 and -5 each fit one byte, and -5 then reads back as
// 251.
int WidthNeeded(int64_t value) {
  if (value >= INT8_MIN && value <= UINT8_MAX) return 1;
  if (value >= INT16_MIN && value <= UINT16_MAX) return 2;
  if (value >= INT32_MIN && value <= UINT32_MAX) return 4;
  return 8;
}

Bytes ToBytes(int64_t value, int width) {
  Bytes bytes;
  for (int i = 0; i < width; ++i) bytes += static_cast<char>(value >> (8 * i));
  return bytes;
}

std::optional<int64_t> TryRead(BytesView bytes, int64_t offset, int width) {
  if (offset < 0 || offset + width > std::ssize(bytes)) return std::nullopt;
  uint64_t value = 0;
  // Starts at the highest byte: the bytes 44, 1 give 1, then 1 * 256 + 44 = 300.
  for (int i = width - 1; i >= 0; --i) value = value << 8 | static_cast<uint8_t>(bytes[offset + i]);
  return static_cast<int64_t>(value);
}

}  // namespace

Bytes CreateEmpty() { return {1}; }

bool IsValidWidth(int width) { return width == 1 || width == 2 || width == 4 || width == 8; }

bool IsValid(BytesView array) {
  // The order matters: an empty array has no width byte, and a width of 0 would divide by zero.
  return !array.empty() && IsValidWidth(WidthOf(array)) && (array.size() - 1) % WidthOf(array) == 0;
}

bool EnsureWidth(int width, Bytes& array) {
  if (!IsValidWidth(width) || !IsValid(array)) return false;
  if (WidthOf(array) >= width) return true;
  Bytes wider(1, static_cast<char>(width));
  for (int index = 0; index < ElementCount(array); ++index) wider += ToBytes(*TryGet(array, index), width);
  array = std::move(wider);
  return true;
}

std::optional<int64_t> TryGet(BytesView array, int index) {
  if (!IsValid(array) || index < 0) return std::nullopt;
  return TryRead(array, OffsetOf(index, WidthOf(array)), WidthOf(array)).value_or(0);
}

bool Set(Bytes& array, int index, int64_t value) {
  // The index is checked first, so a refused one does not widen the array.
  if (index < 0 || index >= kMaxElements || !EnsureWidth(WidthNeeded(value), array)) return false;
  const int width = WidthOf(array);
  // The gap is filled with zero bytes: index 3 in an empty array of width 1 makes 1 + 3 + 1 = 5
  // bytes.
  if (index >= ElementCount(array)) array.resize(OffsetOf(index, width) + width);
  array.replace(OffsetOf(index, width), width, ToBytes(value, width));
  return true;
}

std::optional<IntMap> TryToMap(BytesView array) {
  if (!IsValid(array) || WidthOf(array) == 8) return std::nullopt;
  IntMap map;
  for (int index = ElementCount(array) - 1; index >= 0; --index)
    map.Add(index, static_cast<int>(*TryGet(array, index)));
  return map;
}

Bytes Int32ToBytes(int32_t value) { return ToBytes(value, sizeof value); }

Bytes Int64ToBytes(int64_t value) { return ToBytes(value, sizeof value); }

std::optional<int32_t> TryReadInt32(BytesView bytes, int offset) {
  // Narrowing brings the sign back: four bytes of 255 are read as 4294967295 and returned as -1.
  return TryRead(bytes, offset, sizeof(int32_t));
}

std::optional<int64_t> TryReadInt64(BytesView bytes, int offset) {
  return TryRead(bytes, offset, sizeof(int64_t));
}

}  // namespace rules::PackedIntArray
