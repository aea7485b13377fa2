#pragma once

#include <string>
#include <vector>

#include "core/ConstantId.h"
#include "ui/framework/Panel.h"

namespace engine {
class SkeletonGraphic;
}

namespace game {

/// The home screen, to which most others return: the menu of all there is to do, beside a showcase in which
/// the player leafs through the heroes. The showcase has its own source file.
class HubPanel : public PanelOf<class HubPanelPrefabView> {
 public:
  static void Describe(TypeBuilder<HubPanel>& type);

  int OpenSoundRowId() const override { return ConstantId::HubOpenSound; }
  std::string BackdropSpriteName() const override { return UIPanelManager::kNoBackdropSprite; }
  std::string BackdropObjectName() const override;
  std::vector<std::string> PreloadAssetPaths() override;

  void OnInitPanel() override;
  void OnLayerAssigned(UiLayer layer) override;
  void Initialise() override;
  void OnAssetsReady() override { PlayIntro(); }
  void OnShowBegin() override;

  static void OpenFirstVideo();
  static void OpenSecondVideo();

  /// Wraps around at both ends. Ignored while the unit before is still on its way in.
  void SelectUnit(int index);

  Shared<CharacterAnimationRow> appearanceRow;  ///< Of the unit shown.
  Ref<GameObject> artInstance;                  ///< Its animated art, if it has any.

 protected:
  void Update() override;
  void OnClosed() override;

 private:
  /// The portrait and the animated art stand behind the menu.
  static constexpr int kPortraitSortingOffset = -3;

  // The menu
  void BindMenu();
  void RefreshStartButton();
  void RefreshOfferBadge();
  /// The player's avatar and name, which open the profile.
  void RefreshProfileButton();
  void PlayIntro();
  void OnIntroComplete();
  void OnStartClicked();
  void OnRunResumed();
  void OnRosterClicked();

  // The showcase
  void SetUpShowcase();
  void ShowNext();
  void ShowPrevious();
  void OnShowcaseDragged(Vector2 offset);
  void ShowSwipeHint();
  void HideStaleSwipeHint();
  void ShowArt(const Shared<EffectRow>& art);
  void OnArtLoaded(const EffectRow& art, GameObject& instance);
  void ShowPortrait(const SkinRow& outfit);
  void OnPortraitLoaded();
  void PlaySelectionSound() const;

  Ref<SkeletonGraphic> introSkeleton;
  int introCalls = 0;

  std::vector<int> unitIds;
  int selectedIndex = 0;
  bool selectionLocked = false;
  Vector2 portraitTarget;
  float hintShownAt = 0;
};

}  // namespace game
