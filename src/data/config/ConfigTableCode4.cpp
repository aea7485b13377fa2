#include "data/config/ConfigTableSet.h"

CONFIG_ROWS_PART_4(CONFIG_TABLE_CODE)
