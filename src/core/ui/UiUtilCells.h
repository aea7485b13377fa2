#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/OrderedMap.h"
#include "core/Game.h"

namespace game {

/// The battlefield's size. A cell is a `Vector2` of whole numbers, from (0, 0).
inline constexpr int kGridColumns = 8;
inline constexpr int kGridRows = 4;

}  // namespace game

// Cell texts are `x*y|...`, or `ListText::Wildcard` for every offset from (-7, -4) to (7, 4).
namespace game::UiUtil {

bool IsInsideGrid(Vector2 cell);

/// Unless `asWritten`, the shape is mirrored, for the side that faces left. Throws `FormatError` for an entry
/// that is not two numbers.
std::vector<Vector2> ParseCellList(std::string_view text, bool asWritten = true);
OrderedSet<Vector2> ParseCellSet(std::string_view text, bool asWritten = true);

/// The entries as they are written.
OrderedSet<std::string> ParseStringSet(std::string_view text);
/// The entries of both areas of a skill.
OrderedSet<std::string> GetStringSet(const SkillRow& skill);

/// Appends the parts of each entry.
void ParsePairs(std::vector<std::vector<std::string>>& target, std::string_view text);

}  // namespace game::UiUtil
