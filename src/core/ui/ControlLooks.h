#pragma once

#include "core/GameBehaviour.h"

namespace game {

/// The faces of a tab button. One that the prefab leaves out changes nothing.
class TabButtonSprites : public GameBehaviour {
 public:
  static void Describe(TypeBuilder<TabButtonSprites>& type);

  Ref<Image> image;
  Ref<Sprite> normalSprite;
  Ref<Sprite> selectedSprite;
  Ref<Sprite> lockedSprite;

  void SetSelected(bool selected) { Show(selected ? selectedSprite : normalSprite); }
  void ShowLocked() { Show(lockedSprite); }

 private:
  void Show(const Ref<Sprite>& sprite);
};

/// Bound to a toggle's change: while it is on, `target` shows and the background takes no clicks.
class ToggleVisual : public Behaviour {
 public:
  static void Describe(TypeBuilder<ToggleVisual>& type);

  Ref<GameObject> target;

  void OnValueChanged(bool on);
};

}  // namespace game
