/*
 * Compiles the templates of tables 48 to 55, `AuxDataN` to `StoreDataG`.
 */
#include "data/DataTableCode.h"

DATA_TABLES_PART_7(DATA_TABLE_CODE)
