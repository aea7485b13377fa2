/*
 * Compiles the templates of tables 64 to 71, `SkillPresentation` to `BattleDataE`.
 */
#include "data/DataTableCode.h"

DATA_TABLES_PART_9(DATA_TABLE_CODE)
