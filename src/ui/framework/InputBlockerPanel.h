#pragma once

#include "engine/motion/Tween.h"
#include "ui/framework/UIPanel.h"

namespace engine {
class CanvasGroup;
}

namespace game {

/// Lies over everything, unseen, and takes the pointer while a panel's prefab loads. It is never on the
/// stack.
class InputBlockerPanel : public UIPanel {
 public:
  UiLayer Layer() const override { return UiLayer::Overlay; }

  void SetBlocksRaycasts(bool blocks);
  void FadeIn() { FadeTo(1); }
  void FadeOut() { FadeTo(0); }
  void TraceBlocking() const { Trace("blocks the input"); }
  void TraceReleased() const { Trace("lets the input through"); }

 protected:
  void Awake() override;

 private:
  void FadeTo(float alpha);

  Ref<CanvasGroup> group;
  Tween fadeTween;
  float targetAlpha = 0;
};

}  // namespace game
