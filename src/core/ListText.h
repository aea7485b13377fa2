#pragma once

/// How rows and preferences write lists: `a*b|c*d`.
namespace game::ListText {

inline constexpr char ItemSeparator = '|';
inline constexpr char PairSeparator = '*';
/// `ItemSeparator` as a text.
inline constexpr char NoticeSeparator[] = "|";
/// In place of a list of cells: all of them.
inline constexpr char Wildcard[] = "all";

}  // namespace game::ListText

namespace game::CellText {

/// Between a cell's x and y.
inline constexpr char Separator[] = "*";

}  // namespace game::CellText
