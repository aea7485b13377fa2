#pragma once

#include <string>
#include <vector>

#include "data/rows/MediaRows.h"
#include "ui/framework/Panel.h"

namespace game {

/// Tells that the stronghold shown changed level: the old level's model reacts, the new one takes its place,
/// the defender slides in, and a title, a message and the level's name fade in. Its close button works once
/// the telling is over, and closing clears the change, so that the stronghold does not tell it again.
class StrongholdChangePanel : public PanelOf<class StrongholdChangePanelPrefabView> {
 public:
  static void Describe(TypeBuilder<StrongholdChangePanel>& type);

  static constexpr int kLevelRose = 2;
  static constexpr int kLevelFell = 3;
  static constexpr int kNoNewLevel = 1;
  static constexpr char kLevelModelFormat[] = "StrongholdLevel{0}";

  UiLayer Layer() const override { return UiLayer::Popup; }
  std::vector<std::string> PreloadAssetPaths() override { return BuildLevelKeys(); }
  void Initialise() override;
  void OnShowEnd() override;

  /// The models that the change needs: the site's level, the one it came from and the defender's.
  std::vector<std::string> BuildLevelKeys();
  /// Ends the telling at once.
  void Skip();

  /// The level whose model shows first: the one that the site came from.
  int ShownLevel() const { return shownLevel; }
  /// The waits of the telling so far, in seconds.
  const std::vector<float>& Waits() const { return waits; }
  bool CanClose() const { return canClose; }

 private:
  void Play();
  void SetupDefenderModel();
  Routine ChangeSequence();
  /// Notes the wait, and gives it to be awaited.
  WaitForSeconds Wait(float seconds);
  void Finish();
  int ChangeCode() const;
  int SiteKind() const;

  int shownLevel = 0;
  Ref<GameObject> oldModel;
  Ref<GameObject> newModel;
  Shared<EffectRow> defenderModelRow;
  std::vector<float> waits;
  bool canClose = false;
};

}  // namespace game
