#pragma once

#include <string>

#include "ui/framework/Panel.h"

namespace game {

/// Plays a cutscene inside a panel, into its raw image. The showcase shop gives up its own preview first,
/// as only one preview has the render camera.
class CutscenePreviewPanel : public PanelOf<class CutscenePreviewPanelPrefabView> {
 public:
  static void Describe(TypeBuilder<CutscenePreviewPanel>& type);

  UiLayer Layer() const override { return UiLayer::Popup; }
  void ApplyArgument(std::string_view argument) override { cutscenePath = std::string(argument); }
  void OnAssetsReady() override;
  void OnCloseBegin() override;
  void OnClosed() override;

  void ShowCutscene(std::string path);
  Ref<GameObject> Preview() const { return preview; }

 private:
  void OnCutsceneLoaded(GameObject& loaded);
  void DestroyPreview();

  Ref<GameObject> preview;
  std::string cutscenePath;
};

}  // namespace game
