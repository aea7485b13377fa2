#pragma once

#include <string>

#include "core/Game.h"
#include "data/DataTableName.h"

namespace game {

/// What every row of the client's tables has. Rows are shared by the whole game: only read them.
///
/// Flags are ints. Lists are texts, parsed where they are used (see TextListParser.h): `a*b|...` means
/// entries joined by `|`, whose parts are joined by `*`. A `channelList` names the platforms that have the
/// row (see `GameRoot::IsInListSetting`); an empty one means none.
struct ConfigRow : SharedObject {
  static void Describe(TypeBuilder<ConfigRow>& type);

  int id = 0;                  ///< Eight digits, unique across all tables. 0 stands for no row.
  DataTableName tableIndex{};  ///< Set when the row is filed.
  std::string iconName;
  int quality = 0;        ///< Grade, 0 to 5.
  std::string assetName;  ///< The frame sprite of an item cell.
  int param1 = 0;         ///< Corner badge; above 0 also a special reveal.
  int param2 = 0;         ///< Stars on a reveal.
  int typeCode = 0;       ///< The row's kind within its table.
  int param3 = 0;         ///< 2 and 3 get reveal effects.
  int nameTextId = 0;
  int descTextId = 0;
  int titleTextId = 0;
  int param4 = 0;  ///< The `SoundRow` of a reveal; 0 none.
  int param5 = 0;  ///< Picks the opening animation of a chest.
  int param6 = 0;  ///< 0 gets no popup of its own; that of a multiple of 10 may be skipped.
  int param7 = 0;  ///< 1 is highlighted among rewards.

  int GetId() const { return id; }
  std::string GetIdString() const { return std::to_string(id); }

  // In the current language; empty for text id 0.
  std::string GetNameText() const;
  std::string GetName() const { return GetNameText(); }
  std::string GetDescText() const;
  std::string GetTitleText() const;
  /// The name in brackets, in the colour of the row's quality.
  std::string GetQualityName() const;
};

}  // namespace game
