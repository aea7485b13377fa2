#include "cutscene/CutsceneTypes.h"

namespace cutscene {

void RegisterCutsceneTypes() {}

}  // namespace cutscene
