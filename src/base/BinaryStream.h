#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/Text.h"

namespace base {

template <class T>
concept BinaryNumber = std::is_arithmetic_v<T>;

/// Appends numbers and texts to a buffer of its own.
class BinaryWriter {
 public:
  explicit BinaryWriter(std::endian order = std::endian::little) : order(order) {}

  /// The type is named in the call, since it decides the width: `Write<std::uint16_t>(kind)`.
  template <BinaryNumber T>
  void Write(std::type_identity_t<T> number) {
    auto raw = std::bit_cast<std::array<char, sizeof(T)>>(number);
    if (order != std::endian::native) std::ranges::reverse(raw);
    WriteBytes({raw.data(), raw.size()});
  }

  void WriteBytes(BytesView bytes) { buffer += bytes; }
  /// The length in bytes, seven bits at a time and the lowest first, then the text.
  void WriteString(std::string_view text);

  const Bytes& Buffer() const { return buffer; }

 private:
  Bytes buffer;
  std::endian order;
};

/// Reads what a `BinaryWriter` wrote, from data that outlives it. Reading past the end throws `FormatError`.
class BinaryReader {
 public:
  explicit BinaryReader(BytesView data, std::endian order = std::endian::little) : data(data), order(order) {}

  template <BinaryNumber T>
  T Read() {
    std::array<char, sizeof(T)> raw;
    ReadBytes(raw.size()).copy(raw.data(), raw.size());
    if (order != std::endian::native) std::ranges::reverse(raw);
    if constexpr (std::same_as<T, bool>) {
      return raw[0] != 0;
    } else {
      return std::bit_cast<T>(raw);
    }
  }

  BytesView ReadBytes(std::size_t count);
  std::string ReadString();

  std::size_t Position() const { return position; }
  void Seek(std::size_t newPosition);
  std::size_t Remaining() const { return data.size() - position; }
  bool AtEnd() const { return Remaining() == 0; }

 private:
  BytesView data;
  std::size_t position = 0;
  std::endian order;
};

}  // namespace base
