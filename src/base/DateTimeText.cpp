/*
 * Turns time spans and dates into text and back. Formatting goes through Expand, which walks a
 * pattern and asks SpanField or DateField about each run of a repeated character; DateField hands
 * the characters it doesn't know to SpanField. Parsing goes through a Scanner, which eats a
 * trimmed text from the front and remembers the first failure, so the TryParse methods read
 * straight through and check once at the end. Both Parse methods wrap TryParse and throw
 * FormatError instead of returning nothing.
 */
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include "base/Collections.h"
#include "base/DateTime.h"
#include "base/Errors.h"
#include "base/Text.h"

namespace base {
namespace {

constexpr int kFractionDigits = 7;

constexpr std::array<std::string_view, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                          "May",       "June",     "July",     "August",
                                                          "September", "October",  "November", "December"};
// Indexed by the number of GetDayOfWeek, so the order matters. NamedDate also matches the first
// three letters, which must differ between names.
constexpr std::array<std::string_view, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};

// A pattern that equals a key here is replaced as a whole. To get a lone field, write "%d": it
// matches no key, and Expand drops the percent sign. The quotes around GMT keep its M from being
// read as a month.
constexpr std::pair<std::string_view, std::string_view> kStandardPatterns[] = {
    {"", "MM/dd/yyyy HH:mm:ss"},
    {"G", "MM/dd/yyyy HH:mm:ss"},
    {"g", "MM/dd/yyyy HH:mm"},
    {"d", "MM/dd/yyyy"},
    {"D", "dddd, dd MMMM yyyy"},
    {"t", "HH:mm"},
    {"T", "HH:mm:ss"},
    {"s", "yyyy-MM-ddTHH:mm:ss"},
    {"u", "yyyy-MM-dd HH:mm:ssZ"},
    {"o", "yyyy-MM-ddTHH:mm:ss.fffffffK"},
    {"O", "yyyy-MM-ddTHH:mm:ss.fffffffK"},
    {"r", "ddd, dd MMM yyyy HH:mm:ss 'GMT'"},
    {"R", "ddd, dd MMM yyyy HH:mm:ss 'GMT'"},
};

// The sign is dropped, and the width is a minimum: 123 with width 2 stays "123".
std::string Digits(std::int64_t number, int width) { return fmt::format("{:0{}}", std::abs(number), width); }
std::string Name(std::string_view name, int run) { return std::string(run == 3 ? name.substr(0, 3) : name); }

/// Copies quoted and escaped text, and asks `field(letter, run)` about each run of one character.
std::string Expand(std::string_view pattern, auto field) {
  std::string text;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '\\' && i + 1 < pattern.size()) {
      text += pattern[++i];
    } else if (c == '\'' || c == '"') {
      while (++i < pattern.size() && pattern[i] != c) text += pattern[i];
    } else if (c != '%') {
      const std::size_t end = std::min(pattern.find_first_not_of(c, i), pattern.size());
      text += field(c, static_cast<int>(end - i));
      // Stops on the run's last character, because the loop steps past it.
      i = end - 1;
    }
  }
  return text;
}

std::string SpanField(TimeSpan span, char letter, int run) {
  // Cuts rather than rounds. 500,000 ticks become "0500000", so "ff" gives "05"; a run beyond
  // seven still gives seven digits.
  const auto fraction = [&] {
    return Digits(span.Ticks() % TimeSpan::kTicksPerSecond, kFractionDigits).substr(0, run);
  };
  switch (letter) {
    case 'd': return Digits(span.Days(), run);
    case 'h': return Digits(span.Hours(), std::min(run, 2));
    case 'm': return Digits(span.Minutes(), std::min(run, 2));
    case 's': return Digits(span.Seconds(), std::min(run, 2));
    case 'f': return fraction();
    case 'F': return TrimEnd(fraction(), "0");
    // Separators such as ':' and '-' come back unchanged this way.
    default: return std::string(run, letter);
  }
}

