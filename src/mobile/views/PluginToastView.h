#pragma once

#include <string_view>
#include <vector>

#include "base/Describe.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "tween/ValueTweener.h"
#include "util/ui/ScreenScalers.h"

namespace mobile {

/// A short message at the top of the screen: a title, a message and an icon picked by a kind number. It
/// slides in, stays two seconds and slides out by itself. It lives on its own canvas, above the others, and
/// keeps itself across scene loads; the first one to wake serves the whole run.
class PluginToastView : public engine::Behaviour {
 public:
  static constexpr int kSortingOrder = 10001;
  /// Places in the fitter's design units: above the top edge, shown, and a little further out when leaving.
  static constexpr float kHiddenY = 52;
  static constexpr float kShownY = -52;
  static constexpr float kLeftY = 58;
  static constexpr float kSlideSeconds = 0.5f;
  static constexpr float kShownSeconds = 2.0f;
  /// The icon element of each kind from 0 to 3; other kinds show none.
  static constexpr int kIconOfKind[] = {3, 0, 2, 1};

  static void Describe(base::TypeBuilder<PluginToastView>& type);

  void Show(std::string_view title, std::string_view message, int kind);
  void Hide();
  void StartMove(float from, float to, tween::EaseKind ease);

  base::Ref<engine::TextGraphic> TitleText;
  base::Ref<engine::TextGraphic> MessageText;
  /// One per kind, in the order of `kIconOfKind`'s values.
  std::vector<base::Ref<engine::Graphic>> KindIcons;
  base::Ref<util::ScreenScaler> Fitter;
  /// The slide in progress; a finished slide's runner is gone.
  base::Ref<tween::ValueTweener> Runner;

 private:
  void Awake() override;
  void SetOffset(float value);
  void OnShown();
  void OnHidden();
};

/// Shows toasts on the scene's toast view, but only inside the editor.
namespace PluginToast {

base::Ref<PluginToastView> Instance();
void ShowInEditor(std::string_view title, std::string_view message, int kind);

}  // namespace PluginToast

}  // namespace mobile
