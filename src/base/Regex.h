#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {

struct RegexGroup {
  /// False for a group that took no part in the match; its value is then empty.
  bool success = false;
  std::string value;
  /// Where it starts, in bytes.
  std::size_t offset = 0;
  /// Where it starts and how long it is, in characters.
  int index = 0;
  int length = 0;

  std::size_t EndOffset() const { return offset + value.size(); }
};

/// The whole match, which is also group 0.
struct RegexMatch : RegexGroup {
  /// A number that the pattern lacks gives a group without success.
  RegexGroup Group(int number) const;

  std::vector<RegexGroup> groups;
};

struct RegexOptions {
  bool ignoreCase = false;
  /// `.` matches a line break too.
  bool singleLine = false;
  /// `^` and `$` match at every line.
  bool multiLine = false;
};

/// A Perl-style regular expression over Unicode text. Copies share the compiled form; any thread may use one.
class Regex {
 public:
  /// Throws `ArgumentError` for a bad pattern.
  explicit Regex(std::string_view pattern, RegexOptions options = {});

  /// A pattern that matches just this text.
  static std::string Escape(std::string_view text);

  bool IsMatch(std::string_view text) const { return Match(text).has_value(); }
  std::optional<RegexMatch> Match(std::string_view text) const;
  std::vector<RegexMatch> Matches(std::string_view text) const;
  /// The number of a named group, or -1.
  int GroupNumber(const std::string& name) const;

  /// Replaces every match. `$1`, `${name}` and `$&` stand for groups and the match, `$$` for a dollar sign.
  std::string Replace(std::string_view text, std::string_view replacement) const;
  std::string Replace(std::string_view text,
                      const std::function<std::string(const RegexMatch&)>& replace) const;

  /// The stretches between matches, with each match's captured groups between them.
  std::vector<std::string> Split(std::string_view text) const;

 private:
  struct Compiled;

  std::optional<RegexMatch> MatchFrom(std::string_view text, std::size_t offset,
                                      const RegexGroup& earlier) const;
  std::string Expand(std::string_view replacement, const RegexMatch& match) const;

  std::shared_ptr<const Compiled> compiled;
};

}  // namespace base