std::string DateField(DateTime date, char letter, int run) {
  switch (letter) {
    case 'y': return Digits(run <= 2 ? date.Year() % 100 : date.Year(), run);
    case 'M': return run <= 2 ? Digits(date.Month(), run) : Name(kMonthNames[date.Month() - 1], run);
    case 'd':
      return run <= 2 ? Digits(date.Day(), run) : Name(kDayNames[static_cast<int>(date.GetDayOfWeek())], run);
    case 'H': return Digits(date.Hour(), std::min(run, 2));
    // Maps 0 to 12, 12 to 12 and 13 to 1.
    case 'h': return Digits((date.Hour() + 11) % 12 + 1, std::min(run, 2));
    case 't': return std::string(date.Hour() < 12 ? "AM" : "PM").substr(0, run);
    case 'K': return date.Kind() == DateTimeKind::Utc ? "Z" : "";
    default: return SpanField(date.TimeOfDay(), letter, run);
  }
}

/// Reads dates and times from the front of a text, and remembers whether anything was amiss.
class Scanner {
 public:
  // Keeps only a view, so the text must outlive the scanner.
  explicit Scanner(std::string_view text) : rest(text) {}

  bool AtEnd() const { return rest.empty(); }
  bool Succeeded() const { return AtEnd() && !failed; }

  bool Take(std::string_view word) {
    const bool found = rest.starts_with(word);
    if (found) rest.remove_prefix(word.size());
    return found;
  }

  // A failure sticks; later successes don't clear it.
  void Require(bool condition) { failed = failed || !condition; }
  int DigitsAhead() const {
    return static_cast<int>(std::min(rest.find_first_not_of("0123456789"), rest.size()));
  }
  bool NumberEndsWith(char c) const { return rest.substr(DigitsAhead()).starts_with(c); }

  // Capping at max + 1 keeps long digit runs from overflowing while still failing the check: with
  // max 59, "75" becomes 60. After any failure the result is 0, so callers go on with a harmless
  // number.
  int Number(int max) {
    const std::string_view digits = TakeDigits();
    std::int64_t value = 0;
    for (const char digit : digits) value = std::min<std::int64_t>(value * 10 + digit - '0', max + 1);
    Require(value <= max);
    return failed ? 0 : static_cast<int>(value);
  }

  /// "h:m[:s[.f]]"
  TimeSpan Time() {
    const int hours = Number(23);
    Require(Take(":"));
    const int minutes = Number(59);
    const TimeSpan time(hours, minutes, Take(":") ? Number(59) : 0);
    if (!Take(".")) return time;
    // Padding on the right gives the digits their place value: ".5" becomes 5000000 ticks. Digits
    // past the seventh are consumed but ignored. With no digits the scan has failed, yet stoi
    // still gets zeros and doesn't throw.
    return time +
           TimeSpan(std::stoi(PadRight(TakeDigits().substr(0, kFractionDigits), kFractionDigits, '0')));
  }

  DateTime Date() {
    if (const auto named = NamedDate()) return *named;
    const bool yearFirst = DigitsAhead() == 4;
    std::array<int, 3> parts = {Number(9999)};
    for (int i = 1; i < 3; ++i) {
      Require(Take("-") || Take("/") || Take("."));
      parts[i] = Number(9999);
    }
    // Without a leading four-digit year the order is month, day, year: "03/09/2024" is read as {3,
    // 9, 2024} and becomes {2024, 3, 9}.
    if (!yearFirst) parts = {parts[2], parts[0], parts[1]};
    return CheckedDate(parts[0], parts[1], parts[2]);
  }

  DateTime CheckedDate(int year, int month, int day) {
    // The month is tested before DaysInMonth is asked about it.
    Require(year >= 1 && month >= 1 && month <= 12 && day >= 1 && day <= DateTime::DaysInMonth(year, month));
    return failed ? DateTime() : DateTime(year, month, day);
  }

  /// "Sat, 09 Mar 2024", as web servers write it; nothing when the text starts otherwise.
  std::optional<DateTime> NamedDate() {
    // A match also consumes the three letters; when no day matches, nothing is consumed and Date
    // can try digits.
    const auto takeName = [this](std::string_view name) { return Take(name.substr(0, 3)); };
    if (FindIndex(kDayNames, takeName) < 0) return std::nullopt;
    Require(Take(", "));
    const int day = Number(31);
    Require(Take(" "));
    // An unknown month gives 0, which CheckedDate rejects.
    const int month = FindIndex(kMonthNames, takeName) + 1;
    Require(Take(" "));
    return CheckedDate(Number(9999), month, day);
  }

