/*
 * Compiles the templates of tables 40 to 47, `Function` to `AuxDataM`.
 */
#include "data/DataTableCode.h"

DATA_TABLES_PART_6(DATA_TABLE_CODE)
