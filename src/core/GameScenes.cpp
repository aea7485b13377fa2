/*
 * Switches scenes, forcing all panels closed before the new scene loads.
 */
#include "core/GameScenes.h"

#include "core/SceneName.h"
#include "engine/assets/SceneManager.h"
#include "ui/framework/UIPanelManager.h"

namespace game::GameScenes {
namespace {

// A template, so that a scene can be given by index or by name.
template <class Scene>
void SwitchTo(const Scene& scene) {
  UIPanelManager::CloseAllPanels(/*force=*/true);
  SceneManager::LoadScene(scene);
}

}  // namespace

void LoadFirst() { SwitchTo(SceneName::kFirstSceneIndex); }

void LoadMain() { SwitchTo(SceneName::Main); }

void LoadOther() { SwitchTo(SceneName::Other); }

}  // namespace game::GameScenes
