// Prefabs and scenes, the JSON trees of objects in a bundle, as the game imports and places them.

#include "base/ContentFormat.h"
#include "engine/assets/SceneManager.h"
#include "fuzz/ContentWorld.h"

namespace {

/// Places a copy in the world, as the game does with a panel or a scene, so that its components wake.
void Place(const engine::GameObject& original) {
  engine::GameObject& copy = engine::Instantiate(original);
  engine::Destroy(copy);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = fuzz::AsText(data, size);
  // The game's frame loop reports a failure of a component's start and goes on.
  const auto place = [](const engine::GameObject& original) {
    try {
      Place(original);
    } catch (const base::Error&) {
    }
  };
  fuzz::ImportAs(base::FileKind::Prefab, text, engine::TypeOf<engine::GameObject>(),
                 [&](engine::Object& asset) { place(static_cast<engine::GameObject&>(asset)); });
  fuzz::ImportAs(base::FileKind::Scene, text, engine::TypeOf<engine::SceneAsset>(),
                 [&](engine::Object& asset) {
                   if (const auto& roots = static_cast<engine::SceneAsset&>(asset).roots) place(*roots);
                 });
  return 0;
}
