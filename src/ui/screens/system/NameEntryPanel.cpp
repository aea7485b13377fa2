/*
 * Checks a typed name, sends it, and puts it into the local profile when the answer comes.
 * `enteredName` carries the name across that wait, as the answer itself is not read.
 */
#include "ui/screens/system/NameEntryPanel.h"

#include "base/Text.h"
#include "engine/assets/Instantiate.h"
#include "engine/ui/InputField.h"
#include "model/PlayerDataCache.h"
#include "model/PlayerProfile.h"
#include "model/PlayerRequests.h"
#include "protocol/RequestKind.h"
#include "ui/screens/title/TitlePanel.h"
#include "views/NameEntryPanelPrefabView.h"

namespace game {
namespace {

constexpr int kNameUnchangedTextId = 80250022;
constexpr int kNameSentStep = 75000085;
constexpr int kNameTakenStep = 75000099;

}  // namespace

void NameEntryPanel::Describe(TypeBuilder<NameEntryPanel>& type) { type.Base<UIPanelBase>(); }

void NameEntryPanel::OnInitPanel() {
  AddResponseListener(RequestKind::Rename, {this, &NameEntryPanel::OnNameAnswer});
}

void NameEntryPanel::Initialise() { BindClick(View().ConfirmButton(), &NameEntryPanel::OnConfirm); }

void NameEntryPanel::OnConfirm() {
  // The suffix is removed before the checks, so a field that holds nothing else counts as empty.
  enteredName =
      Replace(View().NameInput()->GetGameObject()->GetComponent<InputField>()->GetText(), kCloneSuffix, "");
  const auto& profile = PlayerDataCache::Instance()->profile;
  // An empty name and the current one get the same message, and no request is sent. Without a
  // profile only emptiness is tested.
  if (enteredName.empty() || (profile && enteredName == profile->displayName))
    return ShowMessage(kNameUnchangedTextId);
  DispatchEvent(EventName::ProgressStepEvent, {kNameSentStep});
  PlayerRequests::Request7(enteredName);
}

void NameEntryPanel::OnNameAnswer(const ResponseEnvelope&) {
  if (const auto& profile = PlayerDataCache::Instance()->profile) profile->displayName = enteredName;
  DispatchEvent(EventName::ProgressStepEvent, {kNameTakenStep});
  CloseSelf();
  // When no title panel is found, closing this one is all that happens.
  if (const auto title = UIPanelManager::Find<TitlePanel>()) title->Continue();
}

}  // namespace game
