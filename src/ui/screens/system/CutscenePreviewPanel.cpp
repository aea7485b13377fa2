/*
 * Loads a cutscene and plays it into the panel's raw image. ShowCutscene ends the current preview
 * and starts a load, whose callback keeps the instance in `preview` and plays it; both closing
 * hooks end it again.
 */
#include "ui/screens/system/CutscenePreviewPanel.h"

#include "engine/ui/Image.h"
#include "ui/screens/shop/ShowcaseShopPanel.h"
#include "ui/widgets/CutscenePreview.h"
#include "views/CutscenePreviewPanelPrefabView.h"

namespace game {

void CutscenePreviewPanel::Describe(TypeBuilder<CutscenePreviewPanel>& type) { type.Base<UIPanelBase>(); }

void CutscenePreviewPanel::OnAssetsReady() {
  BindClick(View().CloseButton(), &CutscenePreviewPanel::OnCloseClicked);
  CutscenePreview::EnsureTarget(View().Preview()->GetComponent<RawImage>());
  if (!cutscenePath.empty()) ShowCutscene(cutscenePath);
}

void CutscenePreviewPanel::OnCloseBegin() {
  DestroyPreview();
  UIPanelBase::OnCloseBegin();
}

void CutscenePreviewPanel::OnClosed() {
  DestroyPreview();
  StopTrackedCoroutines();
}

void CutscenePreviewPanel::ShowCutscene(std::string path) {
  cutscenePath = std::move(path);
  if (const auto shop = UIPanelManager::Find<ShowcaseShopPanel>()) shop->StopPreview();
  DestroyPreview();
  LoadAsset(cutscenePath, nullptr, {this, &CutscenePreviewPanel::OnCutsceneLoaded});
}

// A load that completes late replaces the one before.
void CutscenePreviewPanel::OnCutsceneLoaded(GameObject& loaded) {
  DestroyPreview();
  preview = &loaded;
  CutscenePreview::Play(loaded, View().Preview()->GetComponent<RawImage>());
}

void CutscenePreviewPanel::DestroyPreview() {
  // `Current` is shared with other screens, so a preview that has since replaced this one is left
  // running. With `preview` cleared, the second closing hook finds nothing to release.
  if (preview && CutscenePreview::Current() == preview) CutscenePreview::Release();
  preview = nullptr;
}

}  // namespace game
