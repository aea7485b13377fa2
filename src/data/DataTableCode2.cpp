/*
 * Compiles the templates of tables 8 to 15, `CharacterDataB` to `ItemDataC`.
 */
#include "data/DataTableCode.h"

DATA_TABLES_PART_2(DATA_TABLE_CODE)
