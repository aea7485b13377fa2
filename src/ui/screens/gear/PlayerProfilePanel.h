#pragma once

#include <string>
#include <vector>

#include "data/rows/RowsForward.h"
#include "ui/framework/Panel.h"

namespace game {

/// The player's own page: avatar, name, id, level and holdings. The player can rename themselves and wear
/// another avatar that they own.
class PlayerProfilePanel : public PanelOf<class PlayerProfilePanelPrefabView> {
 public:
  static void Describe(TypeBuilder<PlayerProfilePanel>& type);

  UiLayer Layer() const override { return UiLayer::Popup; }
  std::vector<std::string> PreloadAssetPaths() override;
  void Initialise() override;
  void OnAssetsReady() override;

  static bool IsAvatarOwned(int avatarId);
  void RefreshResources();
  void ShowAvatarSection();
  void ShowMainSection();
  void OpenRenameDialog();
  void CloseRenameDialog();
  void SubmitName();
  void OnAvatarClicked(GameObject& frame);
  void UseAvatar();

  /// The avatar cell that is selected in the list, and the one of the avatar worn.
  Ref<GameObject> selectedCell;
  Ref<GameObject> inUseCell;
  /// The name last sent.
  std::string pendingName;

 private:
  void BuildAvatarList();
  void FillAvatarCell(GameObject& cell, const Shared<AvatarRow>& row);
  void OnNameChanged(const ResponseEnvelope& answer);
  void OnAvatarChanged(const ResponseEnvelope& answer);
  void ShowCurrentAvatar();
  static Shared<AvatarRow> RowOf(const Ref<GameObject>& cell);
};

}  // namespace game
