#pragma once

#include "core/GameBehaviour.h"

namespace game {

/// The banners that warn of a wave, and short captions over the field.
class BattleAnnouncer : public GameBehaviour {
 public:
  static void Describe(TypeBuilder<BattleAnnouncer>& type);

  /// When a banner has played, it hides and the battle begins.
  void ShowFirstBanner(bool show) { ShowBanner(0, show); }
  void ShowSecondBanner(bool show) { ShowBanner(1, show); }

  /// It stays until `ClearCaptions`.
  void ShowCaption(std::string text, Vector3 worldPosition);
  void ClearCaptions();

 private:
  void ShowBanner(int index, bool show);
  void OnBannerLoaded(int index, GameObject& banner);
  void OnBannerDone(int index);

  Ref<GameObject> banners[2];
  std::vector<Ref<GameObject>> captions;
};

/// A caption that unrolls.
class FloatingCaption : public GameBehaviour {
 public:
  static void Describe(TypeBuilder<FloatingCaption>& type);

  void Setup(std::string text);

 private:
  Ref<Image> back;
  Ref<TextLabel> caption;
};

}  // namespace game
