#pragma once

#include <cstdint>
#include <optional>

#include "protocol/Proto.h"

/// A list of integers in as few bytes as they need: one byte for the width (1, 2, 4 or 8), then the elements,
/// little-endian. This is a stored format. A malformed array, such as no bytes at all, is refused and left
/// alone.
namespace rules::PackedIntArray {

/// Arrays hold at most this many elements. A later index comes only from a damaged configuration or save,
/// and must not make an array, and a saved row, of gigabytes.
inline constexpr int kMaxElements = 1 << 16;

Bytes CreateEmpty();
/// A copy to work on: the stored array, or an empty one while none is stored.
inline Bytes OrEmpty(const Bytes& stored) { return stored.empty() ? CreateEmpty() : stored; }

bool IsValidWidth(int width);
bool IsValid(BytesView array);

/// Widens the elements to at least `width`; they never narrow.
bool EnsureWidth(int width, Bytes& array);

/// An element never written reads as 0. Elements of less than 8 bytes read as unsigned.
std::optional<int64_t> TryGet(BytesView array, int index);
/// Widens and lengthens the array as needed. Refused for an index of `kMaxElements` or more.
bool Set(Bytes& array, int index, int64_t value);

/// Every element by its index, the last first. Nothing for 8-byte elements.
std::optional<IntMap> TryToMap(BytesView array);

Bytes Int32ToBytes(int32_t value);
Bytes Int64ToBytes(int64_t value);
std::optional<int32_t> TryReadInt32(BytesView bytes, int offset);
std::optional<int64_t> TryReadInt64(BytesView bytes, int offset);

}  // namespace rules::PackedIntArray
