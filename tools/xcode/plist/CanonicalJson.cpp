/*
 * Turns a property-list value into compact JSON text, with no spaces or line breaks, by one
 * recursive walk that appends to a single string. Reals, data and dates, which JSON has no type
 * for, become objects with one key naming the kind. Dictionary entries come out in their stored
 * order, not sorted.
 */
#include <fmt/format.h>
#include <cstdio>

#include "base/Text.h"
#include "xcode/plist/PropertyListCodec.h"

namespace xcode {

namespace {

void AppendJsonText(std::string& out, std::string_view text) {
  out += '"';
  out += base::EscapeJson(text);
  out += '"';
}

void AppendValue(std::string& out, const PropertyListValue& value) {
  switch (value.Kind()) {
    case PropertyListKind::Absent: out += "null"; return;
    case PropertyListKind::Boolean: out += value.AsBoolean() ? "true" : "false"; return;
    case PropertyListKind::Integer: out += std::to_string(value.AsInteger()); return;
    case PropertyListKind::Real: {
      char digits[40];
      // Seventeen significant digits tell any two different finite doubles apart; 0.1 gives
      // "0.10000000000000001". The quotes also leave room for infinities and NaN, which JSON
      // numbers cannot express.
      std::snprintf(digits, sizeof digits, "%.17g", value.AsReal());
      out += fmt::format("{{\"real\":\"{}\"}}", digits);
      return;
    }
    case PropertyListKind::Data:
      out += fmt::format("{{\"data\":\"{}\"}}", base::ToBase64(value.AsData()));
      return;
    case PropertyListKind::Date: {
      // Rounds to the nearest millisecond before the date is split into fields, so a carry reaches
      // them all: 59.9996 seconds becomes second 0 of the next minute.
      const base::DateTime moment((value.AsDate().Ticks() + base::TimeSpan::kTicksPerMillisecond / 2) /
                                  base::TimeSpan::kTicksPerMillisecond *
                                  base::TimeSpan::kTicksPerMillisecond);
      out += fmt::format("{{\"date\":\"{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z\"}}", moment.Year(),
                         moment.Month(), moment.Day(), moment.Hour(), moment.Minute(), moment.Second(),
                         moment.Millisecond());
      return;
    }
    case PropertyListKind::Text: AppendJsonText(out, value.AsText()); return;
    case PropertyListKind::List:
    case PropertyListKind::Dictionary: {
      // Keys and items are parallel: key i belongs to item i.
      const bool dictionary = value.Is(PropertyListKind::Dictionary);
      out += dictionary ? '{' : '[';
      for (std::size_t i = 0; i < value.Items().size(); ++i) {
        if (i > 0) out += ',';
        if (dictionary) {
          AppendJsonText(out, value.Keys()[i]);
          out += ':';
        }
        AppendValue(out, value.Items()[i]);
      }
      out += dictionary ? '}' : ']';
      return;
    }
  }
}

}  // namespace

std::string CanonicalJson(const PropertyListValue& value) {
  std::string out;
  AppendValue(out, value);
  return out;
}

}  // namespace xcode
