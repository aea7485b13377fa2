#pragma once

#include <cstdint>

#include "base/Text.h"

namespace util {

/// The 32-bit x86 variant of the MurmurHash3 hash.
namespace MurmurHash3 {

/// Of the first `length` bytes, read in little-endian words.
std::uint32_t Hash(base::BytesView bytes, int length, std::uint32_t seed);
/// Runs the algorithm's published self-test.
bool Verify();

}  // namespace MurmurHash3
}  // namespace util
