/*
 * Leads through four pages, of which `mode` selects the one that is visible. The handlers change
 * `mode` and then call `Refresh`, which has to follow each change for the new page to appear. Page
 * 1 leads to page 2 or straight to page 3, depending on the platform setting; page 2 lets the
 * player on only when ticked. Page 3 sends a request once the typed phrase matches, and page 4
 * appears when the response arrives.
 */
#include "ui/screens/system/QuitPanel.h"

#include "core/ui/UiUtil.h"
#include "engine/application/Application.h"
#include "engine/ui/InputField.h"
#include "model/PlatformService.h"
#include "model/PlayerRequests.h"
#include "protocol/RequestKind.h"
#include "views/QuitPanelPrefabView.h"

namespace game {
namespace {

/// The pack keeps texts under ids of eight digits that begin with 80, so the phrase has one.
constexpr int kPhraseTextId = 80360319;
constexpr int kTickFirstTextId = 80360306;
constexpr int kWrongPhraseTextId = 80360318;

}  // namespace

void QuitPanel::Describe(TypeBuilder<QuitPanel>& type) { type.Base<UIPanelBase>(); }

void QuitPanel::OnInitPanel() {
  AddResponseListener(RequestKind::SubmitQuitPhrase, {this, &QuitPanel::OnRequest139Answer});
}

void QuitPanel::Initialise() {
  BindClick(View().CloseButton(), [this] { CloseSelf(); }, false);
  BindClick(View().SecondCloseButton(), &QuitPanel::OnCloseClicked);
  BindClick(View().NextButton(), &QuitPanel::OnNext);
  BindClick(View().ConfirmNoticeButton(), &QuitPanel::OnNoticeConfirmed);
  BindClick(View().PlatformButton(), &QuitPanel::OnUnsupportedButton);
  BindClick(View().QuitButton(), [] { Application::Quit(); });
  BindClick(View().CancelButton(), &QuitPanel::OnCancel);
  BindClick(View().CheckBox(), &QuitPanel::OnToggleCheck);
  BindClick(View().SubmitPhraseButton(), &QuitPanel::OnSubmitPhrase);
  Refresh();
}

void QuitPanel::Refresh() {
  View().Page1()->SetActive(mode == 1);
  View().Page2()->SetActive(mode == 2);
  View().Page3()->SetActive(mode == 3);
  View().Page4()->SetActive(mode == 4);
  // The rest is for page 2 alone: each time it is shown the tick is cleared, so an earlier
  // acknowledgement does not count again.
  if (mode != 2) return;
  ticked = false;
  View().CheckMark()->SetActive(false);
  StartCoroutine(RelayoutRoutine());
}

void QuitPanel::OnNext() {
  // The `||` binds tighter than the `?:`, so a match with either platform gives 2 and no match
  // gives 3.
  mode = GameRoot::IsSettingsValueB(kNoticePlatformA) || GameRoot::IsSettingsValueB(kNoticePlatformB) ? 2 : 3;
  Refresh();
}

void QuitPanel::OnNoticeConfirmed() {
  if (!ticked) return ShowMessage(kTickFirstTextId);
  mode = 3;
  Refresh();
}

void QuitPanel::OnToggleCheck() {
  ticked = !ticked;
  View().CheckMark()->SetActive(ticked);
}

void QuitPanel::OnSubmitPhrase() {
  const std::string& typed = View().PhraseInput()->GetGameObject()->GetComponent<InputField>()->GetText();
  // The test for empty input keeps a blank field from passing should the phrase itself come back
  // empty.
  if (typed.empty() || typed != GameRoot::GetText(kPhraseTextId)) return ShowMessage(kWrongPhraseTextId);
  // The page stays as it is here; `OnRequest139Answer` turns it.
  PlayerRequests::Request139();
}

void QuitPanel::OnUnsupportedButton() { PlatformService::Unsupported(false); }

void QuitPanel::OnRequest139Answer(const ResponseEnvelope&) {
  mode = 4;
  Refresh();
}

// Switching the page off and on makes the layout run again once its texts know their sizes.
Routine QuitPanel::RelayoutRoutine() {
  co_await WaitForEndOfFrame();
  View().Page2()->SetActive(false);
  View().Page2()->SetActive(true);
  co_await WaitForEndOfFrame();
  View().Page2()->SetActive(false);
  View().Page2()->SetActive(true);
}

}  // namespace game
