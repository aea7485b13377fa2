/*
 * Describes two small components to the engine and switches what they show. A tab button swaps the
 * sprite of its image; a toggle shows or hides its target and lets its background take clicks only
 * while off.
 */
#include "core/ui/ControlLooks.h"

#include "base/Describe.h"
#include "core/ui/UiUtil.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace game {

void TabButtonSprites::Describe(TypeBuilder<TabButtonSprites>& type) {
  type.Base<GameBehaviour>()
      .Field("image", &TabButtonSprites::image)
      .Field("normalSprite", &TabButtonSprites::normalSprite)
      .Field("selectedSprite", &TabButtonSprites::selectedSprite)
      .Field("lockedSprite", &TabButtonSprites::lockedSprite);
}

void TabButtonSprites::Show(const Ref<Sprite>& sprite) {
  if (image && sprite) image->SetSprite(sprite);
}

void ToggleVisual::Describe(TypeBuilder<ToggleVisual>& type) {
  type.Base<Behaviour>()
      .Field("target", &ToggleVisual::target)
      .Method("OnValueChanged", &ToggleVisual::OnValueChanged);
}

// The background image is looked up on this component's own object and may be absent; the target
// is switched either way.
void ToggleVisual::OnValueChanged(bool on) {
  if (const Ref<Image> background = GetComponent<Image>()) background->SetRaycastTarget(!on);
  UiUtil::SetActiveIfChanged(target, on);
}

}  // namespace game
