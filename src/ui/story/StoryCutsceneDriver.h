#pragma once

#include "core/GameBehaviour.h"
#include "cutscene/Cutscene.h"

namespace engine {
class TextGraphic;
}

namespace game {

/// Plays the opening story in a scene of its own, and then hands over to the panels. Its skip button goes on
/// to the next section.
class StoryCutsceneDriver : public GameBehaviour {
 public:
  static void Describe(TypeBuilder<StoryCutsceneDriver>& type);

 private:
  void Start() override { Begin(); }
  void Begin();
  void OnCutsceneLoaded(GameObject& loaded);
  void OnSkipClicked();
  void OnCutsceneFinished();

  Ref<cutscene::CutscenePlayer> story;
  Ref<TextGraphic> skipLabel;
  Ref<GameObject> skipButton;
};

}  // namespace game
