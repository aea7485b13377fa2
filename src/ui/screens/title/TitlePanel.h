#pragma once

#include <string>
#include <vector>

#include "core/ConstantId.h"
#include "ui/framework/Panel.h"

namespace game {

/// The title screen. Its picture and its actors come from a `SceneAssetRow`; a click signs the player in.
class TitlePanel : public PanelOf<class TitlePanelPrefabView> {
 public:
  static void Describe(TypeBuilder<TitlePanel>& type);

  int OpenSoundRowId() const override { return ConstantId::TitleOpenSound; }
  std::vector<std::string> PreloadAssetPaths() override;
  void InitPanel() override;
  void Initialise() override { Open(); }
  void OnAssetsReady() override { BuildScene(); }
  void Close() override;

  /// Whether `ConstantId::TitleOption` names this build's platform.
  static bool IsChannelListed();
  /// Leaves the title for the hub or, with a new player, for the opening.
  void Continue();

 private:
  void Open();
  void BuildScene();
  void PlaceActor(const EffectRow& actor);
  void StartBlink();
  void OnStart();
  void OpenNotice();
  void OnRequestFailed(const EventArgs& args);
  void OnSignedIn();

  Shared<SceneAssetRow> titleRow;
  std::vector<int> actorIds;  ///< `EffectRow`s.
};

}  // namespace game
