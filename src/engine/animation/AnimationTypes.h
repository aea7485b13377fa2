#pragma once

namespace engine {

/// Registers the clip, controller, animator and legacy animation classes and the importers of `*.anim.json`
/// and `*.controller.json`.
void RegisterAnimationTypes();

}  // namespace engine
