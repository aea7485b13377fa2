#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/DateTime.h"
#include "base/Text.h"

namespace xcode {

enum class PropertyListKind { Absent, Boolean, Integer, Real, Date, Data, Text, List, Dictionary };

/// One value of a property list: a scalar, a list, or a dictionary whose entries keep the order they were
/// added in. Integers are 64-bit; dates are UTC moments. The absent value is what a reader finds for a
/// missing element; no writer writes it.
class PropertyListValue {
 public:
  PropertyListValue() = default;
  static PropertyListValue Boolean(bool value);
  static PropertyListValue Integer(std::int64_t value);
  static PropertyListValue Real(double value);
  static PropertyListValue Date(base::DateTime value);
  static PropertyListValue Data(base::Bytes value);
  static PropertyListValue Text(std::string value);
  static PropertyListValue List(std::vector<PropertyListValue> items = {});
  static PropertyListValue Dictionary();

  PropertyListKind Kind() const { return kind; }
  bool Is(PropertyListKind wanted) const { return kind == wanted; }

  /// Each throws `CastError` for a value of another kind.
  bool AsBoolean() const;
  std::int64_t AsInteger() const;
  double AsReal() const;
  base::DateTime AsDate() const;
  const base::Bytes& AsData() const;
  const std::string& AsText() const;

  /// The items of a list, or the values of a dictionary in entry order.
  const std::vector<PropertyListValue>& Items() const;
  std::vector<PropertyListValue>& Items();
  void Append(PropertyListValue item);

  /// The keys of a dictionary, in entry order, beside `Items`.
  const std::vector<std::string>& Keys() const;
  std::size_t Count() const;
  /// Null when the dictionary lacks the key.
  const PropertyListValue* Find(std::string_view key) const;
  PropertyListValue* Find(std::string_view key);
  /// Replaces the value of a present key in its place, or adds the entry at the end.
  void Set(std::string_view key, PropertyListValue value);
  /// Room for that many entries or items, so that adding them moves nothing.
  void Reserve(std::size_t count);
  /// Adds an entry without looking for the key: for readers that check repeats themselves.
  void AddUnchecked(std::string key, PropertyListValue value);

  friend bool operator==(const PropertyListValue& a, const PropertyListValue& b);

 private:
  void Expect(PropertyListKind wanted) const;

  PropertyListKind kind = PropertyListKind::Absent;
  bool boolean = false;
  std::int64_t integer = 0;
  double real = 0;
  base::DateTime date;
  /// A text, or the bytes of data.
  std::string text;
  std::vector<std::string> keys;
  std::vector<PropertyListValue> items;
};

std::string_view KindName(PropertyListKind kind);

/// Seconds from 2001-01-01 00:00:00 UTC, the reference moment of property-list dates.
namespace PropertyListTime {

constexpr std::int64_t EpochOffset = 978307200;

/// The reference moment plus the seconds, to the nearest 100 ns. Throws `RangeError` outside the calendar.
base::DateTime FromReferenceSeconds(double seconds);
/// The exact seconds of the moment after the reference moment, as near as a double holds them.
double ToReferenceSeconds(base::DateTime moment);
constexpr std::int64_t UnixToReferenceSeconds(std::int64_t seconds) { return seconds - EpochOffset; }
constexpr std::int64_t ReferenceToUnixSeconds(std::int64_t seconds) { return seconds + EpochOffset; }

}  // namespace PropertyListTime

}  // namespace xcode
