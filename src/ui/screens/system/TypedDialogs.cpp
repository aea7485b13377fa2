/*
 * Sets up three popups whose buttons are bound in `OnInitPanel`. None of them stores the typed
 * text: it stays in the input field and is read from there on a click. The confirmation dialog
 * compares it with a phrase from the game's texts, then closes or shows a message.
 */
#include "ui/screens/system/TypedDialogs.h"

#include "core/ui/UiUtil.h"
#include "engine/ui/InputField.h"
#include "views/StubMenuPanelPrefabView.h"
#include "views/TextInputDialogPrefabView.h"
#include "views/TypedConfirmDialogPrefabView.h"

namespace game {
namespace {

constexpr int kConfirmPhraseTextId = 80310237;
constexpr int kWrongPhraseTextId = 80310238;
constexpr int kInputHintTextId = 80250007;

// The result is dereferenced unchecked, so the node passed in must carry an `InputField`.
InputField& InputOf(const Ref<ViewNode>& node) { return *node->GetGameObject()->GetComponent<InputField>(); }

}  // namespace

void TypedConfirmDialog::Describe(TypeBuilder<TypedConfirmDialog>& type) { type.Base<UIPanelBase>(); }

void TypedConfirmDialog::OnInitPanel() {
  BindClick(View().ConfirmButton(), &TypedConfirmDialog::OnConfirmClicked);
  BindClick(View().CloseButton(), &TypedConfirmDialog::OnCloseClicked);
}

void TypedConfirmDialog::OnConfirmClicked() {
  const std::string& typed = InputOf(View().PhraseInput()).GetText();
  // The comparison is exact, so case and spaces count. Blank input is turned down even if the
  // phrase itself should be empty. After a mismatch the dialog stays open and the typed text is
  // left in the field.
  if (!typed.empty() && typed == GameRoot::GetText(kConfirmPhraseTextId)) return CloseSelf();
  ShowMessage(kWrongPhraseTextId);
}

void TextInputDialog::Describe(TypeBuilder<TextInputDialog>& type) { type.Base<UIPanelBase>(); }

void TextInputDialog::OnInitPanel() {
  BindClick(View().CloseButton(), &TextInputDialog::OnCloseClicked);
  BindClick(View().ConfirmButton(), &TextInputDialog::OnConfirmClicked);
  // Clears what the prefab may hold, so that the hint shown next stands beside an empty field.
  InputOf(View().TextInput()).SetText("");
  View().HintGroup()->SetActive(true);
  UiUtil::SetTextById(View().HintText()->GetText(), kInputHintTextId);
}

// What the typed text is for is not decided yet, so an empty one is all there is to tell apart.
void TextInputDialog::OnConfirmClicked() { (void)InputOf(View().TextInput()).GetText().empty(); }

void StubMenuPanel::Describe(TypeBuilder<StubMenuPanel>& type) { type.Base<UIPanelBase>(); }

void StubMenuPanel::OnInitPanel() {
  for (const Ref<ViewNode>& button : {View().ButtonA(), View().ButtonB(), View().ButtonC(), View().ButtonD()})
    BindClick(button, [] {});
  BindClick(View().CloseButton(), &StubMenuPanel::OnCloseClicked);
  // Sets both buttons explicitly, so the state saved for them in the prefab does not matter.
  View().ButtonC()->SetActive(false);
  View().ButtonB()->SetActive(true);
  AddEventListener(kEventName, {this, [](const EventArgs&) {}});
}

}  // namespace game
