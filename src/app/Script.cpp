/*
 * Turns play scripts into lists of words and fits those against command forms. `ReadScript` goes
 * through a file with `ParseScriptLine`, and puts the lines of an included script in place of the
 * `include`. `MatchForm` serves both to spot those includes and to pick out a command's arguments.
 */
#include "app/Script.h"

#include <cmath>

#include "base/Files.h"
#include "base/Parse.h"
#include "base/Text.h"

namespace app {
namespace {

constexpr std::string_view kSpaces = " \t\r";
// The first script is at depth 0, so an `include` is refused in a file at depth 8.
constexpr int kDeepestInclude = 8;

// A word that is no number turns into -1 or NAN, which the range tests then reject, as they do
// infinity. Placeholders of other names take any word.
bool Fits(std::string_view placeholder, std::string_view word) {
  if (placeholder == "COUNT") return TryParseInt(word).value_or(-1) >= 0;
  if (placeholder == "DX" || placeholder == "DY" || placeholder == "SECONDS") {
    return std::isfinite(TryParseFloat(word).value_or(NAN));
  }
  return true;
}

void AppendScript(std::vector<ScriptLine>& script, const std::filesystem::path& file, int depth) {
  int number = 0;
  for (const std::string& text : SplitLines(ReadTextFile(file))) {
    // The number also goes up for blank lines and comments, so a place agrees with the file.
    std::optional<ScriptLine> line = ParseScriptLine(text, fmt::format("{}:{}", file.string(), ++number));
    if (!line) continue;
    if (const auto included = MatchForm(*line, "include FILE")) {
      if (depth == kDeepestInclude)
        throw FormatError(line->place + ": scripts include each other in a circle");
      AppendScript(script, file.parent_path() / included->front(), depth + 1);
    } else {
      script.push_back(std::move(*line));
    }
  }
}

}  // namespace

std::optional<ScriptLine> ParseScriptLine(std::string_view text, std::string place) {
  ScriptLine line{std::move(place), {}};
  while (true) {
    text.remove_prefix(std::min(text.find_first_not_of(kSpaces), text.size()));
    if (text.empty() || text.front() == '#') break;

    const bool quoted = text.front() == '"';
    text.remove_prefix(quoted);
    // Only a quoted word can yield `npos`, as an unquoted one ends at the text's end at the
    // latest. A quote or "#" inside a word is an ordinary letter.
    const size_t end = quoted ? text.find('"') : std::min(text.find_first_of(kSpaces), text.size());
    if (end == std::string_view::npos) throw FormatError(line.place + ": a quote is not closed");
    line.words.emplace_back(text.substr(0, end));
    // For a quoted word this also drops the closing quote.
    text.remove_prefix(end + quoted);
  }
  if (line.words.empty()) return std::nullopt;
  return line;
}

std::vector<ScriptLine> ReadScript(const std::filesystem::path& file) {
  std::vector<ScriptLine> script;
  AppendScript(script, file, 0);
  return script;
}

std::optional<std::vector<std::string>> MatchForm(const ScriptLine& line, std::string_view form) {
  std::vector<std::string> arguments;
  auto word = line.words.begin();
  for (const std::string& part : Split(form, ' ')) {
    // The rest may be empty.
    if (part.ends_with("...")) {
      arguments.insert(arguments.end(), word, line.words.end());
      return arguments;
    }
    if (word == line.words.end()) return std::nullopt;
    const bool isPlaceholder = IsUpper(part.front());
    if (isPlaceholder ? !Fits(part, *word) : part != *word) return std::nullopt;
    if (isPlaceholder) arguments.push_back(*word);
    ++word;
  }
  if (word != line.words.end()) return std::nullopt;
  return arguments;
}

}  // namespace app
