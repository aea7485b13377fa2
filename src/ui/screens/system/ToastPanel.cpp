/*
 * Shows two kinds of short text, each with its own event and its own coroutine, so a toast and a
 * notice can be up together. Each handler stops its earlier coroutine before starting the next;
 * otherwise the old timer would hide the new text too soon. Both also move the panel to the end of
 * its siblings, to be drawn over them.
 */
#include "ui/screens/system/ToastPanel.h"

#include "core/ui/UiUtil.h"
#include "engine/motion/Tweens.h"
#include "views/ToastPanelPrefabView.h"

namespace game {
namespace {

constexpr float kToastDelay = 0.01f;
constexpr float kSlideDistance = 249;
constexpr float kSlideSeconds = 0.2f;
constexpr float kToastSeconds = 1;
constexpr float kNoticeSeconds = 2;

}  // namespace

void ToastPanel::Describe(TypeBuilder<ToastPanel>& type) { type.Base<UIPanelBase>(); }

void ToastPanel::RegisterListeners() {
  AddEventListener(EventName::ShowHint, {this, &ToastPanel::ShowToast});
  AddEventListener(EventName::ToastTextRequested, {this, &ToastPanel::ShowNotice});
}

void ToastPanel::ShowToast(const EventArgs& args) {
  isVisible = true;
  toastRoutine.Stop();
  GetTransform().SetAsLastSibling();
  UiUtil::SetTextById(View().ToastText()->GetText(), args.Get<int>(0));
  toastRoutine = StartTrackedCoroutine(ToastRoutine());
}

Routine ToastPanel::ToastRoutine() {
  co_await WaitForSeconds(kToastDelay);
  View().Toast()->SetActive(true);
  const Ref<RectTransform> body = View().ToastBody()->GetRectTransform();
  // With `From`, the slide starts at the given distance and ends where the body stands now. A
  // slide that was cut off may have left it elsewhere, so the end is set to zero first.
  body->SetAnchoredPosition(Vector2::Zero());
  Tweens::AnchoredMoveX(*body, kSlideDistance, kSlideSeconds).From().SetEase(Ease::Linear);
  // Runs from the start of the slide, not from its end: of this one second, 0.2 go to the slide
  // and 0.8 to the toast at rest.
  co_await WaitForSeconds(kToastSeconds);
  View().Toast()->SetActive(false);
  isVisible = false;
}

void ToastPanel::ShowNotice(const EventArgs& args) {
  GetTransform().SetAsLastSibling();
  noticeRoutine.Stop();
  View().Notice()->SetActive(true);
  // The event carries the text id first and then the string to fill into that text.
  UiUtil::SetTextById(View().NoticeText()->GetText(), args.Get<int>(0), {args.Get<std::string>(1)});
  noticeRoutine = StartTrackedCoroutine(NoticeRoutine());
}

Routine ToastPanel::NoticeRoutine() {
  co_await WaitForSeconds(kNoticeSeconds);
  View().Notice()->SetActive(false);
}

}  // namespace game
