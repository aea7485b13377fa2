/*
 * Compiles the templates of tables 32 to 39, `HubDataB` to `AuxDataK`.
 */
#include "data/DataTableCode.h"

DATA_TABLES_PART_5(DATA_TABLE_CODE)
