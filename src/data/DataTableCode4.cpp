/*
 * Compiles the templates of tables 24 to 31, `ItemDataF` to `BattleDataA`.
 */
#include "data/DataTableCode.h"

DATA_TABLES_PART_4(DATA_TABLE_CODE)
