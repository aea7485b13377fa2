/*
 * Lists the fields shared by all rows with a `TypeBuilder`, tagging those that hold text ids or a
 * row id; derived rows pull this list in through `Base<ConfigRow>()`.
 */
#include "data/rows/ConfigRow.h"

#include "base/Describe.h"
#include "data/rows/RowMarks.h"

namespace game {

// `tableIndex` is left out, since it is set when the row is filed.
void ConfigRow::Describe(TypeBuilder<ConfigRow>& type) {
  type.Field("id", &ConfigRow::id);
  type.Field("iconName", &ConfigRow::iconName);
  type.Field("quality", &ConfigRow::quality);
  type.Field("assetName", &ConfigRow::assetName);
  type.Field("param1", &ConfigRow::param1);
  type.Field("param2", &ConfigRow::param2);
  type.Field("typeCode", &ConfigRow::typeCode);
  type.Field("param3", &ConfigRow::param3);
  type.Field("nameTextId", &ConfigRow::nameTextId).With(TextIdMark{});
  type.Field("descTextId", &ConfigRow::descTextId).With(TextIdMark{});
  type.Field("titleTextId", &ConfigRow::titleTextId).With(TextIdMark{});
  // `SoundRow` is an alias of `AssetPathRow`, hence the `AssetPath` table.
  type.Field("param4", &ConfigRow::param4).With(RowIdMark{DataTableName::AssetPath});
  type.Field("param5", &ConfigRow::param5);
  type.Field("param6", &ConfigRow::param6);
  type.Field("param7", &ConfigRow::param7);
}

}  // namespace game
