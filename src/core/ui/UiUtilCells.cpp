/*
 * Turns the texts that describe cells and areas into vectors, sets of strings or split pairs.
 * Reading the numbers and mirroring a shape are left to ParseUtil; the string sets keep entries as
 * text and parse cells only to expand the wildcard.
 */
#include "core/ui/UiUtilCells.h"

#include "base/Collections.h"
#include "base/Format.h"
#include "base/Text.h"
#include "core/ListText.h"
#include "data/rows/SkillRows.h"
#include "rules/util/ParseUtil.h"

namespace game::UiUtil {

// ParseStringSet compares with the one constant and then hands the text to the parser, which has
// the other. If they differed, the parser would not know the wildcard.
static_assert(ListText::Wildcard == std::string_view(rules::ParseUtil::kGridKeyword));

// Both ends count as inside: (7, 3) is the last cell, while (8, 0) and (0, 4) are out.
bool IsInsideGrid(Vector2 cell) {
  return cell.x >= 0 && cell.x <= kGridColumns - 1 && cell.y >= 0 && cell.y <= kGridRows - 1;
}

std::vector<Vector2> ParseCellList(std::string_view text, bool asWritten) {
  return Select(rules::ParseUtil::ParsePoints(text, asWritten),
                [](const auto& point) { return Vector2(point.first, point.second); });
}

OrderedSet<Vector2> ParseCellSet(std::string_view text, bool asWritten) {
  return rules::ParseUtil::ParseVector2List<Vector2>(text, asWritten);
}

OrderedSet<std::string> ParseStringSet(std::string_view text) {
  OrderedSet<std::string> entries;
  if (text == ListText::Wildcard) {
    for (const Vector2 cell : ParseCellList(text))
      entries.Add(ToText(cell.x) + CellText::Separator + ToText(cell.y));
  } else if (!text.empty()) {
    entries.AddRange(Split(text, ListText::ItemSeparator));
  }
  return entries;
}

OrderedSet<std::string> GetStringSet(const SkillRow& skill) {
  OrderedSet<std::string> entries = ParseStringSet(skill.firstArea);
  // An entry that occurs in both areas is kept once.
  entries.AddRange(ParseStringSet(skill.secondArea));
  return entries;
}

void ParsePairs(std::vector<std::vector<std::string>>& target, std::string_view text) {
  if (text.empty()) return;
  for (const std::string& entry : Split(text, ListText::ItemSeparator)) {
    target.push_back(Split(entry, ListText::PairSeparator));
  }
}

}  // namespace game::UiUtil
