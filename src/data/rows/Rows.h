#pragma once

// Every row class. Most files need only one or two of these headers.

#include "data/rows/AuxRows.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/ItemRows.h"
#include "data/rows/MediaRows.h"
#include "data/rows/QuestRows.h"
#include "data/rows/SkillRows.h"
#include "data/rows/StageRows.h"
#include "data/rows/StoryRows.h"
#include "data/rows/SystemRows.h"
