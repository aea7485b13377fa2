#pragma once

#include <cstddef>

#include "base/Text.h"

namespace base {

/// A few bytes can claim to hold gigabytes, so unpacking has a bound.
constexpr std::size_t kMaxUnpackedSize = std::size_t{1} << 30;

/// One gzip member. The same data always gives the same bytes.
Bytes Gzip(BytesView data);

/// The content of the first member. Throws `FormatError` when it is damaged, cut short or larger than
/// `limit`.
Bytes Gunzip(BytesView packed, std::size_t limit = kMaxUnpackedSize);

}  // namespace base
