#include "data/config/ConfigTableSet.h"

CONFIG_ROWS_PART_3(CONFIG_TABLE_CODE)
