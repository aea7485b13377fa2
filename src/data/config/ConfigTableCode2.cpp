#include "data/config/ConfigTableSet.h"

CONFIG_ROWS_PART_2(CONFIG_TABLE_CODE)
