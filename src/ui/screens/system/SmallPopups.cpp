/*
 * Fills and closes two small popups: one shows a heading and a body, the other asks before it
 * opens a support mail. Their buttons are bound in `OnInitPanel`, while the texts of the first
 * come separately through `Show`, which takes text ids, not finished texts.
 */
#include "ui/screens/system/SmallPopups.h"

#include "core/ui/UiUtil.h"
#include "views/SupportPromptPanelPrefabView.h"
#include "views/ValuePairPopupPrefabView.h"

namespace game {

void ValuePairPopup::Describe(TypeBuilder<ValuePairPopup>& type) { type.Base<UIPanelBase>(); }

void ValuePairPopup::OnInitPanel() { BindClick(View().CloseButton(), &ValuePairPopup::OnCloseClicked); }

void ValuePairPopup::Show(int firstTextId, int secondTextId) {
  UiUtil::SetTextById(View().Title()->GetText(), firstTextId);
  UiUtil::SetTextById(View().Body()->GetText(), secondTextId);
}

void SupportPromptPanel::Describe(TypeBuilder<SupportPromptPanel>& type) { type.Base<UIPanelBase>(); }

void SupportPromptPanel::OnInitPanel() {
  BindClick(View().ConfirmButton(), &SupportPromptPanel::OnConfirm);
  BindClick(View().CancelButton(), &SupportPromptPanel::OnCancel);
}

void SupportPromptPanel::OnConfirm() {
  UiUtil::OpenSupportMail();
  CloseSelf();
}

}  // namespace game
