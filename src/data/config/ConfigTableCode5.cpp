#include "data/config/ConfigTableSet.h"

CONFIG_ROWS_PART_5(CONFIG_TABLE_CODE)
