/*
 * Looks up a row's texts by id on each call; nothing is cached in the row.
 */
#include "core/root/GameRoot.h"
#include "data/rows/ConfigRow.h"

namespace game {

std::string ConfigRow::GetNameText() const { return GameRoot::GetText(nameTextId); }

std::string ConfigRow::GetDescText() const { return GameRoot::GetText(descTextId); }

std::string ConfigRow::GetTitleText() const { return GameRoot::GetText(titleTextId); }

std::string ConfigRow::GetQualityName() const {
  // Name `Sword` with quality 3 passes `[Sword]` and 3, brackets included.
  return GameRoot::FormatByKind("[" + GetNameText() + "]", quality);
}

}  // namespace game
