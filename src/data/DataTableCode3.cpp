/*
 * Compiles the templates of tables 16 to 23, `AuxDataT` to `AuxDataF`.
 */
#include "data/DataTableCode.h"

DATA_TABLES_PART_3(DATA_TABLE_CODE)
