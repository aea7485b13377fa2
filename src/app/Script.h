#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/App.h"

namespace app {

/// One command of a play script, as words. docs/scripts.md describes the language.
struct ScriptLine {
  /// "hub.play:12"
  std::string place;
  std::vector<std::string> words;
};

/// Nothing for an empty line or a comment. Throws `FormatError`, with the place, for an open quote.
std::optional<ScriptLine> ParseScriptLine(std::string_view text, std::string place);
/// `include FILE` lines are replaced by that script, which is looked for beside the including one.
std::vector<ScriptLine> ReadScript(const std::filesystem::path& file);

/// The arguments of a line that fits a form such as "drag PATH by DX DY". Lower-case words must be there as
/// they stand; DX, DY and SECONDS are numbers and COUNT is a whole one; a last word that ends in "..." takes
/// the rest.
std::optional<std::vector<std::string>> MatchForm(const ScriptLine& line, std::string_view form);

}  // namespace app
