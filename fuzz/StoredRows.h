#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// The input of the stored-rows target: rows of the player database, one after the other. Each is its table
/// number in one byte, the length of its key in one byte, the key, the length of its value in two bytes
/// (least significant first) and the value. A row cut short by the end of the input takes what is left.
namespace fuzz {

/// The player whose rows they are.
inline constexpr char kRowOwner[] = "fuzzer";

struct StoredRow {
  int64_t table = 0;
  std::string key;
  std::string value;
};

inline std::vector<StoredRow> ReadStoredRows(std::string_view input) {
  std::vector<StoredRow> rows;
  const auto take = [&input](size_t count) {
    const std::string_view part = input.substr(0, count);
    input.remove_prefix(part.size());
    return part;
  };
  const auto number = [&take](size_t bytes) {
    size_t value = 0;
    const std::string_view digits = take(bytes);
    for (size_t i = 0; i < digits.size(); ++i) value |= size_t(uint8_t(digits[i])) << (8 * i);
    return value;
  };
  while (!input.empty()) {
    StoredRow& row = rows.emplace_back();
    row.table = static_cast<int64_t>(number(1));
    row.key = take(number(1));
    row.value = take(number(2));
  }
  return rows;
}

inline std::string WriteStoredRows(const std::vector<StoredRow>& rows) {
  std::string output;
  for (const StoredRow& row : rows) {
    output += static_cast<char>(row.table);
    output += static_cast<char>(row.key.size());
    output += row.key;
    output += static_cast<char>(row.value.size() & 0xff);
    output += static_cast<char>(row.value.size() >> 8);
    output += row.value;
  }
  return output;
}

}  // namespace fuzz