  /// A time that may have "AM" or "PM" after it.
  TimeSpan TimeOfDay() {
    const TimeSpan time = Time();
    const TimeSpan halfDay(12, 0, 0);
    // Take comes first so that "11:00 AM" also moves past the suffix. 12 AM becomes 0:00, and 12
    // PM stays 12:00.
    if (Take(" AM") && time.Hours() == 12) return time - halfDay;
    if (Take(" PM") && time.Hours() < 12) return time + halfDay;
    return time;
  }

  // A zero offset differs from none: it marks the date as UTC.
  std::optional<TimeSpan> UtcOffset() {
    if (Take("Z") || Take(" GMT")) return TimeSpan();
    if (Take("+")) return Time();
    if (Take("-")) return -Time();
    return std::nullopt;
  }

 private:
  std::string_view TakeDigits() {
    const std::string_view digits = rest.substr(0, DigitsAhead());
    Require(!digits.empty());
    rest.remove_prefix(digits.size());
    return digits;
  }

  std::string_view rest;
  bool failed = false;
};

}  // namespace

std::string TimeSpan::ToString(std::string_view pattern) const {
  if (!pattern.empty() && pattern != "c") {
    return Expand(pattern, [this](char letter, int run) { return SpanField(*this, letter, run); });
  }
  // The sign is added here because Digits drops it from each part. Minus one and a half seconds
  // gives "-00:00:01.5000000".
  return (ticks < 0 ? "-" : "") + ToString(Days() != 0 ? "d.hh:mm:ss" : "hh:mm:ss") +
         (ticks % kTicksPerSecond != 0 ? ToString(".fffffff") : "");
}

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
  constexpr int kMaxDays = 10'675'198;
  const std::string trimmed = Trim(text);
  Scanner scanner(trimmed);
  const bool negative = scanner.Take("-");
  // A first number without a colon after it counts days: "5" is five days, "5.10:30" adds ten and
  // a half hours, and "10:30" has no days.
  const bool hasDays = !scanner.NumberEndsWith(':');
  TimeSpan span(hasDays ? scanner.Number(kMaxDays) : 0, 0, 0, 0);
  if (!hasDays || scanner.Take(".")) span += scanner.Time();
  if (!scanner.Succeeded()) return std::nullopt;
  // Negating last applies the sign to days and time together: "-1.06:00" is minus 30 hours.
  return negative ? -span : span;
}

TimeSpan TimeSpan::Parse(std::string_view text) {
  if (const auto span = TryParse(text)) return *span;
  throw FormatError(fmt::format("\"{}\" is not a time span", text));
}

std::string DateTime::ToString(std::string_view pattern) const {
  for (const auto& [letter, meaning] : kStandardPatterns) {
    if (pattern == letter) pattern = meaning;
  }
  return Expand(pattern, [this](char letter, int run) { return DateField(*this, letter, run); });
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
  const std::string trimmed = Trim(text);
  Scanner scanner(trimmed);
  std::int64_t moment = scanner.Date().Ticks();
  if (scanner.Take("T") || scanner.Take(" ")) moment += scanner.TimeOfDay().Ticks();
  const auto offset = scanner.UtcOffset();
  // Local time minus offset gives UTC: 12:00+02:00 becomes 10:00. This can leave the valid range
  // near either end, so the raw ticks are checked before a DateTime is built from them.
  if (offset) moment -= offset->Ticks();
  if (!scanner.Succeeded() || moment < 0 || moment > MaxValue().Ticks()) return std::nullopt;
  return DateTime(moment, offset ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

DateTime DateTime::Parse(std::string_view text) {
  if (const auto date = TryParse(text)) return *date;
  throw FormatError(fmt::format("\"{}\" is not a date", text));
}

}  // namespace base
