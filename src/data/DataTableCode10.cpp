/*
 * Compiles the templates of tables 72 to 77, `StoreDataI` to `Text`.
 */
#include "data/DataTableCode.h"

DATA_TABLES_PART_10(DATA_TABLE_CODE)
