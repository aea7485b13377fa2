#include "data/config/ConfigTableSet.h"

CONFIG_ROWS_PART_6(CONFIG_TABLE_CODE)
