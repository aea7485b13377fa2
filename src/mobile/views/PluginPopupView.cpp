/*
 * Drives one popup with two runners, one for the slide and one for the dimmer's fade. The first
 * view to wake claims a slot in world state, and `PluginPopup::Show` finds it there and hands it
 * the texts and the callback. Showing and closing both cancel the running animations before they
 * start new ones, so the two never work against each other. Closing reports the toggle's state at
 * once, while the slide and the fade are still under way.
 */
#include "mobile/views/PluginPopupView.h"

#include <fmt/format.h>
#include <string>
#include <utility>

#include "engine/application/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WorldState.h"
#include "mobile/views/ViewSupport.h"

namespace mobile {
namespace {

struct PopupSlot {
  base::Ref<PluginPopupView> view;
};

constexpr std::string_view kKind = "popup view";

}  // namespace

void PluginPopupView::Describe(base::TypeBuilder<PluginPopupView>& type) {
  type.Base<engine::Behaviour>()
      .Field("TitleText", &PluginPopupView::TitleText)
      .Field("MessageText", &PluginPopupView::MessageText)
      .Field("ButtonText", &PluginPopupView::ButtonText)
      .Field("Toggle", &PluginPopupView::Toggle)
      .Field("Dimmer", &PluginPopupView::Dimmer)
      .Field("Fitter", &PluginPopupView::Fitter)
      .Method("Close", &PluginPopupView::Close)
      .Method("FadeIn", &PluginPopupView::FadeIn)
      .Method("FadeOut", &PluginPopupView::FadeOut);
}

void PluginPopupView::Awake() {
  if (!ViewSupport::KeepFirst(engine::WorldState<PopupSlot>().view, *this, kSortingOrder)) return;
  // A missing part is only reported. The other methods test each reference before use, so the
  // popup works with the parts it has.
  if (!TitleText) ViewSupport::ReportMissing(*this, kKind, "title text");
  if (!MessageText) ViewSupport::ReportMissing(*this, kKind, "message text");
  if (!ButtonText) ViewSupport::ReportMissing(*this, kKind, "button caption");
  if (!Toggle) ViewSupport::ReportMissing(*this, kKind, "toggle");
  if (!Dimmer) ViewSupport::ReportMissing(*this, kKind, "dimmer");
  if (!Fitter) ViewSupport::ReportMissing(*this, kKind, "screen fitter");
}

void PluginPopupView::Show(std::string_view title, std::string_view message, std::string_view buttonText,
                           base::Callback<bool> onClosed) {
  // Needed when the previous popup is still leaving: its fade would otherwise end in `OnFadedOut`
  // and switch off the dimmer under the new popup.
  StopRunners();
  OnClosed = std::move(onClosed);
  if (TitleText) TitleText->SetText(title);
  if (MessageText) MessageText->SetText(message);
  if (ButtonText) ButtonText->SetText(buttonText);
  StartMove(kHiddenY, kShownY, tween::EaseKind::BackOut);
  // Subscribed after `StartMove`, because each start puts another runner into `MoveRunner`.
  MoveRunner->Completed += {this, &PluginPopupView::OnMoveFinished};
  FadeIn();
}

void PluginPopupView::Close() {
  StopRunners();
  StartMove(kShownY, kHiddenY, tween::EaseKind::BackIn);
  MoveRunner->Completed += {this, &PluginPopupView::OnMoveFinished};
  FadeOut();
  if (OnClosed) {
    // Taken out first, so that a popup shown from the callback keeps its own.
    const base::Callback<bool> closed = std::move(OnClosed);
    // A moved-from object need not be empty, so it is emptied explicitly; a second `Close` then
    // repeats the animation but calls nothing.
    OnClosed = {};
    // A popup without a toggle reports false.
    closed(Toggle && Toggle->IsOn());
  }
}

void PluginPopupView::FadeIn() {
  // Enabled before the fade starts, since the end of an earlier fade-out left the dimmer disabled.
  if (Dimmer) Dimmer->SetEnabled(true);
  StartFade(0, kDimmedAlpha);
}

void PluginPopupView::FadeOut() {
  StartFade(kDimmedAlpha, 0);
  // The dimmer stays enabled until its alpha has run down; disabling it here would cut the fade
  // off.
  FadeRunner->Completed += {this, &PluginPopupView::OnFadedOut};
}

void PluginPopupView::StartMove(float from, float to, tween::EaseKind ease) {
  MoveRunner = ViewSupport::StartRunner(from, to, kSlideSeconds, ease, {this, &PluginPopupView::SetOffset});
}

// A stopped runner raises nothing more.
void PluginPopupView::StopRunners() {
  // Null before the first popup, and again once a slide has finished.
  if (MoveRunner) MoveRunner->Cancel();
  if (FadeRunner) FadeRunner->Cancel();
}

void PluginPopupView::StartFade(float from, float to) {
  FadeRunner = ViewSupport::StartRunner(from, to, kSlideSeconds, tween::EaseKind::Linear,
                                        {this, &PluginPopupView::SetDimAlpha});
}

void PluginPopupView::SetOffset(float value) {
  if (Fitter) Fitter->designRect.y = value;
}

void PluginPopupView::SetDimAlpha(float value) {
  if (!Dimmer) return;
  // The colour is read back each time, so that only the alpha changes and the dimmer keeps its
  // tint.
  engine::Color color = Dimmer->GetColor();
  color.a = value;
  Dimmer->SetColor(color);
}

void PluginPopupView::OnMoveFinished() { MoveRunner = nullptr; }

void PluginPopupView::OnFadedOut() {
  if (Dimmer) Dimmer->SetEnabled(false);
}

base::Ref<PluginPopupView> PluginPopup::Instance() { return engine::WorldState<PopupSlot>().view; }

void PluginPopup::Show(std::string_view title, std::string_view message, std::string_view buttonText,
                       base::Callback<bool> onClosed) {
  const base::Ref<PluginPopupView> view = Instance();
  // Without a view the callback is dropped uncalled, so a caller must not count on hearing back.
  if (!view) {
    engine::Debug::LogWarning(fmt::format("No popup view shows \"{}\"", title));
    return;
  }
  view->Show(title, message, buttonText, std::move(onClosed));
}

}  // namespace mobile
