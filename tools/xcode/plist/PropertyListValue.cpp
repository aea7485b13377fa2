#include "xcode/plist/PropertyListValue.h"

#include <fmt/format.h>
#include <cmath>
#include <utility>

#include "base/Errors.h"

namespace xcode {

PropertyListValue PropertyListValue::Boolean(bool value) {
  PropertyListValue result;
  result.kind = PropertyListKind::Boolean;
  result.boolean = value;
  return result;
}

PropertyListValue PropertyListValue::Integer(std::int64_t value) {
  PropertyListValue result;
  result.kind = PropertyListKind::Integer;
  result.integer = value;
  return result;
}

PropertyListValue PropertyListValue::Real(double value) {
  PropertyListValue result;
  result.kind = PropertyListKind::Real;
  result.real = value;
  return result;
}

PropertyListValue PropertyListValue::Date(base::DateTime value) {
  PropertyListValue result;
  result.kind = PropertyListKind::Date;
  result.date = value.WithKind(base::DateTimeKind::Utc);
  return result;
}

PropertyListValue PropertyListValue::Data(base::Bytes value) {
  PropertyListValue result;
  result.kind = PropertyListKind::Data;
  result.text = std::move(value);
  return result;
}

PropertyListValue PropertyListValue::Text(std::string value) {
  PropertyListValue result;
  result.kind = PropertyListKind::Text;
  result.text = std::move(value);
  return result;
}

PropertyListValue PropertyListValue::List(std::vector<PropertyListValue> items) {
  PropertyListValue result;
  result.kind = PropertyListKind::List;
  result.items = std::move(items);
  return result;
}

PropertyListValue PropertyListValue::Dictionary() {
  PropertyListValue result;
  result.kind = PropertyListKind::Dictionary;
  return result;
}

void PropertyListValue::Expect(PropertyListKind wanted) const {
  if (kind != wanted) {
    throw base::CastError(
        fmt::format("a property-list {} where a {} was expected", KindName(kind), KindName(wanted)));
  }
}

bool PropertyListValue::AsBoolean() const {
  Expect(PropertyListKind::Boolean);
  return boolean;
}

std::int64_t PropertyListValue::AsInteger() const {
  Expect(PropertyListKind::Integer);
  return integer;
}

double PropertyListValue::AsReal() const {
  Expect(PropertyListKind::Real);
  return real;
}

base::DateTime PropertyListValue::AsDate() const {
  Expect(PropertyListKind::Date);
  return date;
}

const base::Bytes& PropertyListValue::AsData() const {
  Expect(PropertyListKind::Data);
  return text;
}

const std::string& PropertyListValue::AsText() const {
  Expect(PropertyListKind::Text);
  return text;
}

const std::vector<PropertyListValue>& PropertyListValue::Items() const {
  if (kind != PropertyListKind::Dictionary) Expect(PropertyListKind::List);
  return items;
}

std::vector<PropertyListValue>& PropertyListValue::Items() {
  if (kind != PropertyListKind::Dictionary) Expect(PropertyListKind::List);
  return items;
}

void PropertyListValue::Append(PropertyListValue item) {
  Expect(PropertyListKind::List);
  items.push_back(std::move(item));
}

const std::vector<std::string>& PropertyListValue::Keys() const {
  Expect(PropertyListKind::Dictionary);
  return keys;
}

std::size_t PropertyListValue::Count() const { return Items().size(); }

const PropertyListValue* PropertyListValue::Find(std::string_view key) const {
  Expect(PropertyListKind::Dictionary);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (keys[i] == key) return &items[i];
  }
  return nullptr;
}

PropertyListValue* PropertyListValue::Find(std::string_view key) {
  return const_cast<PropertyListValue*>(std::as_const(*this).Find(key));
}

void PropertyListValue::Set(std::string_view key, PropertyListValue value) {
  if (PropertyListValue* present = Find(key)) {
    *present = std::move(value);
  } else {
    AddUnchecked(std::string(key), std::move(value));
  }
}

void PropertyListValue::Reserve(std::size_t count) {
  if (kind == PropertyListKind::Dictionary) keys.reserve(count);
  items.reserve(count);
}

void PropertyListValue::AddUnchecked(std::string key, PropertyListValue value) {
  Expect(PropertyListKind::Dictionary);
  keys.push_back(std::move(key));
  items.push_back(std::move(value));
}

bool operator==(const PropertyListValue& a, const PropertyListValue& b) {
  if (a.kind != b.kind) return false;
  switch (a.kind) {
    case PropertyListKind::Absent: return true;
    case PropertyListKind::Boolean: return a.boolean == b.boolean;
    case PropertyListKind::Integer: return a.integer == b.integer;
    case PropertyListKind::Real: return a.real == b.real || (std::isnan(a.real) && std::isnan(b.real));
    case PropertyListKind::Date: return a.date == b.date;
    case PropertyListKind::Data:
    case PropertyListKind::Text: return a.text == b.text;
    case PropertyListKind::List: return a.items == b.items;
    case PropertyListKind::Dictionary: return a.keys == b.keys && a.items == b.items;
  }
  return false;
}

std::string_view KindName(PropertyListKind kind) {
  switch (kind) {
    case PropertyListKind::Absent: return "absent value";
    case PropertyListKind::Boolean: return "boolean";
    case PropertyListKind::Integer: return "integer";
    case PropertyListKind::Real: return "real";
    case PropertyListKind::Date: return "date";
    case PropertyListKind::Data: return "data";
    case PropertyListKind::Text: return "text";
    case PropertyListKind::List: return "list";
    case PropertyListKind::Dictionary: return "dictionary";
  }
  return "value";
}

namespace PropertyListTime {

namespace {

const base::DateTime& ReferenceMoment() {
  static const base::DateTime moment(2001, 1, 1, 0, 0, 0, base::DateTimeKind::Utc);
  return moment;
}

}  // namespace

base::DateTime FromReferenceSeconds(double seconds) {
  const long double ticks = static_cast<long double>(seconds) * base::TimeSpan::kTicksPerSecond;
  const long double first = -static_cast<long double>(ReferenceMoment().Ticks());
  const long double last =
      static_cast<long double>(base::DateTime::MaxValue().Ticks() - ReferenceMoment().Ticks());
  if (!(ticks >= first && ticks <= last)) {
    throw base::RangeError(fmt::format("the date {} seconds after 2001 lies outside the calendar", seconds));
  }
  return base::DateTime(ReferenceMoment().Ticks() + std::llround(ticks), base::DateTimeKind::Utc);
}

double ToReferenceSeconds(base::DateTime moment) {
  const std::int64_t ticks = moment.Ticks() - ReferenceMoment().Ticks();
  return static_cast<double>(static_cast<long double>(ticks) / base::TimeSpan::kTicksPerSecond);
}

}  // namespace PropertyListTime

}  // namespace xcode
