/*
 * Runs one toast at a time on a view kept in the world state. `ShowInEditor` looks the view up
 * there and calls `Show`, which fills the texts, picks the icon and starts the slide in; the end
 * of that slide arms a timed `Hide`, and the end of the slide out clears `Runner`. Both slides
 * move just the y of the fitter's design rectangle. `Awake` has to claim the slot first, or there
 * is no view to find.
 */
#include "mobile/views/PluginToastView.h"

#include <fmt/format.h>
#include <iterator>
#include <string>

#include "engine/application/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WorldState.h"
#include "mobile/views/PluginUiUtil.h"
#include "mobile/views/ViewSupport.h"

namespace mobile {
namespace {

struct ToastSlot {
  base::Ref<PluginToastView> view;
};

constexpr std::string_view kKind = "toast view";

}  // namespace

void PluginToastView::Describe(base::TypeBuilder<PluginToastView>& type) {
  type.Base<engine::Behaviour>()
      .Field("TitleText", &PluginToastView::TitleText)
      .Field("MessageText", &PluginToastView::MessageText)
      .Field("KindIcons", &PluginToastView::KindIcons)
      .Field("Fitter", &PluginToastView::Fitter)
      .Method("Hide", &PluginToastView::Hide);
}

void PluginToastView::Awake() {
  // A later duplicate is already on its way out here, so its missing references are not reported.
  if (!ViewSupport::KeepFirst(engine::WorldState<ToastSlot>().view, *this, kSortingOrder)) return;
  if (!TitleText) ViewSupport::ReportMissing(*this, kKind, "title text");
  if (!MessageText) ViewSupport::ReportMissing(*this, kKind, "message text");
  if (!Fitter) ViewSupport::ReportMissing(*this, kKind, "screen fitter");
  if (KindIcons.size() < std::size(kIconOfKind))
    ViewSupport::ReportMissing(*this, kKind, "icon for each of the four kinds");
}

void PluginToastView::Show(std::string_view title, std::string_view message, int kind) {
  // A new toast replaces the one on screen. Without dropping the pending `Hide`, the earlier
  // toast's timer would cut the new one short.
  if (Runner) Runner->Cancel();
  CancelInvoke({this, &PluginToastView::Hide});
  if (TitleText) TitleText->SetText(title);
  if (MessageText) MessageText->SetText(message);
  for (const base::Ref<engine::Graphic>& icon : KindIcons) {
    if (icon) icon->GetGameObject().SetActive(false);
  }
  // Kind 0 lights element 3 and kind 1 element 0; kinds -1 and 4 leave every icon off, as does an
  // element that the scene did not set.
  if (kind >= 0 && kind < std::ssize(kIconOfKind)) {
    const size_t element = kIconOfKind[kind];
    if (element < KindIcons.size() && KindIcons[element]) KindIcons[element]->GetGameObject().SetActive(true);
  }
  StartMove(kHiddenY, kShownY, tween::EaseKind::BackOut);
  // `StartMove` has just put a new runner in place, so the handler belongs to this slide alone.
  Runner->Completed += {this, &PluginToastView::OnShown};
}

// The slide in may still be running: it goes on to its end under the new slide.
void PluginToastView::Hide() {
  StartMove(kShownY, kLeftY, tween::EaseKind::BackIn);
  Runner->Completed += {this, &PluginToastView::OnHidden};
}

void PluginToastView::StartMove(float from, float to, tween::EaseKind ease) {
  Runner = ViewSupport::StartRunner(from, to, kSlideSeconds, ease, {this, &PluginToastView::SetOffset});
}

void PluginToastView::SetOffset(float value) {
  if (Fitter) Fitter->designRect.y = value;
}

void PluginToastView::OnShown() {
  // The two seconds count from the end of the slide in, not from the call of `Show`.
  Runner = nullptr;
  Invoke({this, &PluginToastView::Hide}, kShownSeconds);
}

void PluginToastView::OnHidden() { Runner = nullptr; }

base::Ref<PluginToastView> PluginToast::Instance() { return engine::WorldState<ToastSlot>().view; }

void PluginToast::ShowInEditor(std::string_view title, std::string_view message, int kind) {
  if (!PluginUiUtil::IsEditor()) return;
  const base::Ref<PluginToastView> view = Instance();
  if (!view) {
    engine::Debug::LogWarning(fmt::format("No toast view shows \"{}\"", title));
    return;
  }
  view->Show(title, message, kind);
}

}  // namespace mobile
