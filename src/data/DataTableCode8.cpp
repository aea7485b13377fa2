/*
 * Compiles the templates of tables 56 to 63, `AuxDataP` to `CharacterDataF`.
 */
#include "data/DataTableCode.h"

DATA_TABLES_PART_8(DATA_TABLE_CODE)
