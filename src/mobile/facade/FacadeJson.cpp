/*
 * Turns parsed JSON values into typed results and throws FormatError at the first value of the
 * wrong shape. ParseObject is the entry and hands back a map of its own. ObjectOf, ListOf, Member
 * and Find return references or pointers reached through their argument, so that argument must
 * outlive them.
 */
#include "mobile/facade/FacadeJson.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "base/Errors.h"
#include "base/Parse.h"
#include "util/json/CompactJson.h"

namespace mobile::FacadeJson {

util::JsonMap ParseObject(std::optional<std::string_view> text) {
  const base::Value root = util::CompactJson::Deserialize(text);
  // The return by value copies the map here, because the reference from ObjectOf is reached
  // through `root`, which ends with this call.
  return ObjectOf(root, "the answer");
}

const util::JsonMap& ObjectOf(const base::Value& value, std::string_view what) {
  if (!value.Is<util::JsonMap>()) throw base::FormatError(fmt::format("{} is no JSON object", what));
  return *static_cast<const util::JsonMap*>(value.Address());
}

const util::JsonList& ListOf(const base::Value& value, std::string_view what) {
  if (!value.Is<util::JsonList>()) throw base::FormatError(fmt::format("{} is no JSON list", what));
  return *static_cast<const util::JsonList*>(value.Address());
}

const base::Value* Find(const util::JsonMap& object, std::string_view name) {
  return object.Find(std::string(name));
}

bool Has(const util::JsonMap& object, std::string_view name) { return Find(object, name) != nullptr; }

const base::Value& Member(const util::JsonMap& object, std::string_view name) {
  const base::Value* value = Find(object, name);
  if (!value) throw base::FormatError(fmt::format("the member \"{}\" is missing", name));
  return *value;
}

std::string TextOf(const base::Value& value, std::string_view what) {
  if (value.IsNull()) return {};
  if (const auto text = value.TryAs<std::string>()) return *text;
  if (const auto number = value.TryAs<int64_t>()) return fmt::format("{}", *number);
  if (const auto real = value.TryAs<double>()) return fmt::format("{}", *real);
  if (const auto flag = value.TryAs<bool>()) return *flag ? "True" : "False";
  throw base::FormatError(fmt::format("{} is no text", what));
}

int32_t IntOf(const base::Value& value, std::string_view what) {
  std::optional<int64_t> number = value.TryAs<int64_t>();
  // A real is taken only when it has no fraction: 3.0 becomes 3, while 3.5 fails the trunc test,
  // as does NaN. The bound of 1e12 keeps the cast to 64 bits in range; the 32-bit limit is checked
  // below.
  if (const auto real = value.TryAs<double>(); real && std::trunc(*real) == *real && std::abs(*real) < 1e12)
    number = static_cast<int64_t>(*real);
  // A text replaces whatever was found before, so one that does not parse leaves `number` empty
  // and ends in the throw.
  if (const auto text = value.TryAs<std::string>()) number = base::TryParse<int64_t>(*text);
  if (!number || *number < std::numeric_limits<int32_t>::min() ||
      *number > std::numeric_limits<int32_t>::max())
    throw base::FormatError(fmt::format("{} is no 32-bit number", what));
  return static_cast<int32_t>(*number);
}

base::DateTime DateOf(std::string_view text, std::string_view what) {
  const std::optional<base::DateTime> date = base::DateTime::TryParse(text);
  if (!date) throw base::FormatError(fmt::format("{} \"{}\" is no date", what, text));
  return *date;
}

}  // namespace mobile::FacadeJson
