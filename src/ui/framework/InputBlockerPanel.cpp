#include "ui/framework/InputBlockerPanel.h"

#include "engine/motion/Tweens.h"
#include "engine/ui/Canvas.h"

namespace game {
namespace {

constexpr float kFadeSeconds = 0.5f;

}  // namespace

void InputBlockerPanel::Awake() {
  group = GetGameObject().GetOrAddComponent<CanvasGroup>();
  group->SetAlpha(0);
  RaiseInit();
}

void InputBlockerPanel::SetBlocksRaycasts(bool blocks) { group->SetBlocksRaycasts(blocks); }

void InputBlockerPanel::FadeTo(float alpha) {
  if (targetAlpha == alpha) return;
  // Also when it is there already, as a fade the other way may be about to take its first step.
  targetAlpha = alpha;
  fadeTween.Kill();
  if (group->Alpha() != alpha) fadeTween = Tweens::Fade(*group, alpha, kFadeSeconds).SetEase(Ease::Linear);
}

}  // namespace game
