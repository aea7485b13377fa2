#pragma once

namespace cutscene {

/// Makes the sequencer's classes known by name to prefabs, scenes and graphs.
void RegisterCutsceneTypes();

}  // namespace cutscene
