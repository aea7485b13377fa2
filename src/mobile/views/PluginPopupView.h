#pragma once

#include <string_view>

#include "base/Callback.h"
#include "base/Describe.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tween/ValueTweener.h"
#include "util/ui/ScreenScalers.h"

namespace mobile {

/// A message with a title, a button and a toggle over a dimmed screen. It slides in; when it is closed the
/// caller hears the toggle's state. It lives on its own canvas, above the others, and keeps itself across
/// scene loads; the first one to wake serves the whole run.
class PluginPopupView : public engine::Behaviour {
 public:
  static constexpr int kSortingOrder = 10003;
  /// Places in the fitter's design units: above the top edge, and shown.
  static constexpr float kHiddenY = 150;
  static constexpr float kShownY = -300;
  static constexpr float kDimmedAlpha = 0.5f;
  static constexpr float kSlideSeconds = 0.5f;

  static void Describe(base::TypeBuilder<PluginPopupView>& type);

  /// Replaces a callback that an earlier popup left uncalled; that one is never called.
  void Show(std::string_view title, std::string_view message, std::string_view buttonText,
            base::Callback<bool> onClosed);
  /// Calls the callback of the popup shown, once, while the popup has only begun to leave.
  void Close();
  void FadeIn();
  void FadeOut();
  void StartMove(float from, float to, tween::EaseKind ease);

  base::Ref<engine::TextGraphic> TitleText;
  base::Ref<engine::TextGraphic> MessageText;
  base::Ref<engine::TextGraphic> ButtonText;
  /// Keeps its state from one popup to the next.
  base::Ref<engine::Toggle> Toggle;
  base::Ref<engine::Graphic> Dimmer;
  base::Ref<util::ScreenScaler> Fitter;
  base::Ref<tween::ValueTweener> MoveRunner;
  base::Ref<tween::ValueTweener> FadeRunner;
  base::Callback<bool> OnClosed;

 private:
  void Awake() override;
  void StopRunners();
  void StartFade(float from, float to);
  void SetOffset(float value);
  void SetDimAlpha(float value);
  void OnMoveFinished();
  void OnFadedOut();
};

/// Shows popups on the scene's popup view.
namespace PluginPopup {

base::Ref<PluginPopupView> Instance();
void Show(std::string_view title, std::string_view message, std::string_view buttonText,
          base::Callback<bool> onClosed);

}  // namespace PluginPopup

}  // namespace mobile
