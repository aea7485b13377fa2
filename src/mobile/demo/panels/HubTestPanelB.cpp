/*
 * Keeps a view of a request roster up to date by polling it in each Update, and leads the user
 * through a two-step dialog for incoming entries. The entry's id is kept in pendingId between the
 * event and the final answer, which sends it back to the request hub. Work that needs a signed-in
 * user sits in one helper, reached from Start when the user is signed in already and from
 * OnSignedIn otherwise. The text list is fetched there with a handler that removes itself after
 * one answer.
 */
#include "mobile/demo/panels/HubTestPanelB.h"

#include <algorithm>

#include "engine/application/Debug.h"
#include "mobile/demo/DemoTexts.h"
#include "mobile/demo/panels/PanelMessages.h"
#include "mobile/hubs/SdkEventHubC.h"
#include "mobile/hubs/SdkEventHubE.h"
#include "mobile/receivers/SdkPictureService.h"

namespace mobile {
namespace {

using PanelMessages::Text;

// Compared with the roster's State. The sign-in block's IsSignedIn is a separate test, and Start
// uses that one.
constexpr int32_t kSignedInState = 3;

}  // namespace

// The widget references and row lists are registered as fields. pendingId is not, because it is
// working state between two dialogs.
void HubTestPanelB::Describe(base::TypeBuilder<HubTestPanelB>& type) {
  type.Base<SignInStatusBlock>()
      .Field("signedInObject", &HubTestPanelB::signedInObject)
      .Field("hubStatusText", &HubTestPanelB::hubStatusText)
      .Field("hubCountText", &HubTestPanelB::hubCountText)
      .Field("stateControlA", &HubTestPanelB::stateControlA)
      .Field("stateControlB", &HubTestPanelB::stateControlB)
      .Field("stateControlC", &HubTestPanelB::stateControlC)
      .Field("requestRows", &HubTestPanelB::requestRows)
      .Field("textRows", &HubTestPanelB::textRows)
      .Method("SetHubStatusText", &HubTestPanelB::SetHubStatusText)
      .Method("RequestPair12", &HubTestPanelB::RequestPair12)
      .Method("RequestPair12b", &HubTestPanelB::RequestPair12b)
      .Method("RequestPlain1", &HubTestPanelB::RequestPlain1)
      .Method("RequestPlain2", &HubTestPanelB::RequestPlain2);
}

// Subscribed at start and never let go: the handlers of a panel that is gone are skipped.
void HubTestPanelB::Start() {
  ShowSignedOutName();
  TakeDefaultSprite();
  SdkEventHubD::EntryReadyB().Add({this, &HubTestPanelB::OnEventD2});
  SdkEventHubD::EntryReadyA().Add({this, &HubTestPanelB::OnEventD1});
  SdkRequestCallbackHub::StatusNoticeA().Add({this, &HubTestPanelB::OnHubStatus});
  SdkRequestCallbackHub::PairNoticeA().Add({this, &HubTestPanelB::OnHubPair});
  SubscribeBlock();
  // A user who is signed in before the panel starts is handled here, and a later sign-in reaches
  // the same extras through OnSignedIn.
  if (IsSignedIn()) {
    ShowIfSignedIn();
    SignedInExtras();
  }
  SdkRequestCallbackHub::RosterUpdated().Add([](const base::Shared<SdkRoster>&) {});
}

// The view is rebuilt from the hub's current roster on each call, so the roster handlers need not
// touch the rows or controls.
void HubTestPanelB::Update() {
  RefreshHubView();
  RefreshStateControls();
  RefreshBlock();
}

void HubTestPanelB::RefreshHubView() {
  const auto hub = SdkRequestCallbackHub::Instance();
  if (!hub) return;
  // A hub that exists must also have a current roster, because it is dereferenced directly here
  // and in RefreshStateControls.
  const SdkRoster& roster = *hub->CurrentRoster();
  if (hubStatusText) hubStatusText->SetText(Text(kStatusPrefix) + SdkEnumFName(roster.State));
  if (hubCountText) hubCountText->SetText(Text(kCountPrefix) + std::to_string(roster.Members.size()));
  // Rows are switched off first so that a shrinking roster leaves no stale ones. With three rows,
  // going from five members to two shows rows 0 and 1 and leaves row 2 hidden.
  for (const base::Ref<SdkRequestRow>& row : requestRows) {
    if (row) row->GetGameObject().SetActive(false);
  }
  // More requests than rows: the rows show the first ones.
  const size_t shown = std::min(roster.Members.size(), requestRows.size());
  for (size_t i = 0; i < shown; ++i) {
    // Row i stands for member i. An empty row or member leaves a gap instead of moving the later
    // ones up.
    if (!requestRows[i] || !roster.Members[i]) continue;
    requestRows[i]->GetGameObject().SetActive(true);
    requestRows[i]->Set(*roster.Members[i]);
  }
}

void HubTestPanelB::RefreshStateControls() {
  const auto hub = SdkRequestCallbackHub::Instance();
  if (!hub) return;
  const int32_t state = hub->CurrentRoster()->State;
  // Three cases follow from the state. At -1 the three controls are disabled; at 3, A and B are
  // enabled and C is not; at another value, such as 0, B and C are enabled and A is not.
  // signedInObject is visible just at 3.
  if (stateControlC) stateControlC->SetInteractable(state != -1 && state != kSignedInState);
  if (stateControlB) stateControlB->SetInteractable(state != -1);
  if (stateControlA) stateControlA->SetInteractable(state == kSignedInState);
  if (signedInObject) signedInObject->SetActive(state == kSignedInState);
}

// Text set here lasts until the next Update if the hub exists, since RefreshHubView writes the
// same widget.
void HubTestPanelB::SetHubStatusText(const std::string& text) {
  if (hubStatusText) hubStatusText->SetText(text);
}

void HubTestPanelB::RequestPair12() {
  if (const auto hub = SdkRequestCallbackHub::Instance()) hub->Start(1, 2);
}
void HubTestPanelB::RequestPair12b() {
  // Sends the same pair as RequestPair12, but through the call that also takes ids, here with an
  // empty list.
  if (const auto hub = SdkRequestCallbackHub::Instance()) hub->StartWithIds(1, 2, {});
}
void HubTestPanelB::RequestPlain1() {
  if (const auto hub = SdkRequestCallbackHub::Instance()) hub->CallNativeA();
}
void HubTestPanelB::RequestPlain2() {
  if (const auto hub = SdkRequestCallbackHub::Instance()) hub->CallNativeB();
}

void HubTestPanelB::OnSignedIn() {
  SignInStatusBlock::OnSignedIn();
  SignedInExtras();
}

void HubTestPanelB::SignedInExtras() {
  if (const auto hub = SdkEventHubD::Instance()) hub->CallNative();
  // The handler is attached before RequestB is sent, so even an immediate answer finds it.
  SdkEventHubE::ProfilesReady().Add({this, &HubTestPanelB::OnTextList});
  if (const auto hub = SdkEventHubE::Instance()) hub->RequestB();
}

void HubTestPanelB::OnEventD1(const SdkEntryRecord& entry) {
  engine::Debug::Log(kEntryALine);
  // A nonzero NumberB ends the handling here. An entry with zero goes on, and its id is sent to
  // the hub without asking the user.
  if (IsDone(entry)) return;
  engine::Debug::Log(kEntryAOpenLine);
  if (const auto hub = SdkRequestCallbackHub::Instance()) hub->CallNativeTextA(entry.Id);
}

void HubTestPanelB::OnEventD2(const SdkEntryRecord& entry) {
  if (IsDone(entry)) return;
  // This check comes before pendingId is written, so an entry that cannot be shown does not
  // replace the id of one already on offer.
  if (!entry.Card || !entry.Card->Detail) {
    engine::Debug::LogError("HubTestPanelB.OnEventD2: the entry carries no detail", GetGameObject());
    return;
  }
  // The id is copied because the entry is just a reference for this call, while the answer comes
  // later through OnConfirmChoice. The single slot holds the latest entry offered.
  pendingId = entry.Id;
  ConfirmDialogRunner& dialog =
      ConfirmDialogRunner::CreateWithButtons(Text(kOfferTitle), Text(kOfferPrefix) + entry.Card->Detail->Text,
                                             Text(kOfferButtons[0]), Text(kOfferButtons[1]));
  dialog.answered.Add({this, &HubTestPanelB::OnDialogChoice});
}

void HubTestPanelB::OnDialogChoice(DialogChoice index) {
  // The first choice opens the second dialog and sends nothing yet. The second choice calls the
  // hub at once, without the id. Another value does nothing.
  if (index == DialogChoice::ConfirmFirst) {
    ConfirmDialogRunner& dialog = ConfirmDialogRunner::CreateWithButtons(
        Text(kConfirmTexts[0]), Text(kConfirmTexts[1]), Text(kConfirmTexts[2]), Text(kConfirmTexts[3]));
    dialog.answered.Add({this, &HubTestPanelB::OnConfirmChoice});
  } else if (index == DialogChoice::ConfirmSecond) {
    if (const auto hub = SdkRequestCallbackHub::Instance()) hub->CallNativeC();
  }
}

void HubTestPanelB::OnConfirmChoice(DialogChoice index) {
  const auto hub = SdkRequestCallbackHub::Instance();
  if (!hub) return;
  // Both calls send the stored id, and the choice decides which one is made. The first is the same
  // call OnEventD1 makes for an open entry.
  if (index == DialogChoice::ConfirmFirst) hub->CallNativeTextA(pendingId);
  if (index == DialogChoice::ConfirmSecond) hub->CallNativeTextB(pendingId);
}

void HubTestPanelB::OnHubStatus(SdkStatusCode code) {
  SetDebugTexts(Text(kHubStatusPrefix) + SdkStatusCodeName(static_cast<int32_t>(code)));
}

void HubTestPanelB::OnHubPair(const SdkIntPair& pair) {
  // The first number is logged by its code name, and the flag is spelled out, so an unset pair
  // ends in ", unset: True".
  engine::Debug::Log(Text(kPairPrefix) + GrantCodeName(pair.First()) + Text(kPairSeparator) +
                     (pair.IsUnset() ? "True" : "False"));
}

void HubTestPanelB::OnTextList(const SdkStatusResult& result) {
  engine::Debug::Log(Text(kTextListPrefix) + result.CodeName());
  // Removal comes before the failure check, so a failed answer ends the subscription too.
  // Otherwise the next run of SignedInExtras would add a second handler and one answer would be
  // processed twice. The callback built here has to match the added one by object and method.
  SdkEventHubE::ProfilesReady().Remove({this, &HubTestPanelB::OnTextList});
  if (result.IsFailure()) return;
  engine::Debug::Log(kTextListLine);
  const auto hub = SdkEventHubE::Instance();
  if (!hub) return;
  const std::vector<std::string>& texts = hub->Texts();
  // The smallest of three, the number of texts and the number of rows sets the limit: five texts
  // and two rows fill two rows. With one text and three rows, the last two keep what they showed
  // before.
  for (size_t i = 0; i < 3 && i < texts.size() && i < textRows.size(); ++i) {
    if (textRows[i]) textRows[i]->Set(texts[i]);
  }
}

}  // namespace mobile
