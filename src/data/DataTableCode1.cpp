/*
 * Compiles the templates of tables 0 to 7, `StoreDataA` to `AuxDataB`.
 */
#include "data/DataTableCode.h"

DATA_TABLES_PART_1(DATA_TABLE_CODE)
