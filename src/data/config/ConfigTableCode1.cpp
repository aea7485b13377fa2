#include "data/config/ConfigTableSet.h"

CONFIG_ROWS_PART_1(CONFIG_TABLE_CODE)
